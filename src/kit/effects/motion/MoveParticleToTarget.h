#pragma once

#include "engine/core/Curve.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace Engine {
class ParticleSource;
}

namespace Ostrel {

// Pulls the particles of its node's emitter onto a Bezier curve as they age, so that they die at the target.
class MoveParticleToTarget final : public Engine::Component {
public:
    ENGINE_OBJECT(MoveParticleToTarget);

    void PLAY();
    void PAUSE();
    void STOP();
    void SetTargetPos(glm::vec3 pos);
    void SetRateOverTime(float rate_over_time);
    // Only for an emitter with a material, which then gets a copy of its own.
    void SetTexture(const std::shared_ptr<Engine::Texture>& texture);

private:
    void OnEnable() override;
    void OnFrame() override;

    void AddEmitter();

    bool _playOnEnable = true;
    float _rateOverTime = 5;
    Engine::Curve _speedCurve = Engine::Curve::Smooth();
    Engine::Curve _blendCurve = Engine::Curve::Smooth();
    Engine::Ref<Engine::Node> _target, _control1, _control2;
    Engine::Ref<Engine::ParticleSource> _system;
};

}
