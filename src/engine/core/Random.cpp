/*
 * Moves a 64-bit state on by a constant and scrambles it into each result. Both ranges draw from
 * that one stream, so the order of calls decides what each gets.
 */
#include "engine/core/Random.h"

#include "engine/core/Math.h"

namespace Engine {

// SplitMix64.
std::uint64_t Random::NextSeed() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15U;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9U;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111ebU;
    return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    if (span == 0)
        return min;
    const auto step = static_cast<std::int64_t>(NextSeed() % static_cast<std::uint64_t>(std::abs(span)));
    // With max below min it counts down: Range(5, 2) gives 5, 4 or 3.
    return static_cast<int>(span > 0 ? min + step : min - step);
}

float Random::Range(float min, float max) {
    constexpr float Largest = (1 << 24) - 1;
    // 24 bits fit a float exactly, so the quotient runs from 0 to 1 inclusive.
    const float value = LerpUnclamped(min, max, static_cast<float>(NextSeed() >> 40) / Largest);
    return Clamp(value, std::fmin(min, max), std::fmax(min, max));
}

}
