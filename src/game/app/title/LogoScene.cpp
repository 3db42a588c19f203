/*
 * Prepares assets, options, texts and first-phase tables in a fixed order, then opens the title
 * window. From entry to exit the scene listens to the application's state changes, and loads the
 * lobby or the game scene when the next state is one of those two. Other states leave it as it is.
 */
#include "game/app/title/LogoScene.h"

#include "engine/async/Wait.h"
#include "engine/core/Describe.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "game/app/AppStates.h"
#include "game/app/title/UITitleWindow.h"
#include "game/data/localization/LocalizeManager.h"
#include "game/data/settings/OutgamePrefabPath.h"
#include "game/data/settings/SceneRegistry.h"
#include "game/data/tables/TableDataManager.h"
#include "game/lobby/GameOptionManager.h"
#include "kit/assets/AssetService.h"
#include "kit/common/DebugLog.h"
#include "kit/ui/UIManager.h"

ENGINE_DESCRIBE(LogoScene, SceneBase) {
    ENGINE_FIELDS(Bgm);
}

void LogoScene::OnEnter() {
    Engine::Service<Engine::Input>().MultiTouchEnabled = false;
    Engine::Time::SetTargetFrameRate(60);
    AppStateUpdater::Instance()->AddAppStateChangeListener(this);
}

void LogoScene::OnExit() {
    AppStateUpdater::Instance()->RemoveAppStateChangeListener(this);
    // The window is absent when the scene is left before RegisterAsync has reached TitleStart.
    if (_titleWindow)
        _titleWindow->Remove();
}

void LogoScene::OnChange(const AppState_Base& /*current*/, const AppState_Base& next) {
    if (next.Is<AppState_Lobby>()) {
        DebugLog::LogWarning("Go To MainScene.");
        LoadNextScene(SceneRegistry::Instance()->LobbyScene);
    } else if (next.Is<AppState_Game>()) {
        DebugLog::LogWarning("Go To GameScene.");
        LoadNextScene(SceneRegistry::Instance()->GameScene);
    }
}

Engine::Task<> LogoScene::RegisterAsync() {
    co_await Ostrel::AssetService::Initialize();
    co_await UpdateCatalog();
    // Comes before PlayBgm, so that the music node is switched on only after the options have been
    // initialised.
    GameOptionManager::Instance().Init();
    LocalizeManager::Instance().LoadBasicData();
    TableDataManager::Instance().Load(Ostrel::TableLoadFlag::Phase1);
    PlayBgm();
    co_await Engine::NextFrame();
    TitleStart();
}

Engine::Task<> LogoScene::UpdateCatalog() {
    const auto url =
        Engine::Service<Engine::Platform>().PlainPreferences().Get<std::string>(AppState_Patch::UPDATED_CATALOG_URL);
    // With no address stored by that key, neither the catalog update nor the extra frame takes
    // place.
    if (url.empty())
        co_return;
    co_await Ostrel::AssetService::UpdateNewRemoteCatalogAsync(url, AppState_Patch::CatalogName());
    co_await Engine::NextFrame();
}

void LogoScene::PlayBgm() {
    if (Bgm)
        Bgm->SetActive(true);
}

void LogoScene::TitleStart() {
    _titleWindow = Mox::UI::UIManager::Instance()->Add<UITitleWindow>(OutgamePrefabPath::Instance()->UITitleWindow);
}
