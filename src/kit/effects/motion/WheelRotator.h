#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Ostrel {

// Spins a wheel by whole turns, so that it rests `exAngle` degrees from upright in its direction of turning.
class WheelRotator final : public Engine::Component {
public:
    ENGINE_OBJECT(WheelRotator);

    struct RotateInfo {
        ENGINE_RECORD(RotateInfo);

        Engine::Curve curve = Engine::Curve::Smooth();
        float duration = 0;
        int wheelCount = 0;
    };

    // With a random preset. These two give an empty tween when there is no such preset.
    Engine::Tween Rot(float exAngle);
    Engine::Tween RotPrefixInfo(int prefixIndex, float exAngle);
    Engine::Tween Rot(const RotateInfo& info, float exAngle);
    Engine::Tween Rot(float baseRotAngle, float exAngle, float rotationTime, const Engine::Curve& curve);

private:
    void OnEnable() override;

    int _prefixIndex = 0;
    float _exAngle = 0;
    bool _playWhenEnable = false;
    bool _isClockwise = true;
    std::vector<RotateInfo> _prefixRotateInfos;
};

}
