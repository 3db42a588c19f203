/*
 * Keeps the play's deltas and pause reasons, and drives the engine's time scale. Each OnUpdate
 * first sets the scale, from a running slow-down or else from the settings, and then stores the
 * deltas it was handed.
 */
#include "game/play/GameTimer.h"

#include "engine/async/Time.h"
#include "game/play/settings/GameSettings.h"
#include "kit/ui/UIManager.h"

#include <algorithm>

namespace Game {

TimeScaler::TimeScaler(float duration, Engine::Curve endCurve)
    : _duration(duration), TlmeScale(GameTimer::TimeScale()), _endCurve(std::move(endCurve)) {}

bool TimeScaler::Complete() {
    if (_timer >= _duration) {
        Engine::Time::SetScale(GameTimer::TimeScale());
        return true;
    }
    // The curve's factor multiplies the scale taken at construction. With a duration of 2 and 0.5
    // elapsed, the curve is read at 0.25. A duration of zero ends in the branch above, before this
    // division.
    Engine::Time::SetScale(_endCurve.Evaluate(_timer / _duration) * TlmeScale);
    _timer += Engine::Time::UnscaledDelta();
    return false;
}

bool GameTimer::IsPause() const {
    using Mox::UI::UIManager;
    return _pause || !PauseContainer.empty() ||
           (UIManager::IsValidInstance() && UIManager::Instance()->IsOpenedPopup(UIManager::eUILayer::SYSTEM));
}

bool GameTimer::AddIPause(const IPause& source) {
    // A source is held once however often it is added, so a single removal lifts its pause.
    if (std::ranges::count(PauseContainer, &source) != 0)
        return false;
    PauseContainer.push_back(&source);
    return true;
}

bool GameTimer::RemoveIPause(const IPause& source) {
    return std::erase(PauseContainer, &source) != 0;
}

float GameTimer::TimeScale() {
    return GameSettings::Get().TimeScale;
}

void GameTimer::OnUpdate(float unscaledDt, float deltaTime) {
    UpdateTimeScaler();
    _unscaledDeltaTime = unscaledDt;
    _deltaTime = deltaTime;
}

void GameTimer::UpdateTimeScaler() {
    if (!_timeScaler)
        Engine::Time::SetScale(TimeScale());
    else if (_timeScaler->Complete())
        _timeScaler.reset();
}

}
