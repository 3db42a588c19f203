/*
 * Runs the lobby from arrival to departure. OnEnter lets events be raised but keeps them from
 * being handled. The tasks then block touches, wait for the lobby scene, flush the game's event
 * queue, unblock touches and start the handling of events. OnExit takes all of this back, and may
 * do so at any point of the preparation.
 */
#include "game/app/states/AppState_Lobby.h"

#include "engine/async/Wait.h"
#include "game/app/states/AppState_Game.h"
#include "game/economy/CurrencyManager.h"
#include "game/lobby/LobbyScene.h"
#include "game/lobby/attendance/AttendanceManager.h"
#include "game/lobby/events/EventManager.h"
#include "game/play/GameContext.h"
#include "kit/common/DebugLog.h"
#include "kit/ui/IndicatorManager.h"

using OutGame::Event::EventManager;

void AppState_Lobby::OnEnter() {
    AppState_Base::OnEnter();
    EventManager::Instance()->SetCanRaiseEvent(true);
    EventManager::Instance()->StopHandleEvent();
}

void AppState_Lobby::OnUpdate(float /*deltaTime*/) {
    AttendanceManager::Instance().OnUpdate();
}

void AppState_Lobby::OnExit() {
    AppState_Base::OnExit();
    // An early departure can get here before RegisterPauseEventListener has run.
    ApplicationEventObject::Instance()->RemoveListener(*this);
    EventManager::Instance()->CancelAll();
    EventManager::Instance()->SetCanRaiseEvent(false);
    EventManager::Instance()->StopHandleEvent();
    ReleaseTouchDisabler();
}

void AppState_Lobby::OnEnterGame() {
    SetNextWithCancel(New<AppState_Game>());
}

// The order matters: the disabler covers the wait for the scene, and events are handled only once
// the scene is ready and touches are free again.
void AppState_Lobby::RegisterTasks() {
    AddTask(&AppState_Lobby::AddDisabler);
    AddTask(&AppState_Lobby::InitHeartRecharge);
    AddTask(&AppState_Lobby::WaitForLobbySceneLoaded);
    AddTask(&AppState_Lobby::GameEnd);
    AddTask(&AppState_Lobby::RemoveDisabler);
    AddTask(&AppState_Lobby::StartHandleEvent);
    AddTask(&AppState_Lobby::RegisterPauseEventListener);
    AddTask(&AppState_Lobby::ReserveAttendancePopup);
    AddTask(&AppState_Lobby::ReserveNoAdsPopup);
}

void AppState_Lobby::AddDisabler() {
    _loadingDisabler = IndicatorManager::Add(IndicatorOption::Clean, "AddDisabler");
}

void AppState_Lobby::InitHeartRecharge() {
    CurrencyManager& currencies = CurrencyManager::Instance();
    // Updates are paused so that none falls into the middle of setting up the recharge.
    currencies.PauseUpdate(true);
    currencies.InitHeartRecharge();
    currencies.PauseUpdate(false);
}

Engine::Task<> AppState_Lobby::WaitForLobbySceneLoaded() {
    co_await Engine::WaitUntil([this] {
        const auto* scene = Engine::Service<Engine::World>().Find<LobbyScene>();
        // The wait also ends when the task is no longer valid. Otherwise a state that was left
        // early could wait on for a scene that never comes. Until the scene exists, Find gives
        // null.
        return !IsTaskValid() || (scene && scene->IsLoadComplete());
    });
}

void AppState_Lobby::GameEnd() {
    DebugLog::LogFormat("[{0}] GameEnd", Name());
    Game::GameContext::Instance().FlushEventQueue();
}

void AppState_Lobby::StartHandleEvent() {
    EventManager::Instance()->StartHandleEvent();
}

void AppState_Lobby::RegisterPauseEventListener() {
    // The shared pointer from the base has the base's type, so it is cast back to reach the
    // listener interface.
    ApplicationEventObject::Instance()->AddListener(std::static_pointer_cast<AppState_Lobby>(shared_from_this()));
}

void AppState_Lobby::ReserveAttendancePopup() {
    EventManager::Instance()->RaiseEvent(std::make_shared<OutGame::Event::AttendanceReward>());
}

void AppState_Lobby::ReserveNoAdsPopup() {
    EventManager::Instance()->RaiseEvent(std::make_shared<OutGame::Event::ReserveNoAdsPopup>());
}

void AppState_Lobby::ReleaseTouchDisabler() {
    // The field is emptied as the disabler is handed over. On a normal stay RemoveDisabler comes
    // first, and the second call from OnExit finds null and does nothing.
    if (_loadingDisabler)
        IndicatorManager::Remove(std::exchange(_loadingDisabler, nullptr));
}
