#pragma once

#include "engine/async/Runtime.h"
#include "engine/core/Random.h"

namespace Engine {

// The run's random numbers, in streams of their own so that a sparkle more or less never changes a play.
struct Generators {
    explicit Generators(std::uint64_t seed = 0) : Seeds(seed), Game(Seeds.NextSeed()), Visual(Seeds.NextSeed()) {}

    // For seeding short-lived generators, as a shuffle does.
    Random Seeds;
    Random Game;
    Random Visual;
};

inline Random& GameRandom() {
    return Service<Generators>().Game;
}

inline Random& VisualRandom() {
    return Service<Generators>().Visual;
}

}
