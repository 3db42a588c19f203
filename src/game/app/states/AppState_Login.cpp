/*
 * Tries to log in, then shows the terms if the player has not agreed to the current version, and
 * goes on to AppState_PreloadResource. A failed login does not hold the player up: the connection
 * is tried again in the background. Advertisements are started only after a successful login.
 */
#include "game/app/states/AppState_Login.h"

#include "engine/async/Wait.h"
#include "engine/platform/Platform.h"
#include "game/app/states/AppState_PreloadResource.h"
#include "game/app/states/Attempt.h"
#include "game/app/title/UITermsAgree.h"
#include "game/data/settings/OutgamePrefabPath.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/economy/AdvertisementManager.h"
#include "game/economy/AppsFlyerPlugin.h"
#include "game/network/VantelServiceManager.h"
#include "kit/ui/UIManager.h"

using Network::ActionType;
using Network::VantelServiceManager;
using LoginResult = VantelServiceManager::eLoginResult;

void AppState_Login::RegisterTasks() {
    AddTask(&AppState_Login::Login);
    AddTask(&AppState_Login::TermsAgree);
}

void AppState_Login::MoveToSuccessState() {
    SetNext(New<AppState_PreloadResource>());
}

Engine::Task<> AppState_Login::Login() {
    VantelServiceManager::Instance()->SendFunnelLog(ActionType::FUNNEL_4);
    // An attempt that fails counts as SyncError, and so takes the path that connects later.
    const LoginResult result =
        co_await App::Attempt([] { return VantelServiceManager::Instance()->Login(); }, LoginResult::SyncError);
    // Neither follow-up is awaited, so the terms need not wait for them. UpdateBlock starts
    // neither.
    if (result == LoginResult::Success)
        AdvertisementManager::Instance().InitAsync().Forget();
    else if (result != LoginResult::UpdateBlock)
        ConnectWhenReachable().Forget();
    Plugins::AppsFlyerPlugin::Instance()->StartPlayTime();
}

// Static, and uses nothing of the state, so it can go on waiting after the login state has been
// left.
Engine::Task<> AppState_Login::ConnectWhenReachable() {
    co_await Engine::WaitUntil(
        [] { return Engine::Service<Engine::Platform>().GetReachability() != Engine::Reachability::None; });
    VantelServiceManager::Instance()->TryConnectSever();
}

Engine::Task<> AppState_Login::TermsAgree() {
    // Raising TermsVersion from 1 to 2 would ask everyone with a stored 1 again.
    if (ClientInfoManager::Instance().UserInfo().TermsAgreeVersion() == TermsVersion)
        co_return;
    VantelServiceManager::Instance()->SendFunnelLog(ActionType::FUNNEL_5);
    co_await Mox::UI::UIManager::Instance()->Add<UITermsAgree>(OutgamePrefabPath::Instance()->UITermsAgree)->Await();
    VantelServiceManager::Instance()->SendTermsAgreement(TermsVersion);
    // Stored only after the popup has been answered. A player who quits while it is open is asked
    // again at the next start.
    ClientInfoManager::Instance().UserInfo().SetTermsAgreeVersion(TermsVersion);
}
