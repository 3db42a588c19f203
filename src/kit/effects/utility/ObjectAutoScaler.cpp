/*
 * Turns the screen's aspect into a factor and applies it to the scale the node had at creation, so
 * repeated changes of size don't add up.
 */
#include "kit/effects/utility/ObjectAutoScaler.h"

#include "engine/async/Runtime.h"
#include "engine/core/Describe.h"
#include "engine/platform/Platform.h"
#include "kit/effects/EffectSupport.h"

#include <array>

namespace Ostrel {

using namespace Engine;

float ObjectAutoScaler::FactorAt(float aspect) const {
    constexpr std::array aspects = {1.0F, 1.2F, 1.333F, 1.777F, 2.1666F, 2.777F};
    const std::array factors = {_100x100, _120x100, _400x300, _160x90, _195x90, _277x100};
    for (std::size_t i = 1; i < aspects.size() && aspect >= aspects[0]; ++i) {
        // Blends between the two neighbouring factors: with the defaults an aspect of 2.0 lies
        // between 1.777 and 2.1666 and gives about 1.11. An aspect below 1 skips the loop.
        if (aspect <= aspects[i])
            return Remap(aspect, aspects[i - 1], aspects[i], factors[i - 1], factors[i]);
    }
    return 1;
}

void ObjectAutoScaler::OnCreate() {
    origin_scale = GetNode().Scale();
    UpdateScale(Service<Platform>().GetDisplay().Frame().Size());
}

void ObjectAutoScaler::OnFrame() {
    const glm::ivec2 size = Service<Platform>().GetDisplay().Frame().Size();
    // The stored size starts at zero, so the first frame with a real size applies the scale again.
    if (std::exchange(_lastSize, size) != size)
        UpdateScale(size);
}

void ObjectAutoScaler::UpdateScale(glm::vec2 screen) {
    const float aspect = _screenOrientation == SCROrientation::Landscape ? screen.x / screen.y : screen.y / screen.x;
    GetNode().SetScale(origin_scale * FactorAt(aspect));
}

ENGINE_DESCRIBE(Ostrel::ObjectAutoScaler, Component) {
    ENGINE_FIELDS(_screenOrientation, _100x100, _120x100, _400x300, _160x90, _195x90, _277x100);
}

}
