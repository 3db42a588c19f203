/*
 * Runs the lobby from enter to exit, listening to the app state, the store and the connection in
 * between. A tap on play arrives from the main window in OnClickEnterGame, which picks the stage
 * and asks the state machine to enter the game; the state change then comes back through OnChange,
 * which loads the next scene. The banner is handled by detached tasks that ask WantsBanner again
 * after their waits, and clearing _lobby on exit is what makes them give up.
 */
#include "game/lobby/LobbyScene.h"

#include "engine/async/Wait.h"
#include "engine/core/Describe.h"
#include "game/app/AppStates.h"
#include "game/data/settings/OutgamePrefabPath.h"
#include "game/data/settings/SceneRegistry.h"
#include "game/data/tables/TableDataManager.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/economy/AdvertisementManager.h"
#include "game/economy/CurrencyManager.h"
#include "game/lobby/popups/UIAllClearPopup.h"
#include "game/play/GameContext.h"
#include "game/ui/UIPopupHelper.h"
#include "kit/common/DebugLog.h"
#include "kit/ui/UIManager.h"

using Mox::UI::UIManager;
using Network::VantelServiceManager;

namespace {

constexpr float AdsInitTimeoutSec = 30.0f;

bool OwnsNoAds() {
    return ClientInfoManager::Instance().UserInfo().NoAds();
}

}

ENGINE_DESCRIBE(LobbyScene, SceneBase) {}

void LobbyScene::OnEnter() {
    SceneBase::OnEnter();
    AppStateUpdater::Instance()->AddAppStateChangeListener(this);
    StoreManager::Instance().AddStorePurchaseListener(this);
    VantelServiceManager::Instance()->AddConnectStateChangedListener(this);
    // Hands over a full update interval in one call, before CreateUI builds the counters that read
    // the currencies.
    CurrencyManager::Instance().OnUpdate(CurrencyManager::UpdateIntervalSec);
    CreateUI();
    _isLoadComplete = true;
}

void LobbyScene::OnFrame() {
    CurrencyManager::Instance().OnUpdate(Engine::Time::Delta());
}

void LobbyScene::OnExit() {
    // The instance is tested so that an exit without an updater still goes on to remove the other
    // listeners and the UI.
    if (const auto states = AppStateUpdater::Instance())
        states->RemoveAppStateChangeListener(this);
    StoreManager::Instance().RemoveStorePurchaseListener(this);
    if (const auto network = VantelServiceManager::Instance())
        network->RemoveConnectStateChangedListener(this);
    RemoveUI();
}

void LobbyScene::CreateUI() {
    const Mox::UI::UIParams params{{UILobbyMain::PARAM_LISTENER, Engine::Ref<UILobbyMain::IListener>(this)}};
    _lobby = UIManager::Instance()->Add<UILobbyMain>(OutgamePrefabPath::Instance()->UILobbyMain,
                                                     Mox::UI::eUILayer::BASE, params);
    LoadBannerAsync().Forget();
}

void LobbyScene::RemoveUI() {
    // Cleared before the windows are removed, so WantsBanner() turns false and a banner task that
    // is still waiting ends at its next check.
    _lobby = nullptr;
    if (const auto manager = UIManager::Instance())
        manager->Clear(true);
}

void LobbyScene::OnChange(const AppState_Base& /*current*/, const AppState_Base& next) {
    if (next.Is<AppState_Game>()) {
        DebugLog::LogWarning("Go To GameScene.");
        LoadNextScene(SceneRegistry::Instance()->GameScene);
    } else if (next.Is<AppState_Initialize>()) {
        LoadNextScene(SceneRegistry::Instance()->LogoScene);
    }
}

void LobbyScene::OnClickEnterGame(int stageIndex) {
    const auto& stages = TableDataManager::Instance().StageDataTable;
    if (stages->ContainsKey(stageIndex)) {
        // The stage has to be set before EnterGame, whose state change leads to the loading of the
        // game scene.
        Game::GameContext::Instance().SetStage(stageIndex);
        // A second tap that comes after the state has left the lobby does not enter the game
        // again.
        if (const auto states = AppStateUpdater::Instance(); states->IsIn<AppState_Lobby>())
            states->EnterGame();
    } else if (stages->IsAllClearNormalStage(stageIndex)) {
        // The index has no row here, but the table counts it as the end of the normal stages, so
        // the player gets this popup and not the error toast.
        UIManager::Instance()->Add<UIAllClearPopup>(OutgamePrefabPath::Instance()->Popup.UIAllClearPopup);
    } else {
        UIPopupHelper::ShowToastMessage("lobby_get_stage_data_error", UIToastMessage::IconType::None, 0.0f, 1.0f,
                                        {stageIndex});
    }
}

void LobbyScene::OnPurchase(const StoreProductInfo& productInfo) {
    if (productInfo.IncludeNoAds())
        HideBanner();
}

void LobbyScene::OnUpdateNoAdsState(bool noAds) {
    if (noAds)
        HideBanner();
    else
        AdvertisementManager::Instance().ShowAd(ADS_TYPE::DEFAULT_BANNER, true).Forget();
}

void LobbyScene::OnChanged(bool isOnline) {
    if (isOnline)
        LoadBannerWithInit().Forget();
}

bool LobbyScene::WantsBanner() const {
    return _lobby && !OwnsNoAds();
}

// The player may buy the pass, or leave, during any of these waits.
Engine::Task<> LobbyScene::LoadBannerAsync() {
    if (!VantelServiceManager::IsOnline() || !WantsBanner())
        co_return;
    AdvertisementManager& ads = AdvertisementManager::Instance();
    // The second condition ends the wait early when the lobby closes or the pass is bought, rather
    // than holding the task until the timeout.
    co_await Engine::WaitUntil([&] { return ads.IsInitialized() || !WantsBanner(); }, AdsInitTimeoutSec);
    if (!WantsBanner())
        co_return;
    co_await ads.LoadAd(ADS_TYPE::DEFAULT_BANNER);
    if (!WantsBanner())
        co_return;
    // Nothing is awaited since the last check, so _lobby is still set. The strip is made free
    // before the banner appears in it.
    _lobby->RefreshLobbyRoot(false);
    co_await ads.ShowAd(ADS_TYPE::DEFAULT_BANNER, true);
    // A purchase during ShowAd may have called HideBanner before the banner was up, so ownership
    // is checked once more.
    if (OwnsNoAds())
        HideBanner();
}

Engine::Task<> LobbyScene::LoadBannerWithInit() {
    AdvertisementManager& ads = AdvertisementManager::Instance();
    // An initialization already in progress is waited out first, so that InitAsync is not started
    // beside it; it is called only if the ads are still not initialized afterwards.
    co_await Engine::WaitUntil(
        [&ads] { return ads.CurrentInitState() != AdvertisementManager::InitState::Processing; });
    if (!ads.IsInitialized())
        co_await ads.InitAsync();
    LoadBannerAsync().Forget();
}

void LobbyScene::HideBanner() {
    AdvertisementManager::Instance().HideAd(ADS_TYPE::DEFAULT_BANNER);
}
