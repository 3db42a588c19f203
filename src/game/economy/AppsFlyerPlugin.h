#pragma once

#include "game/economy/PluginResult.h"
#include "kit/analytics/AnalyticsSdks.h"
#include "kit/common/SingletonMono.h"

namespace Mox::IAP {
struct Product;
}

namespace Plugins {

// The game's attribution events. Until the SDK has been started there is no id, and events are dropped.
class AppsFlyerPlugin final : public Mox::Common::SingletonMono<AppsFlyerPlugin> {
public:
    enum class InitState { None, Processing, Success, Failed };

    Engine::Task<Result> InitializeAsync();
    InitState CurrentInitState() const { return _currentInitState; }
    bool IsInitialized() const { return _currentInitState == InitState::Success; }
    std::string GetID() const;

    void SendEvent(const std::string& name, const EventValues& values = {}) const;
    void Login() const;
    // Counts the purchase even when its events are dropped.
    void PurchaseComplete(const Mox::IAP::Product& product) const;
    void ClearStage(int stage, bool firstClear) const;
    void FailStage(int stage) const;
    // Adds up real time over all runs, and reports the first ten minutes once.
    void StartPlayTime();

private:
    void OnPause(bool isPaused) override;

    void SendTutorialCompletion(bool success) const;
    Engine::Routine CountPlayTime();
    void OnIntervalPlayTime();

    InitState _currentInitState = InitState::None;
    double startPlayTime = 0;
    Engine::RoutineHandle playTimeDisposables;
};

}
