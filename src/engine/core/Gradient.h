#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace Engine {

// A colour over time, blended straight between stops and held beyond them. Without stops it is white.
// In JSON: a colour, a list of colours spread evenly from 0 to 1, or [[time, colour], ...].
class Gradient {
public:
    ENGINE_RECORD(Gradient);

    struct Stop {
        float Time = 0;
        Color Value;

        bool operator==(const Stop&) const = default;
    };

    Gradient() = default;
    Gradient(std::initializer_list<Stop> stops) : Gradient(std::vector<Stop>(stops)) {}
    explicit Gradient(std::vector<Stop> stops);

    Color Evaluate(float time) const;
    std::span<const Stop> Stops() const { return _stops; }

    bool operator==(const Gradient&) const = default;

private:
    std::vector<Stop> _stops;
};

}
