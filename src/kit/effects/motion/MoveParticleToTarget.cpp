/*
 * Draws live particles toward a Bezier curve that starts at this node, ends at a target child and
 * is bent by two control children. Enabling finds or adds the emitter, makes sure of the three
 * children, applies the rate and then starts or stops playback. The frame step needs all four
 * references and does nothing while one is missing. The playback methods have no effect before the
 * first enable, which sets the emitter, while a rate set earlier is kept and applied then.
 */
#include "kit/effects/motion/MoveParticleToTarget.h"

#include "engine/particles/ParticleEmitter.h"
#include "kit/effects/EffectSupport.h"
#include "kit/effects/Splines.h"

#include <ranges>

namespace Ostrel {

using namespace Engine;

namespace {
constexpr int MaxMoved = 100;
}

void MoveParticleToTarget::PLAY() {
    if (_system)
        _system->Play();
}

void MoveParticleToTarget::PAUSE() {
    if (_system)
        _system->Pause();
}

void MoveParticleToTarget::STOP() {
    if (_system)
        _system->Stop();
}

void MoveParticleToTarget::SetTargetPos(glm::vec3 pos) {
    if (_target)
        _target->SetWorldPosition(pos);
}

void MoveParticleToTarget::SetRateOverTime(float rate_over_time) {
    // Kept without the 0.1 added below, so that reapplying it in OnEnable does not add up: 5 gives
    // a rate of 5.1 each time.
    _rateOverTime = rate_over_time;
    if (_system)
        _system->Rate = rate_over_time + 0.1F;
}

void MoveParticleToTarget::SetTexture(const std::shared_ptr<Texture>& texture) {
    // Looked up on the node and not through _system, so a texture can also be set before the first
    // enable.
    auto* emitter = GetNode().Get<ParticleEmitter>();
    if (!emitter || !emitter->Material)
        return;
    // The copy keeps the two texture changes away from whatever else uses the same material.
    emitter->Material = emitter->Material->Copy();
    emitter->Material->SetTexture("_MainTex", texture);
    emitter->Material->SetTexture("_ParticleTex", texture);
}

void MoveParticleToTarget::OnEnable() {
    Node& node = GetNode();
    if (IsUnderCanvas(node) && node.Scale().x <= 1)
        node.SetScale(CanvasScale);
    _system = node.Get<ParticleSource>();
    if (!_system)
        AddEmitter();
    // Has to follow the lookup above, because the setter reaches the emitter through _system.
    SetRateOverTime(_rateOverTime);
    EnsureChild(_target, node, "Target", {5, 5});
    EnsureChild(_control1, node, "CP1", {5, 0});
    EnsureChild(_control2, node, "CP2", {0, 5});

    // The emitter may be enabled after this component, and must not start by itself then.
    _system->PlayOnEnable = _playOnEnable;
    if (_playOnEnable)
        PLAY();
    else
        STOP();
}

void MoveParticleToTarget::AddEmitter() {
    _system = GetNode().Add<ParticleEmitter>();
    _system->Shape = EmitterShape::Circle;
    _system->Radius = 0.1F;
    // OnFrame writes world positions into the particles.
    _system->WorldSpace = true;
    _system->Duration = 1;
    _system->Loop = true;
    _system->Life = ParticleSource::Range(1);
}

void MoveParticleToTarget::OnFrame() {
    if (!_system || !_target || !_control1 || !_control2)
        return;
    const glm::vec2 start = GetNode().WorldPosition();
    const glm::vec2 end = _target->WorldPosition();
    const glm::vec2 control1 = _control1->WorldPosition();
    const glm::vec2 control2 = _control2->WorldPosition();
    for (Particle& particle : _system->Particles() | std::views::take(MaxMoved)) {
        // The last hundredth of a life counts as age 1, so the curves reach their end before the
        // particle dies: with a life of 2 seconds, from 0.02 seconds left.
        const float age = particle.RemainingLife / particle.StartLife < 0.01F ? 1 : particle.Age();
        const glm::vec2 goal = Bezier(start, end, control1, control2, _speedCurve.Evaluate(age));
        // Starts from where the particle is now, so the pull builds up over the frames. A blend of
        // 0 leaves the particle where it is, and 1 puts it on the curve.
        particle.Position = Lerp(particle.Position, goal, _blendCurve.Evaluate(age));
    }
}

ENGINE_DESCRIBE(Ostrel::MoveParticleToTarget, Component) {
    ENGINE_FIELDS(_playOnEnable, _rateOverTime, _speedCurve, _blendCurve, _target, _control1, _control2);
    ENGINE_METHODS(PLAY, PAUSE, STOP, SetTargetPos, SetRateOverTime, SetTexture);
}

}
