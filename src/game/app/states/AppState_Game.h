/*
 * Adds no tasks and no success state of its own to the base, so changes come from the game
 * handlers, where entering a game again counts as a reload.
 */
#pragma once

#include "game/app/AppState_Base.h"

// A play. The game scene does all the work.
class AppState_Game final : public AppState_Base {
public:
    using AppState_Base::AppState_Base;

    std::string_view Name() const override { return "AppState_Game"; }
    std::string_view LoadingTextLocalizeKey() const override { return "intro_preload_resource"; }

    void OnExitGame() override;
    void OnEnterGame() override { OnReloadGame(); }
    void OnReloadGame() override;

private:
    void RegisterTasks() override {}
    void MoveToSuccessState() override {}
};
