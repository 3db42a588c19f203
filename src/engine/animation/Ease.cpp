/*
 * Computes every easing from one "in" formula per family. Evaluate deals with the ends, Step and
 * Linear itself, finds family and variant from the value's position in the enum, and mirrors or
 * halves what EaseIn returns. The order of the values in Ease is therefore part of the
 * calculation.
 */
#include "engine/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float BounceOut(float t) {
    // A parabola that is lowest at its centre. As 7.5625 is 2.75 squared, the first one reaches 1
    // just at t = 1 / 2.75.
    const auto hop = [t](float centre, float lowest) { return 7.5625F * (t - centre) * (t - centre) + lowest; };
    if (t < 1 / 2.75F)
        return hop(0, 0);
    if (t < 2 / 2.75F)
        return hop(1.5F / 2.75F, 0.75F);
    return t < 2.5F / 2.75F ? hop(2.25F / 2.75F, 0.9375F) : hop(2.625F / 2.75F, 0.984375F);
}

float EaseIn(Ease in, float t) {
    switch (in) {
    case Ease::InSine:
        return 1 - std::cos(t * Pi / 2);
    case Ease::InQuad:
        return t * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::InExpo:
        return std::exp2(10 * t - 10);
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::InBack:
        return t * t * (2.70158F * t - 1.70158F);
    case Ease::InElastic:
        return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75F) * 2 * Pi / 3);
    default:
        return 1 - BounceOut(1 - t);
    }
}

}

float Evaluate(Ease ease, float time) {
    if (time >= 1)
        return 1;
    // Written as a negation so that a time that is not a number gives 0 as well.
    if (!(time > 0) || ease == Ease::Step)
        return 0;
    if (ease == Ease::Linear)
        return time;

    // Each family is listed as in, out, in-out, and the last two are mirror images of the first.
    const int variant = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % 3;
    // OutCubic lies 7 places after InSine: 7 % 3 is 1, and one place back is InCubic.
    const auto in = static_cast<Ease>(static_cast<int>(ease) - variant);
    if (variant == 0)
        return EaseIn(in, time);
    if (variant == 1)
        return 1 - EaseIn(in, 1 - time);
    // InOutQuad at 0.75 takes the second half: 1 - 0.5 * 0.5 / 2 = 0.875.
    return time < 0.5F ? EaseIn(in, 2 * time) / 2 : 1 - EaseIn(in, 2 - 2 * time) / 2;
}

}
