/*
 * Moves an object along a curve by a timer, and reads its scale, alpha and rotation from curves at
 * the same normalized time. Enabling fills in a missing object and missing children, puts the
 * object back at the node and resets the timer, so that each enable replays the flight with newly
 * drawn shifts. Once the time has run out, the arrival step spawns the end effect and the object
 * is placed one last time.
 */
#include "kit/effects/motion/MoveToTarget.h"

#include "engine/async/Generators.h"
#include "engine/async/Time.h"
#include "engine/core/Describe.h"
#include "kit/effects/EffectSupport.h"
#include "kit/effects/Splines.h"

namespace Ostrel {

using namespace Engine;

void MoveToTarget::SetTargetPos(glm::vec3 pos) {
    if (_target)
        _target->SetWorldPosition(pos);
}

void MoveToTarget::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (_sprite)
        _sprite->Sprite = std::move(sprite);
}

void MoveToTarget::OnCreate() {
    ApplyCanvasScale(GetNode());
}

void MoveToTarget::OnEnable() {
    if (!_object) {
        _object = AddPlaceholder(GetNode());
        _sprite = _object->Get<SpriteRenderer>();
    }
    EnsureChild(_target, GetNode(), "Target", {1, 1});
    EnsureChild(_control1, GetNode(), "CP1", {1, 0});
    EnsureChild(_control2, GetNode(), "CP2", {0, 1});
    _object->SetPosition(glm::vec3(0));
    _finished = false;
    _curTime = 0;
    // Drawn once for a flight and kept, since a new draw in each frame would make the path jump.
    _randVec1.x = VisualRandom().Range(_randomRangeMin, _randomRangeMax);
    _randVec2.x = VisualRandom().Range(_randomRangeMin, _randomRangeMax);
}

void MoveToTarget::OnFrame() {
    if (_finished || !_object || !_target || !_control1 || !_control2)
        return;
    // Arrive cuts the time back to the duration and the rest still runs once, so the object ends
    // at t = 1. With a duration of 1 and steps of 0.4, the times used are 0, 0.4, 0.8 and then 1
    // in place of 1.2.
    if (_curTime > _duration)
        Arrive();

    const float t = NormalizedTime(_curTime, _duration);
    const glm::vec3 end = _target->WorldPosition();
    const glm::vec2 position = Bezier(GetNode().WorldPosition(), end, _control1->WorldPosition() + _randVec1,
                                      _control2->WorldPosition() + _randVec2, _speedCurve.Evaluate(t));
    // The curve is flat, so the object has the target's depth during the whole flight.
    _object->SetWorldPosition(glm::vec3(position, end.z));
    _object->SetScale(_scaleCurve.Evaluate(t));
    if (_sprite) {
        _sprite->Color.a = _alphaCurve.Evaluate(t);
        _sprite->GetNode().SetWorldRotation({0, 0, _rotateCurve.Evaluate(t) * 360});
    }
    _curTime += Time::Delta();
}

// Relies on OnFrame having checked _target. The effect goes under the node's parent, so it is no
// child of this node.
void MoveToTarget::Arrive() {
    _finished = true;
    _curTime = _duration;
    if (_endEffect)
        _endEffect->Instantiate(GetNode().Parent()).SetWorldPosition(_target->WorldPosition());
}

ENGINE_DESCRIBE(Ostrel::MoveToTarget, Component) {
    ENGINE_FIELDS(_object, _sprite, _duration, _endEffect, _speedCurve, _scaleCurve, _alphaCurve, _rotateCurve,
                  _randomRangeMin, _randomRangeMax, _target, _control1, _control2);
    ENGINE_METHODS(SetTargetPos, SetSprite);
}

}
