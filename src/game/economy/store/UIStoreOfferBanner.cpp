/*
 * Fills one offer page from a shared product record and passes clicks on to the listener with the
 * product's id. Init sets the price and then goes through Refresh, which swaps the record and
 * redraws the reward slots.
 */
#include "game/economy/store/UIStoreOfferBanner.h"

#include "engine/core/Describe.h"
#include "engine/ui/Label.h"

ENGINE_DESCRIBE(UIStoreOfferBannerItem, UIBaseItemIcon) {}

ENGINE_DESCRIBE(UIStoreOfferBanner, Engine::UiComponent) {
    ENGINE_FIELDS(BannerItems, Root, PriceText);
    ENGINE_METHODS(OnClickImage, OnClickBuyButton);
}

void UIStoreOfferBanner::Init(Engine::Ref<IListener> listener, StoreProductPtr productInfo) {
    _listener = listener;
    if (PriceText)
        PriceText->SetText(productInfo->LocalizedPriceString);
    Refresh(std::move(productInfo));
}

void UIStoreOfferBanner::Refresh(StoreProductPtr productInfo) {
    _productInfo = std::move(productInfo);
    SetItems(_productInfo->SubProductInfoList);
}

void UIStoreOfferBanner::SetItems(const std::vector<StoreSubProductInfo>& itemList) {
    // Stops at the shorter of the two lists: with 3 slots and 5 payouts the first 3 are shown. An
    // unset slot is skipped together with its payout.
    for (std::size_t index = 0; index < std::min(BannerItems.size(), itemList.size()); ++index) {
        if (const auto slot = BannerItems[index]) {
            slot->GetNode().SetActive(true);
            slot->Set(itemList[index].GetItemType(), itemList[index].Amount());
        }
    }
}

void UIStoreOfferBanner::OnClickBuyButton() {
    if (_listener)
        _listener->OnClickBuy(ProductId());
}
