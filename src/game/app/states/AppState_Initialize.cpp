/*
 * Brings up the local data first and the outside services after it, then hands over to
 * AppState_Patch. Initialize runs straight through, while PluginInitializeProcess awaits one
 * service after another. Each service goes through App::Attempt, so a failure in one does not keep
 * the next from its turn. The funnel logs between them mark how far the start-up has come, not
 * whether a service succeeded.
 */
#include "game/app/states/AppState_Initialize.h"

#include "engine/async/Wait.h"
#include "engine/platform/Platform.h"
#include "game/app/ApplicationEventObject.h"
#include "game/app/SavedGameNotice.h"
#include "game/app/states/AppState_Patch.h"
#include "game/app/states/Attempt.h"
#include "game/data/settings/GameSystemSettings.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/economy/AppsFlyerPlugin.h"
#include "game/economy/FirebasePlugin.h"
#include "game/economy/StoreManager.h"
#include "game/network/VantelServiceManager.h"
#include "game/ui/UIPopupHelper.h"
#include "kit/common/OpenUrl.h"

using Network::ActionType;
using Network::VantelServiceManager;

namespace {

constexpr float StoreTimeoutSec = 10;

}

void AppState_Initialize::RegisterTasks() {
    AddTask(&AppState_Initialize::Initialize);
    AddTask(&AppState_Initialize::PluginInitializeProcess);
}

void AppState_Initialize::MoveToSuccessState() {
    SetNext(New<AppState_Patch>());
}

void AppState_Initialize::Initialize() {
    // The returned objects are not used here. These two calls are made only for what Instance
    // itself does.
    ApplicationEventObject::Instance();
    SavedGameNotice::Instance();
    ClientInfoManager::Instance().Init();
    OpenUrl::SetDelay(GameSystemSettings::Instance()->OpenUrlDelaySec);
    OpenUrl::SetOnFailure(UIPopupHelper::ShowUnopenedLinkMessage);
    // Comes before the first funnel log, which goes through the same manager.
    VantelServiceManager::Instance()->Initialize();
    VantelServiceManager::Instance()->SendFunnelLog(ActionType::FUNNEL_1);
}

Engine::Task<> AppState_Initialize::PluginInitializeProcess() {
    co_await App::Attempt([] { return VantelServiceManager::Instance()->GetVersionRouting(); });
    VantelServiceManager::Instance()->SendFunnelLog(ActionType::FUNNEL_2);

    co_await App::Attempt(InitFirebase);
    co_await App::Attempt(InitAppsFlyer);
    // Without a network the store is left uninitialized. AppState_PreloadResource checks for that
    // before it restores purchases.
    if (CanConnectInternet())
        co_await App::Attempt([] { return StoreManager::Instance().InitAsync(StoreTimeoutSec); });
    VantelServiceManager::Instance()->SendFunnelLog(ActionType::FUNNEL_3);

    co_await App::Attempt([] { return Engine::Service<Engine::Platform>().GetNotifications().Initialize(); });
}

bool AppState_Initialize::CanConnectInternet() {
    // Any kind of network counts, as only None is refused.
    return Engine::Service<Engine::Platform>().GetReachability() != Engine::Reachability::None;
}

Engine::Task<> AppState_Initialize::InitFirebase() {
    co_await Plugins::FirebasePlugin::Instance()->InitializeAsync();
    // Lets a frame pass before the next service starts its own work.
    co_await Engine::NextFrame();
}

Engine::Task<> AppState_Initialize::InitAppsFlyer() {
    co_await Plugins::AppsFlyerPlugin::Instance()->InitializeAsync();
    co_await Engine::NextFrame();
}
