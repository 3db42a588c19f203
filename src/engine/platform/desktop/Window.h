#pragma once

#include "engine/platform/Display.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

struct SDL_Window;

namespace Engine {

// A resizable portrait window. Throws PlatformError when there is no display, or no OpenGL ES 3 on it.
class Window final : public Display {
public:
    explicit Window(const std::string& title);

    glm::ivec2 Size() const override;
    ScreenInsets SafeInsets() const override { return {}; }
    void MakeContextCurrent() override;
    void Present() override;
    bool IsVisible() const override { return true; }

    // RGBA, top row first.
    void SetIcon(glm::ivec2 size, std::span<const std::uint8_t> pixels);

    // The system counts points from the top left, and on a dense screen a point is several pixels.
    glm::vec2 PointToPixel(glm::vec2 point) const;
    glm::vec2 PixelToPoint(glm::vec2 pixel) const;
    // The rate that presenting keeps by itself, if the driver waits for the screen.
    std::optional<int> SyncRate() const;

private:
    struct VideoSystem {
        VideoSystem();
        ~VideoSystem();
    };

    glm::vec2 SizeInPoints() const;

    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    bool _synchronised = false;
};

} // namespace Engine
