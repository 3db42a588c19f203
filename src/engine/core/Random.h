#pragma once

#include <cstdint>
#include <limits>

namespace Engine {

// A small seeded generator that gives the same numbers on every machine, which the standard distributions do not.
class Random {
public:
    using result_type = std::uint32_t;

    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    // From min up to, but not including, max; min when they are equal.
    int Range(int min, int max);
    // Both ends included.
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }
    std::uint64_t NextSeed();

    result_type operator()() { return static_cast<result_type>(NextSeed() >> 32); }
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }

private:
    std::uint64_t _state;
};

}
