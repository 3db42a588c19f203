#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Gradient.h"
#include "kit/effects/material/MaterialTarget.h"

namespace Ostrel {

// The clock and the channels that MaterialUpdater and ColorUpdater have in common.
class MaterialAnimator : public Engine::Component {
public:
    ENGINE_OBJECT(MaterialAnimator);

protected:
    // Goes back to time 0, finds the target again, and plays if it should.
    void Begin();
    bool HasEnded() const { return _currentTime >= _duration && !_loop; }
    // Lets a frame's time pass, and gives the normalised time: beyond 1 only when looping.
    float Tick();

    Engine::Color CurvesAt(float t) const;
    Engine::Color GradientAt(const Engine::Gradient& gradient, float t) const;
    void WriteAdditive(float t) const;
    void WriteGrayscale(float t) const;
    void WriteDissolve(float t) const;

    float _duration = 1;
    bool _loop = false;
    bool _playOnEnable = true;
    Engine::Curve _r = {{0, 1}, {1, 1}};
    Engine::Curve _g = _r;
    Engine::Curve _b = _r;
    Engine::Curve _a = _r;
    Engine::Gradient _gradient;
    Engine::Curve _additiveIntensity = Engine::Curve::Smooth();
    Engine::Curve _grayScaleWeight = Engine::Curve::Smooth();
    Engine::Curve _disProgress = Engine::Curve::Smooth();

    MaterialTarget _target;
    float _currentTime = 0;
    bool _play = false;
};

}
