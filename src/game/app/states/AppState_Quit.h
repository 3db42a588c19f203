/*
 * Declares a state whose one task requests the quit; its success transition is empty, so it leads
 * to no further state.
 */
#pragma once

#include "game/app/AppState_Base.h"

// Ends the application.
class AppState_Quit final : public AppState_Base {
public:
    using AppState_Base::AppState_Base;

    std::string_view Name() const override { return "AppState_Quit"; }
    std::string_view LoadingTextLocalizeKey() const override { return "intro_quit"; }

private:
    void RegisterTasks() override;
    void MoveToSuccessState() override {}

    Engine::Task<> ApplicationQuit();
};
