#pragma once

#include "engine/core/Object.h"

#include <boost/describe/enum.hpp>

#include <initializer_list>
#include <span>
#include <vector>

namespace Engine {

enum class CurveWrap { Clamp, Loop, PingPong };
BOOST_DESCRIBE_ENUM(CurveWrap, Clamp, Loop, PingPong)

// A value over time, as cubic segments between keys. Without keys it is 0 everywhere.
// In JSON: a number, "Linear", [[time, value, inSlope?, outSlope?], ...] or {"Keys", "Linear", "Wrap"}.
class Curve {
public:
    ENGINE_RECORD(Curve);

    struct Key {
        float Time = 0;
        float Value = 0;
        float InSlope = 0;
        float OutSlope = 0;

        bool operator==(const Key&) const = default;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}
    explicit Curve(std::vector<Key> keys);

    static Curve Constant(float value);
    // From 0 to 1 over 0 to 1, flat at both ends.
    static Curve Smooth();
    // Straight lines between the keys, whatever slopes they came with.
    static Curve Linear(std::vector<Key> keys);
    static Curve Linear();

    float Evaluate(float time) const;
    std::span<const Key> Keys() const { return _keys; }

    bool operator==(const Curve&) const = default;

    // How the curve goes on after its last key.
    CurveWrap Wrap = CurveWrap::Clamp;

private:
    float Wrapped(float time) const;

    std::vector<Key> _keys;
};

}
