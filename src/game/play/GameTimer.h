#pragma once

#include "engine/core/Curve.h"

#include <optional>
#include <vector>

namespace Game {

// A reason to pause. Only its address counts.
class IPause {};

// One slow-down. It runs on the engine's unscaled time, also while the play is paused.
class TimeScaler {
public:
    TimeScaler(float duration, Engine::Curve endCurve);

    // Sets this frame's time scale, and answers true once it is back to normal.
    bool Complete();

private:
    float _timer = 0;
    float _duration;
    float TlmeScale;
    Engine::Curve _endCurve;
};

// The play's clock. A pause zeroes the deltas that it hands down; the engine's time goes on.
class GameTimer {
public:
    GameTimer() = default;
    GameTimer(const GameTimer&) = delete;

    // By the flag, by any popup in the system layer, or by a registered source.
    bool IsPause() const;
    void SetPause(bool pause) { _pause = pause; }
    // False when it was registered already, or was not.
    bool AddIPause(const IPause& source);
    bool RemoveIPause(const IPause& source);

    float GetDeltaTime() const { return IsPause() ? 0 : _deltaTime; }
    float GetUnscaledDeltaTime() const { return IsPause() ? 0 : _unscaledDeltaTime; }
    // Outside slow-downs.
    static float TimeScale();

    // Replaces a slow-down that is running. The curve gives the factor over its duration.
    void AddTimeScaler(float duration, const Engine::Curve& animationCurve) {
        _timeScaler.emplace(duration, animationCurve);
    }
    void OnUpdate(float unscaledDt, float deltaTime);

private:
    void UpdateTimeScaler();

    std::optional<TimeScaler> _timeScaler;
    std::vector<const IPause*> PauseContainer;
    bool _pause = false;
    float _unscaledDeltaTime = 0;
    float _deltaTime = 0;
};

}
