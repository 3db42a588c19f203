#pragma once

#include "engine/async/Runtime.h"
#include "engine/core/Math.h"

namespace Engine {

namespace Detail {

struct FrameClock {
    float Delta = 0.0f;
    float UnscaledDelta = 0.0f;
    double Now = 0.0;
    double UnscaledNow = 0.0;
    float Scale = 1.0f;
    std::int64_t FrameCount = 0;
    int TargetFrameRate = -1;

    void Advance(float realSeconds) {
        UnscaledDelta = realSeconds;
        Delta = realSeconds * Scale;
        UnscaledNow += UnscaledDelta;
        Now += Delta;
        ++FrameCount;
    }
};

}

enum class TimeBase { Scaled, Unscaled };

// Game time, in seconds. It stands still within a frame; dates come from the platform's clock.
namespace Time {

inline float Delta(TimeBase base = TimeBase::Scaled) {
    const auto& clock = Service<Detail::FrameClock>();
    return base == TimeBase::Scaled ? clock.Delta : clock.UnscaledDelta;
}

inline float UnscaledDelta() {
    return Delta(TimeBase::Unscaled);
}

// Since the engine started.
inline double Now(TimeBase base = TimeBase::Scaled) {
    const auto& clock = Service<Detail::FrameClock>();
    return base == TimeBase::Scaled ? clock.Now : clock.UnscaledNow;
}

inline double UnscaledNow() {
    return Now(TimeBase::Unscaled);
}

inline std::int64_t FrameCount() {
    return Service<Detail::FrameClock>().FrameCount;
}

inline float Scale() {
    return Service<Detail::FrameClock>().Scale;
}

// Takes effect from the next frame.
inline void SetScale(float scale) {
    Service<Detail::FrameClock>().Scale = Clamp(scale, 0.0f, 100.0f);
}

// -1 leaves the rate to the display.
inline int TargetFrameRate() {
    return Service<Detail::FrameClock>().TargetFrameRate;
}

inline void SetTargetFrameRate(int framesPerSecond) {
    Service<Detail::FrameClock>().TargetFrameRate = framesPerSecond;
}

}

}
