/*
 * Declares the lobby as both an application state and a listener to application events. The
 * listener handlers are empty, so focus, pause and quit change nothing here.
 */
#pragma once

#include "game/app/AppState_Base.h"
#include "game/app/ApplicationEventObject.h"

class TouchDisabler;

// Prepares the lobby on each arrival, and lets its events run for as long as the player stays.
class AppState_Lobby final : public AppState_Base, public IApplicationEvent {
public:
    using AppState_Base::AppState_Base;

    std::string_view Name() const override { return "AppState_Lobby"; }
    std::string_view LoadingTextLocalizeKey() const override { return "intro_lobby"; }

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    void OnExit() override;
    void OnEnterGame() override;

    void ApplicationFocus(bool /*focus*/) override {}
    void ApplicationPause(bool /*isPause*/) override {}
    void ApplicationQuit() override {}

private:
    void RegisterTasks() override;
    // The lobby has no state to move on to by itself. The player leaves it through OnEnterGame.
    void MoveToSuccessState() override {}

    void AddDisabler();
    void InitHeartRecharge();
    Engine::Task<> WaitForLobbySceneLoaded();
    void GameEnd();
    void RemoveDisabler() { ReleaseTouchDisabler(); }
    void StartHandleEvent();
    void RegisterPauseEventListener();
    void ReserveAttendancePopup();
    void ReserveNoAdsPopup();
    void ReleaseTouchDisabler();

    // Set by AddDisabler and null again after ReleaseTouchDisabler, which runs as a task and once
    // more in OnExit.
    std::shared_ptr<TouchDisabler> _loadingDisabler;
};
