#pragma once

#include <glm/glm.hpp>

namespace Engine {

// The screen that every page, background and camera is laid out for, in canvas units: 9:16, PixelsPerUnit of them to a
// world unit. A screen of another shape shows all of it, and more. A page keeps to the edges that it is anchored to,
// and its backgrounds reach past it to every edge. The play keeps to the lower edge: on a taller screen the monsters
// and the bars stay where the designed screen has them, and the extra height goes to the battle, as sky.
struct DesignedScreen {
    static constexpr glm::vec2 Size{720.0f, 1280.0f};
};

}
