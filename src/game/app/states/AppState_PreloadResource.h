#pragma once

#include "game/app/AppState_Base.h"

// Loads every table and text, then chooses between the lobby and a forced first play.
class AppState_PreloadResource final : public AppState_Base {
public:
    using AppState_Base::AppState_Base;

    std::string_view Name() const override { return "AppState_PreloadResource"; }
    std::string_view LoadingTextLocalizeKey() const override { return "intro_preload_resource"; }

    // Whether a start leads straight into that stage, as it does until the stage has been cleared.
    static bool IsForcePlay();
    static int ForcePlayStage();

private:
    void RegisterTasks() override;
    void MoveToSuccessState() override;

    Engine::Task<> DisposeLoadedAsset();
    void TableDataLoad();
    void SetConstantData();
    Engine::Task<> RestorePurchase();
    void ReserveAttendanceNotification();
};
