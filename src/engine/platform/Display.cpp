/*
 * Centres the playable frame: a 2400 by 1000 screen with WidestAspect 2 gets width 2000, starting
 * at 200.
 */
#include "engine/platform/Display.h"

#include <cmath>

namespace Engine {

Rect Display::Frame() const {
    const glm::vec2 size = Size();
    const float width = std::round(size.y * WidestAspect);
    if (WidestAspect <= 0 || width >= size.x)
        return {{0, 0}, size};
    const float left = std::floor((size.x - width) / 2);
    return {{left, 0}, {left + width, size.y}};
}

} // namespace Engine
