#pragma once

#include "game/app/AppStateUpdater.h"
#include "game/app/SceneBase.h"
#include "game/lobby/UILobbyMain.h"
#include "game/network/VantelServiceManager.h"

// One visit to the lobby: opens the main window, ticks the hearts, keeps the banner, and starts the chosen play.
class LobbyScene final : public SceneBase,
                         public IAppStateChangeListener,
                         public UILobbyMain::IListener,
                         public StoreManager::IStorePurchase,
                         public Network::VantelServiceManager::IConnectionStateChanged {
public:
    ENGINE_OBJECT(LobbyScene);

    // The main window is open.
    bool IsLoadComplete() const { return _isLoadComplete; }

    void OnChange(const AppState_Base& current, const AppState_Base& next) override;
    void OnClickEnterGame(int stageIndex) override;
    void OnPurchase(const StoreProductInfo& productInfo) override;
    void OnUpdateNoAdsState(bool noAds) override;
    void OnChanged(bool isOnline) override;

private:
    void OnEnter() override;
    void OnFrame() override;
    void OnExit() override;

    void CreateUI();
    void RemoveUI();

    bool WantsBanner() const;
    Engine::Task<> LoadBannerAsync();
    Engine::Task<> LoadBannerWithInit();
    void HideBanner();

    bool _isLoadComplete = false;
    Engine::Ref<UILobbyMain> _lobby;
};
