#pragma once

#include "game/economy/StoreManager.h"
#include "game/lobby/UILobbyPopup.h"
#include "game/network/ActionType.h"

namespace Engine {
class Label;
}

// Offers the first of the given products. Any purchase closes it.
class UINoAdsPopup final : public UILobbyPopup, public StoreManager::IStorePurchase {
public:
    ENGINE_OBJECT(UINoAdsPopup);

    struct OpenData {
        StoreProductList NoAdsProducts;
        // By the lobby's event queue, not by the player.
        bool ReserveOpen = false;
    };

    void OnEnter() override;
    void OnExit() override;
    void Remove() override;

    void OnClickBuy();
    void OnPurchase(const StoreProductInfo& /*productInfo*/) override { Remove(); }
    void OnUpdateNoAdsState(bool /*noAds*/) override {}

    Engine::Ref<Engine::Label> PriceText;

private:
    void Init();
    void SendFunnelLog(Network::ActionType step) const;

    bool _reserveOpen = false;
    StoreProductPtr _noAdsProductInfo;
};
