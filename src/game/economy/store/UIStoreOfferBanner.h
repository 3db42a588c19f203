#pragma once

#include "game/economy/StoreProductInfo.h"
#include "game/ui/UIBaseItemIcon.h"

#include <limits>

// One reward slot of an offer.
class UIStoreOfferBannerItem final : public UIBaseItemIcon {
public:
    ENGINE_OBJECT(UIStoreOfferBannerItem);

    void Set(ITEMTYPE itemType, int amount) { SetIcon(itemType, amount, true); }
};

// One page of the carousel: a package's rewards and price.
class UIStoreOfferBanner final : public Engine::UiComponent {
public:
    ENGINE_OBJECT(UIStoreOfferBanner);

    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnClickBuy(const std::string& productId) = 0;
    };

    void Init(Engine::Ref<IListener> listener, StoreProductPtr productInfo);
    // Leaves the price as it is.
    void Refresh(StoreProductPtr productInfo);

    std::string ProductId() const { return _productInfo ? _productInfo->ProductId : ""; }
    int BannerOrder() const { return _productInfo ? _productInfo->BannerOrder : std::numeric_limits<int>::max(); }

    void OnClickImage() { OnClickBuyButton(); }
    void OnClickBuyButton();

    // Those beyond the product's payouts stay as the template has them.
    std::vector<Engine::Ref<UIStoreOfferBannerItem>> BannerItems;
    Engine::Ref<Engine::UiRect> Root;
    Engine::Ref<Engine::Label> PriceText;

private:
    void SetItems(const std::vector<StoreSubProductInfo>& itemList);

    StoreProductPtr _productInfo;
    Engine::Ref<IListener> _listener;
};
