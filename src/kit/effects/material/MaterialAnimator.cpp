/*
 * Keeps the time and evaluates the channels, while the derived classes decide when to tick and
 * what to write. Begin has to run before anything is written, because it finds the target.
 */
#include "kit/effects/material/MaterialAnimator.h"

#include "engine/async/Time.h"
#include "engine/core/Describe.h"
#include "kit/effects/EffectSupport.h"

namespace Ostrel {

using namespace Engine;

void MaterialAnimator::Begin() {
    _currentTime = 0;
    // Looping lets t pass 1, and the curves then run backwards: 1.25 reads the value at 0.75.
    for (Curve* curve : {&_r, &_g, &_b, &_a, &_additiveIntensity, &_grayScaleWeight, &_disProgress})
        curve->Wrap = CurveWrap::PingPong;
    _target.Find(GetNode());
    // A play asked for before enabling is kept, even with _playOnEnable off.
    _play = _play || _playOnEnable;
}

float MaterialAnimator::Tick() {
    _currentTime += Time::Delta();
    _target.FollowSprite();
    const float t = NormalizedTime(_currentTime, _duration);
    return _loop ? t : Clamp01(t);
}

Color MaterialAnimator::CurvesAt(float t) const {
    return {_r.Evaluate(t), _g.Evaluate(t), _b.Evaluate(t), _a.Evaluate(t)};
}

Color MaterialAnimator::GradientAt(const Gradient& gradient, float t) const {
    // Unlike the curves, a looping gradient starts over: 1.25 reads 0.25. Without looping t stays
    // unwrapped, as fmod would turn the final 1 into 0 and show the first colour.
    return gradient.Evaluate(_loop ? std::fmod(t, 1.0F) : t);
}

void MaterialAnimator::WriteAdditive(float t) const {
    _target.SetFloat("_AdditiveIntensity", _additiveIntensity.Evaluate(t));
}

void MaterialAnimator::WriteGrayscale(float t) const {
    _target.SetFloat("_GrayScaleWeight", _grayScaleWeight.Evaluate(t));
}

void MaterialAnimator::WriteDissolve(float t) const {
    _target.SetFloat("_DisProgress", _disProgress.Evaluate(t));
}

ENGINE_DESCRIBE(Ostrel::MaterialAnimator, Component) {
    ENGINE_FIELDS(_duration, _loop, _playOnEnable, _r, _g, _b, _a, _gradient, _additiveIntensity, _grayScaleWeight,
                  _disProgress);
}

}
