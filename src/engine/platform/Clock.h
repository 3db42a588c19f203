#pragma once

#include "engine/core/DateTime.h"

namespace Engine {

// The device's clocks. Safe to read from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    // The wall clock, which the player can set either way.
    virtual DateTime UtcNow() const = 0;
    virtual TimeSpan UtcOffset() const = 0;
    DateTime LocalNow() const { return UtcNow() + UtcOffset(); }

    // Never goes back, and runs on while the application is paused.
    virtual double SecondsSinceStart() const = 0;
};

} // namespace Engine
