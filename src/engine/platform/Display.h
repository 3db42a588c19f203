#pragma once

#include "engine/core/Math.h"

#include <glm/glm.hpp>

namespace Engine {

// Pixels at each edge of the screen that a notch or a system bar covers.
struct ScreenInsets {
    int Left = 0;
    int Bottom = 0;
    int Right = 0;
    int Top = 0;

    bool operator==(const ScreenInsets&) const = default;
};

// The window, or its off-screen twin. Screen positions are in pixels from the bottom left.
class Display {
public:
    virtual ~Display() = default;

    virtual glm::ivec2 Size() const = 0;
    virtual ScreenInsets SafeInsets() const = 0;

    // What the game takes for the screen, in whole pixels: all of it, or on a screen wider than WidestAspect (width
    // over height; 0 for none), a frame of that shape in the middle. Nothing beside the frame is drawn or reached by a
    // tap.
    Rect Frame() const;
    float WidestAspect = 0;

    // Makes an OpenGL ES 3 context current, creating it on first use; it lasts as long as the display. Framebuffer 0 is
    // then the screen: Size() pixels, RGBA, with depth and an 8-bit stencil.
    virtual void MakeContextCurrent() = 0;
    virtual void Present() = 0;
    // A screen that nobody sees is drawn only on request.
    virtual bool IsVisible() const = 0;
};

} // namespace Engine
