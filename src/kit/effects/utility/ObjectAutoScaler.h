#pragma once

#include "engine/scene/Component.h"

#include <boost/describe/enum.hpp>
#include <glm/glm.hpp>

namespace Ostrel {

// Scales its node by the shape of the screen. Each factor is named after the shape at which it holds.
class ObjectAutoScaler final : public Engine::Component {
public:
    ENGINE_OBJECT(ObjectAutoScaler);

    enum class SCROrientation { Landscape, Portrait };
    BOOST_DESCRIBE_NESTED_ENUM(SCROrientation, Landscape, Portrait)

    // 1 outside the range of the factors.
    float FactorAt(float aspect) const;

private:
    void OnCreate() override;
    void OnFrame() override;

    void UpdateScale(glm::vec2 screen);

    SCROrientation _screenOrientation = SCROrientation::Landscape;
    float _100x100 = 1;
    float _120x100 = 1;
    float _400x300 = 1;
    float _160x90 = 1;
    float _195x90 = 1.2F;
    float _277x100 = 1.5F;

    glm::vec3 origin_scale{1};
    glm::ivec2 _lastSize{0};
};

}
