/*
 * Fills the store popup from StoreManager's product list and sends the player's clicks back to it.
 * OnEnter registers for purchase news and calls Init, which builds the offer carousel, the no-ads
 * item and the coin items in that order; OnExit unregisters and clears them. A purchase goes
 * through Buy to StoreManager, and OnPurchase then rebuilds the whole content. Items that were not
 * created stay null or out of the list, so later calls test for them.
 */
#include "game/economy/store/UIStorePopup.h"

#include "engine/core/Describe.h"
#include "engine/ui/ScrollView.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/economy/store/Discard.h"
#include "game/lobby/UILobbyCoin.h"
#include "game/lobby/UILobbyHeart.h"
#include "game/network/VantelServiceManager.h"
#include "kit/assets/AssetService.h"

#include <algorithm>

using Network::ActionType;
using Network::CatetoryType;
using Network::VantelServiceManager;
using Ostrel::AssetService;

ENGINE_DESCRIBE(UIStorePopup, UIBasePopup) {
    ENGINE_FIELDS(ProductListScrollRect, ProductListRoot, UIHeart, UICoin, StoreOfferBannerContainerKey,
                  NoAdsProductKey, CoinProductRoot, FreeAdsCoinProductKey, CoinProductKey);
}

void UIStorePopup::OnEnter() {
    UIBasePopup::OnEnter();
    StoreManager::Instance().AddStorePurchaseListener(this);
    VantelServiceManager::Instance()->SendActionLog(CatetoryType::SHOP, ActionType::ENTER);
    UIHeart->OnEnter();
    UICoin->OnEnter(ClientInfoManager::Instance().CurrencyInfo().Coin());
    // Any leftover scrolling is stopped before the list goes back to its start, or it could carry
    // the list away again.
    ProductListScrollRect->StopMovement();
    ProductListRoot->SetAnchoredPosition({0, 0});
    Init();
}

void UIStorePopup::OnUpdate(float deltaTime) {
    if (_storeOfferBannerContainer)
        _storeOfferBannerContainer->OnUpdate(deltaTime);
    if (_freeAdsCoinProduct)
        _freeAdsCoinProduct->OnUpdate(deltaTime);
    UIHeart->UpdateHeartDesc();
}

void UIStorePopup::OnExit() {
    UIBasePopup::OnExit();
    StoreManager::Instance().RemoveStorePurchaseListener(this);
    VantelServiceManager::Instance()->SendActionLog(CatetoryType::SHOP, ActionType::EXIT);
    UIHeart->OnExit();
    UICoin->OnExit();
    // Init only adds items, so without this the next opening would show them twice.
    Clear();
}

bool UIStorePopup::OnBackButton() {
    Remove();
    return UIBasePopup::OnBackButton();
}

void UIStorePopup::Init() {
    const StoreProductList& products = StoreManager::Instance().ProductList();
    InitSpecialOfferBanner(products);
    InitNoAdsProduct(products);
    InitCoinProduct(products);
}

void UIStorePopup::InitSpecialOfferBanner(const StoreProductList& storeProductInfos) {
    // Works on a copy, because the list passed in belongs to StoreManager and the other Init
    // methods still need all of it.
    StoreProductList offers = storeProductInfos;
    std::erase_if(offers, [](const StoreProductPtr& info) {
        return info->ProductType != StoreProductType::Package || !info->CanPurchase;
    });
    // With nothing to offer no carousel is made, and _storeOfferBannerContainer stays null.
    if (offers.empty())
        return;

    _storeOfferBannerContainer = AssetService::Instantiate<UIStoreOfferBannerContainer>(StoreOfferBannerContainerKey,
                                                                                        &ProductListRoot->GetNode());
    if (_storeOfferBannerContainer) {
        // Init clears the carousel and makes its indicator, so it has to come before
        // SetProductList.
        _storeOfferBannerContainer->Init(this, ProductListScrollRect);
        _storeOfferBannerContainer->SetProductList(offers);
    }
}

void UIStorePopup::InitNoAdsProduct(const StoreProductList& storeProductInfos) {
    // Only the first no-ads product in the list is considered. It is left out if it cannot be
    // bought or if the player already has the pass.
    const auto pass = std::ranges::find(storeProductInfos, StoreProductType::NoAds, &StoreProductInfo::ProductType);
    if (pass != storeProductInfos.end() && (*pass)->CanPurchase && !StoreManager::Instance().AlreadyPurchaseNoAds())
        AddProduct(NoAdsProductKey, *ProductListRoot, *pass);
}

void UIStorePopup::InitCoinProduct(const StoreProductList& storeProductInfos) {
    Engine::Node& root = CoinProductRoot->GetNode();
    // This root outlives each rebuild while the offers and the pass are made anew, so it is moved
    // back behind its siblings every time.
    root.MoveToLast();

    // Created before the packs, so it comes ahead of them under the same root.
    _freeAdsCoinProduct = AssetService::Instantiate<UIStoreFreeAdsProduct>(FreeAdsCoinProductKey, &root);
    if (_freeAdsCoinProduct) {
        const ItemInfo reward = StoreManager::GetFreeAdsReward();
        _freeAdsCoinProduct->Init(this, reward.Type, reward.Amount);
    }
    for (const StoreProductPtr& info : storeProductInfos) {
        if (info->ProductType == StoreProductType::Normal)
            AddProduct(CoinProductKey, *CoinProductRoot, info);
    }
}

void UIStorePopup::AddProduct(const Engine::AssetRef& templateKey, Engine::UiRect& parent,
                              const StoreProductPtr& info) {
    if (const auto item = AssetService::Instantiate<UIStoreProduct>(templateKey, &parent.GetNode())) {
        item->Init(this, info);
        _storeProductList.push_back(item);
    }
}

void UIStorePopup::Clear() {
    // The members are emptied before anything is discarded, so no call that arrives meanwhile can
    // find an old item through them.
    for (const auto& item : std::exchange(_storeProductList, {}))
        Discard(item);
    Discard(std::exchange(_freeAdsCoinProduct, nullptr));
    Discard(std::exchange(_storeOfferBannerContainer, nullptr));
}

// Clicks from the offer carousel arrive here and are logged under SHOP; those from the single
// product items use the overload below and are logged under PURCHASE.
void UIStorePopup::OnClickBuy(const std::string& productId) {
    Buy(CatetoryType::SHOP, productId);
}

void UIStorePopup::OnClickBuy(const UIStoreProduct& /*item*/, const std::string& productId) {
    Buy(CatetoryType::PURCHASE, productId);
}

void UIStorePopup::Buy(CatetoryType logCategory, const std::string& productId) {
    // The log entry is sent before the purchase starts, so it records the click whatever the
    // outcome.
    VantelServiceManager::Instance()->SendActionLog(
        logCategory, ActionType::BUY, Network::ActionInfo().Add(Network::ActionInfoType::product_key, productId));
    StoreManager::Instance().Purchase(productId, Layer);
}

void UIStorePopup::OnPurchase(const StoreProductInfo& /*productInfo*/) {
    // Has to come before Init, or every item would appear twice. The carousel goes too, and with
    // it the page it remembered.
    Clear();
    Init();
}

void UIStorePopup::OnClickWatchAds(ITEMTYPE /*itemType*/, int /*amount*/) {
    // The popup may be gone by the time the callback runs, so it holds a Ref and tests it instead
    // of using this directly.
    const auto onComplete = [self = Engine::Ref(this)] {
        if (self)
            self->RefreshFreeAdsCoinProduct();
    };
    StoreManager::Instance().GetFreeAdsProduct(onComplete, Layer).Forget();
}

void UIStorePopup::RefreshFreeAdsCoinProduct() {
    // Looked up at the time of the call, since the popup may have been closed or rebuilt while the
    // ad was running.
    if (_freeAdsCoinProduct)
        _freeAdsCoinProduct->Refresh();
}
