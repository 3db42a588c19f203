#pragma once

#include "engine/platform/Clock.h"

#include <atomic>

namespace Engine {

// Moves only when told, by whole frames or by setting the wall clock.
class VirtualClock final : public Clock {
public:
    static constexpr int FramesPerSecond = 60;

    explicit VirtualClock(Timestamp now) { Set(now); }

    DateTime UtcNow() const override { return DateTime(_startTicks + ElapsedTicks()); }
    TimeSpan UtcOffset() const override { return _offset; }
    double SecondsSinceStart() const override { return static_cast<double>(_frames) / FramesPerSecond; }

    void AdvanceFrame() { ++_frames; }

    // These change the wall clock alone, as a player does in the system's settings.
    void Set(Timestamp now) {
        _offset = now.Offset.value_or(TimeSpan::Zero());
        _startTicks = now.Utc().Ticks() - ElapsedTicks();
    }
    void Shift(TimeSpan span) { Set({LocalNow() + span, UtcOffset()}); }

private:
    int64_t ElapsedTicks() const { return _frames * TimeSpan::TicksPerSecond / FramesPerSecond; }

    std::atomic<int64_t> _frames = 0;
    std::atomic<int64_t> _startTicks = 0;
    std::atomic<TimeSpan> _offset;
};

} // namespace Engine
