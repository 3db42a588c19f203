#pragma once

#include "engine/core/Asset.h"
#include "game/app/AppStateUpdater.h"
#include "game/app/SceneBase.h"
#include "game/network/VantelServiceManager.h"
#include "game/play/GameInstance.h"

// Builds one play, drives it every frame, and loads the next scene when the application changes state.
class GameScene final : public SceneBase,
                        public IAppStateChangeListener,
                        public Game::IGameUIListener,
                        public Network::VantelServiceManager::IConnectionStateChanged {
public:
    ENGINE_OBJECT(GameScene);

    // Both only ask the application, and only while it is in the game state.
    void ToLobby();
    void Restart();

    void OnChange(const AppState_Base& current, const AppState_Base& next) override;
    void OnClickBackButton(bool toLobby) override;
    void OnChanged(bool isOnline) override;

    Engine::AssetRef GameUIKey;
    Engine::AssetRef GameHudKey;
    Engine::AssetRef BattleAreaKey;
    Engine::AssetRef VoppyAreaKey;

private:
    void OnEnter() override;
    void OnExit() override;
    void OnFrame() override;

    void CreateGameInstance();
    // Static, because they outlive the scene.
    static Engine::Task<> LoadBannerAsync();
    static Engine::Task<> LoadBannerWithInit();

    Engine::Ref<Game::GameInstance> GameInstance;
    bool Initialzed = false;
};
