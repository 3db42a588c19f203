/*
 * Builds relative rotation tweens for a wheel. The shorter overloads choose a preset and hand its
 * values down to the last one, which works out the angle.
 */
#include "kit/effects/motion/WheelRotator.h"

#include "engine/async/Generators.h"
#include "engine/core/Describe.h"
#include "engine/scene/Node.h"

namespace Ostrel {

using namespace Engine;

Tween WheelRotator::Rot(float exAngle) {
    // With no presets, the index check in RotPrefixInfo makes this an empty tween.
    return RotPrefixInfo(VisualRandom().Range(0, static_cast<int>(_prefixRotateInfos.size())), exAngle);
}

Tween WheelRotator::RotPrefixInfo(int prefixIndex, float exAngle) {
    if (prefixIndex < 0 || prefixIndex >= std::ssize(_prefixRotateInfos))
        return {};
    return Rot(_prefixRotateInfos[prefixIndex], exAngle);
}

Tween WheelRotator::Rot(const RotateInfo& info, float exAngle) {
    return Rot(static_cast<float>(info.wheelCount) * 360, exAngle, info.duration, info.curve);
}

Tween WheelRotator::Rot(float baseRotAngle, float exAngle, float rotationTime, const Curve& curve) {
    const float angle = Repeat(GetNode().Angle(), 360);
    // The tween is relative, so the present angle is taken back first. Clockwise from 30 degrees,
    // with two turns and an exAngle of 90, it turns by -30 - 810 = -840 and ends at -810, which is
    // 90 clockwise of upright.
    const float correction = angle > 0.05F ? -angle : 0;
    const float spin = (baseRotAngle + exAngle) * (_isClockwise ? -1.0F : 1.0F);
    return Tween::By(GetNode(), "Rotation", correction + spin, rotationTime).Eased(curve);
}

void WheelRotator::OnEnable() {
    if (_playWhenEnable)
        RotPrefixInfo(_prefixIndex, _exAngle);
}

ENGINE_DESCRIBE(Ostrel::WheelRotator::RotateInfo) {
    ENGINE_FIELDS(curve, duration, wheelCount);
}

ENGINE_DESCRIBE(Ostrel::WheelRotator, Component) {
    ENGINE_FIELDS(_prefixIndex, _exAngle, _playWhenEnable, _isClockwise, _prefixRotateInfos);
    // The cast picks one overload, as the bare name Rot would be ambiguous.
    type.Method<static_cast<Tween (WheelRotator::*)(float)>(&WheelRotator::Rot)>("Rot");
}

}
