#pragma once

#include "engine/platform/Display.h"

#include <memory>

namespace Engine {

// A screen in memory. A run that never draws never loads a graphics driver.
class OffscreenDisplay final : public Display {
public:
    // A visible one is drawn every frame, as a window is, though nobody sees it.
    explicit OffscreenDisplay(glm::ivec2 size, bool visible = false);
    ~OffscreenDisplay() override;

    glm::ivec2 Size() const override { return _size; }
    ScreenInsets SafeInsets() const override { return _insets; }
    void MakeContextCurrent() override;
    void Present() override;
    bool IsVisible() const override { return _visible; }

    void Resize(glm::ivec2 size) { _size = size; }
    void SetSafeInsets(ScreenInsets insets) { _insets = insets; }

private:
    class Context;

    glm::ivec2 _size;
    bool _visible;
    ScreenInsets _insets;
    std::unique_ptr<Context> _context;
};

} // namespace Engine
