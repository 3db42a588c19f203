#pragma once

#include "engine/content/Template.h"
#include "engine/core/Curve.h"
#include "engine/render/SpriteRenderer.h"

namespace Ostrel {

// Flies an object along a Bezier curve from its own node to a target, once for each enable.
class MoveToTarget final : public Engine::Component {
public:
    ENGINE_OBJECT(MoveToTarget);

    void SetTargetPos(glm::vec3 pos);
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void Arrive();

    Engine::Ref<Engine::Node> _object;
    Engine::Ref<Engine::SpriteRenderer> _sprite;
    float _duration = 1;
    std::shared_ptr<Engine::Template> _endEffect;
    Engine::Curve _speedCurve = Engine::Curve::Smooth();
    Engine::Curve _scaleCurve = Engine::Curve::Constant(1);
    Engine::Curve _alphaCurve = Engine::Curve::Constant(1);
    // In turns.
    Engine::Curve _rotateCurve;
    // Of the sideways shift of each control point.
    float _randomRangeMin = 0;
    float _randomRangeMax = 0;
    Engine::Ref<Engine::Node> _target, _control1, _control2;

    float _curTime = 0;
    glm::vec3 _randVec1{0};
    glm::vec3 _randVec2{0};
    bool _finished = false;
};

}
