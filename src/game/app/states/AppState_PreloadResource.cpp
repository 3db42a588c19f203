/*
 * Clears out old assets, loads the texts and tables, and prepares what depends on them. The tables
 * must be loaded before the constants are set and before the next state is chosen, because that
 * choice reads them. The player then goes to the lobby, or straight into a stage that the constant
 * table forces.
 */
#include "game/app/states/AppState_PreloadResource.h"

#include "engine/async/Wait.h"
#include "game/app/states/AppState_Game.h"
#include "game/app/states/AppState_Lobby.h"
#include "game/data/localization/LocalizeManager.h"
#include "game/data/tables/TableDataManager.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/economy/GameNotificationHelper.h"
#include "game/economy/StoreManager.h"
#include "game/play/GameContext.h"
#include "kit/assets/AssetService.h"

void AppState_PreloadResource::RegisterTasks() {
    AddTask(&AppState_PreloadResource::DisposeLoadedAsset);
    AddTask(&AppState_PreloadResource::TableDataLoad);
    AddTask(&AppState_PreloadResource::SetConstantData);
    AddTask(&AppState_PreloadResource::RestorePurchase);
    AddTask(&AppState_PreloadResource::ReserveAttendanceNotification);
}

void AppState_PreloadResource::MoveToSuccessState() {
    if (!IsForcePlay()) {
        SetNext(New<AppState_Lobby>());
        return;
    }
    // The stage is set before the change of state, so that the game finds it in the context.
    Game::GameContext::Instance().SetStage(ForcePlayStage());
    SetNext(New<AppState_Game>());
}

// Comes before the tables are loaded, so the reset does not touch what this state loads itself.
Engine::Task<> AppState_PreloadResource::DisposeLoadedAsset() {
    Ostrel::AssetService::GameScopeReset();
    co_await Engine::NextFrame();
}

void AppState_PreloadResource::TableDataLoad() {
    LocalizeManager::Instance().LoadBundleData();
    TableDataManager::Instance().Load(Ostrel::TableLoadFlag::All);
}

void AppState_PreloadResource::SetConstantData() {
    ClientInfoManager::Instance().SetConstantData();
}

Engine::Task<> AppState_PreloadResource::RestorePurchase() {
    // The store is not initialized when the start-up found no network, and the restore is then
    // skipped.
    if (StoreManager::Instance().IsInitialized())
        co_await StoreManager::Instance().ProcessRestorePurchase(false);
}

void AppState_PreloadResource::ReserveAttendanceNotification() {
    GameNotificationHelper::ReserveAttendanceNotification();
}

int AppState_PreloadResource::ForcePlayStage() {
    // Gives 0 when the table names no stage. IsForcePlay then looks for a stage 0 like any other.
    return TableDataManager::Instance().ConstantDataTable->GetInt("Force_Play_Stage", 0);
}

// A forced stage must be in both stage tables and not yet cleared. With Force_Play_Stage at 5, the
// player is sent to stage 5 at each start until it is cleared, and to the lobby from then on.
bool AppState_PreloadResource::IsForcePlay() {
    auto& tables = TableDataManager::Instance();
    if (!tables.ConstantDataTable->GetBool("Is_Force_Play", false))
        return false;
    const int stage = ForcePlayStage();
    return tables.StageRewardDataTable->ContainsKey(stage) && tables.StageDataTable->ContainsKey(stage) &&
           !ClientInfoManager::Instance().StageInfo().IsClear(stage);
}
