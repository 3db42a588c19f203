#pragma once

#include "game/app/AppState_Base.h"

// Reads the player's data and starts the outside services. None of them can stop the start-up.
class AppState_Initialize final : public AppState_Base {
public:
    using AppState_Base::AppState_Base;

    std::string_view Name() const override { return "AppState_Initialize"; }
    std::string_view LoadingTextLocalizeKey() const override { return "intro_initialize"; }

private:
    void RegisterTasks() override;
    void MoveToSuccessState() override;

    void Initialize();
    Engine::Task<> PluginInitializeProcess();
    static bool CanConnectInternet();
    static Engine::Task<> InitFirebase();
    static Engine::Task<> InitAppsFlyer();
};
