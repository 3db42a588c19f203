/*
 * Sets up one play on entry, updates it each frame and loads the scene that matches the
 * application's next state. ToLobby and Restart load nothing themselves: they ask AppStateUpdater,
 * and a resulting change comes back through OnChange, which picks the scene. The banner is handled
 * by detached tasks, started on the first entry and when the connection is reported online.
 */
#include "game/app/GameScene.h"

#include "engine/async/Wait.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "game/app/states/AppState_Game.h"
#include "game/app/states/AppState_Initialize.h"
#include "game/app/states/AppState_Lobby.h"
#include "game/data/settings/SceneRegistry.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/economy/AdvertisementManager.h"
#include "game/play/battle/BattleArea.h"
#include "game/play/hud/GameHud.h"
#include "game/play/hud/GameUI.h"
#include "game/play/monsters/VoppyArea.h"
#include "kit/assets/AssetService.h"
#include "kit/ui/UIManager.h"

using Mox::UI::UIManager;
using Network::VantelServiceManager;
using Ostrel::AssetService;

namespace {

constexpr int FrameRate = 60;
constexpr float AdsInitTimeoutSec = 30;

bool OwnsNoAds() {
    // Read afresh at each call, because the answer can change while a banner task is waiting.
    return ClientInfoManager::Instance().UserInfo().NoAds();
}

}

ENGINE_DESCRIBE(GameScene, SceneBase) {
    ENGINE_FIELDS(GameUIKey, GameHudKey, BattleAreaKey, VoppyAreaKey);
}

void GameScene::OnEnter() {
    SceneBase::OnEnter();
    Engine::Time::SetTargetFrameRate(FrameRate);
    // On a repeated entry only the base class call and the frame rate above take effect. The
    // listeners, the play count and the play itself are set up once per scene object.
    if (Initialzed)
        return;

    AppStateUpdater::Instance()->AddAppStateChangeListener(*this);
    VantelServiceManager::Instance()->AddConnectStateChangedListener(*this);
    ClientInfoManager::Instance().IncreasePlayCount();
    CreateGameInstance();
    LoadBannerAsync().Forget();
    // Set after CreateGameInstance, because OnFrame uses GameInstance as soon as this is true.
    Initialzed = true;
}

void GameScene::CreateGameInstance() {
    const auto gameUI = UIManagerExtension::AddWithOpenData<Game::GameUI>(GameUIKey, Game::GameUI::OpenData{*this});
    const auto gameHud = UIManager::Instance()->Add<Game::GameHud>(GameHudKey);
    const auto battleArea = AssetService::Instantiate<Game::Battle::BattleArea>(BattleAreaKey);
    const auto voppyArea = AssetService::Instantiate<Game::Voppy::VoppyArea>(VoppyAreaKey);
    // Init takes the four parts by reference, so they all have to be created first.
    GameInstance = Game::GameInstance::Instance()->Init(*gameUI, *gameHud, *battleArea, *voppyArea);
}

void GameScene::OnFrame() {
    if (Initialzed)
        GameInstance->OnUpdate(Engine::Time::UnscaledDelta(), Engine::Time::Delta());
}

void GameScene::OnExit() {
    SceneBase::OnExit();
    // This removal is only queued, so the scene can still be told of a change until the updater
    // next works through its queues.
    AppStateUpdater::Instance()->RemoveAppStateChangeListener(*this);
    VantelServiceManager::Instance()->RemoveConnectStateChangedListener(*this);
    UIManager::Instance()->Clear(true);
}

void GameScene::ToLobby() {
    if (const auto app = AppStateUpdater::Instance(); app && app->IsIn<AppState_Game>())
        app->ExitGame();
}

void GameScene::Restart() {
    // Asks to enter the game while already in it. If the state answers by requesting a new
    // AppState_Game, OnChange loads the game scene again.
    if (const auto app = AppStateUpdater::Instance(); app && app->IsIn<AppState_Game>())
        app->EnterGame();
}

void GameScene::OnClickBackButton(bool toLobby) {
    if (toLobby)
        ToLobby();
    else
        Restart();
}

// Runs when a change is requested, not when it takes effect. LoadNextScene ignores calls while it
// holds a valid handle, so the first request with a scene here decides: if Lobby is followed by
// Initialize during the load, the lobby scene still loads. A state without a branch leaves the
// scene as it is.
void GameScene::OnChange(const AppState_Base&, const AppState_Base& next) {
    if (next.Is<AppState_Lobby>()) {
        Engine::Log::Warning("Go To MainScene.");
        LoadNextScene(SceneRegistry::Instance()->LobbyScene);
    } else if (next.Is<AppState_Initialize>()) {
        LoadNextScene(SceneRegistry::Instance()->LogoScene);
    } else if (next.Is<AppState_Game>()) {
        LoadNextScene(SceneRegistry::Instance()->GameScene);
    }
}

void GameScene::OnChanged(bool isOnline) {
    if (isOnline)
        LoadBannerWithInit().Forget();
}

Engine::Task<> GameScene::LoadBannerAsync() {
    if (!VantelServiceManager::IsOnline() || OwnsNoAds())
        co_return;
    AdvertisementManager& ads = AdvertisementManager::Instance();
    co_await Engine::WaitUntil([&ads] { return ads.IsInitialized(); }, AdsInitTimeoutSec);
    // The store opens inside a play, so the pass may be bought during either wait. A banner shows as it loads.
    if (OwnsNoAds())
        co_return;
    co_await ads.LoadAd(ADS_TYPE::DEFAULT_BANNER);
    if (OwnsNoAds())
        ads.HideAd(ADS_TYPE::DEFAULT_BANNER);
    else
        co_await ads.ShowAd(ADS_TYPE::DEFAULT_BANNER, true);
}

Engine::Task<> GameScene::LoadBannerWithInit() {
    AdvertisementManager& ads = AdvertisementManager::Instance();
    if (!ads.IsInitialized()) {
        // Lets an attempt already in progress end before InitAsync is called, so the two do not
        // overlap. Unlike the wait in LoadBannerAsync, this one has no time limit.
        co_await Engine::WaitUntil(
            [&ads] { return ads.CurrentInitState() != AdvertisementManager::InitState::Processing; });
        co_await ads.InitAsync();
    }
    // LoadBannerAsync checks the connection and the pass itself, which matters because both may
    // have changed during the waits above.
    LoadBannerAsync().Forget();
}
