#pragma once

#include <glm/glm.hpp>

namespace Engine {

// The screen that every page, background and camera is laid out for, in canvas units: 9:16, PixelsPerUnit of them to a
// world unit. A screen of another shape shows all of it, and more: a wider one at both sides, a taller one above only.
// There the lower edge stays where the designed screen puts it, so that the bars at the bottom and whatever stands on
// the ground keep their places, and the extra height shows sky.
struct DesignedScreen {
    static constexpr glm::vec2 Size{720.0f, 1280.0f};
};

}
