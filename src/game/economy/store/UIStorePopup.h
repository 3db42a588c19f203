/*
 * Declares the popup that stands between the store widgets and StoreManager. It hands itself as
 * listener to the carousel, the product items and the free coin item, and it hears of purchases
 * through IStorePurchase. What it creates between OnEnter and OnExit is held in the three private
 * members at the end, which Clear empties.
 */
#pragma once

#include "game/economy/StoreManager.h"
#include "game/economy/store/UIStoreOfferBannerContainer.h"
#include "game/economy/store/UIStoreProduct.h"
#include "game/network/ActionType.h"
#include "kit/ui/UIBasePopup.h"

class UILobbyCoin;
class UILobbyHeart;

// The store screen: offers, the no-ads pass, free coins and coin packs. It builds them at every opening, and again
// after every purchase. StoreManager::OpenStorePopup opens it.
class UIStorePopup final : public UIBasePopup,
                           public UIStoreOfferBannerContainer::IListener,
                           public UIStoreProduct::IListener,
                           public UIStoreFreeAdsProduct::IListener,
                           public StoreManager::IStorePurchase {
public:
    ENGINE_OBJECT(UIStorePopup);

    bool IgnoreTransparentBack() const override { return true; }
    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    void OnExit() override;
    bool OnBackButton() override;

    // Called by the offer carousel, whose listener interface passes only the product id.
    void OnClickBuy(const std::string& productId) override;
    void OnClickBuy(const UIStoreProduct& item, const std::string& productId) override;
    void OnClickWatchAds(ITEMTYPE itemType, int amount) override;
    void OnPurchase(const StoreProductInfo& productInfo) override;
    // Needs no work here, because InitNoAdsProduct asks StoreManager about the pass at each build.
    void OnUpdateNoAdsState(bool /*noAds*/) override {}

    Engine::Ref<Engine::ScrollView> ProductListScrollRect;
    Engine::Ref<Engine::UiRect> ProductListRoot;
    Engine::Ref<UILobbyHeart> UIHeart;
    Engine::Ref<UILobbyCoin> UICoin;
    Engine::AssetRef StoreOfferBannerContainerKey;
    Engine::AssetRef NoAdsProductKey;
    Engine::Ref<Engine::UiRect> CoinProductRoot;
    Engine::AssetRef FreeAdsCoinProductKey;
    Engine::AssetRef CoinProductKey;

private:
    // Adds to what is already there, so a rebuild has to call Clear first.
    void Init();
    void InitSpecialOfferBanner(const StoreProductList& storeProductInfos);
    void InitNoAdsProduct(const StoreProductList& storeProductInfos);
    void InitCoinProduct(const StoreProductList& storeProductInfos);
    void AddProduct(const Engine::AssetRef& templateKey, Engine::UiRect& parent, const StoreProductPtr& info);
    void RefreshFreeAdsCoinProduct();
    void Clear();
    void Buy(Network::CatetoryType logCategory, const std::string& productId);

    // Null while the popup is closed, and also while it is open if there is no offer to show.
    Engine::Ref<UIStoreOfferBannerContainer> _storeOfferBannerContainer;
    Engine::Ref<UIStoreFreeAdsProduct> _freeAdsCoinProduct;
    // Holds the no-ads item as well as the coin packs, since AddProduct makes both.
    std::vector<Engine::Ref<UIStoreProduct>> _storeProductList;
};
