#pragma once

#include "engine/async/Task.h"
#include "game/economy/PluginResult.h"
#include "kit/common/SingletonMono.h"

namespace Plugins {

// Starts the crash reporter, and shuts it down at quit.
class FirebasePlugin final : public Mox::Common::SingletonMono<FirebasePlugin> {
public:
    enum class InitState { None, Processing, Success, Failed };

    // Gives up after ten seconds, and then stays Processing.
    Engine::Task<Result> InitializeAsync();
    InitState CurrentInitState() const { return _currentInitState; }
    bool IsInitialized() const { return _currentInitState == InitState::Success; }

private:
    void OnQuit() override;

    Engine::Task<Result> CheckDependencies();

    InitState _currentInitState = InitState::None;
};

}
