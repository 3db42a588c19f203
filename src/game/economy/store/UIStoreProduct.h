#pragma once

#include "engine/core/DateTime.h"
#include "engine/ui/UiComponent.h"
#include "game/economy/StoreProductInfo.h"

namespace Engine {
class Button;
class Image;
class Label;
class Sprite;
}

// The item of a coin pack or of the no-ads pass. A template may leave out any of the links.
class UIStoreProduct final : public Engine::UiComponent {
public:
    ENGINE_OBJECT(UIStoreProduct);

    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnClickBuy(const UIStoreProduct& item, const std::string& productId) = 0;
    };

    struct CoinPile {
        ENGINE_RECORD(CoinPile);

        int MinCoins = 0;
        std::shared_ptr<Engine::Sprite> Picture;
    };

    void Init(Engine::Ref<IListener> listener, StoreProductPtr storeProductInfo);
    void OnClickBuy();

    Engine::Ref<Engine::Label> CoinAmountText;
    Engine::Ref<Engine::Label> PriceText;
    // Shows the last pile that the pack is large enough for.
    Engine::Ref<Engine::Image> CoinImage;
    std::vector<CoinPile> CoinPiles;

private:
    Engine::Ref<IListener> _listener;
    StoreProductPtr _storeProductInfo;
};

// Free coins for an ad, and the countdown to the next time.
class UIStoreFreeAdsProduct final : public Engine::UiComponent {
public:
    ENGINE_OBJECT(UIStoreFreeAdsProduct);

    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnClickWatchAds(ITEMTYPE itemType, int amount) = 0;
    };

    void Init(Engine::Ref<IListener> listener, ITEMTYPE itemType, int amount);
    void Refresh();
    void OnUpdate(float deltaTime);
    void OnClickWatchAds();

    Engine::Ref<Engine::Node> AdsTextRoot;
    Engine::Ref<Engine::Button> WatchAdsButton;
    Engine::Ref<Engine::Label> RewardCoinText;
    Engine::Ref<Engine::Label> RemainTimeText;

private:
    void SetState(bool canCollect);
    void SetCurrency(int amount);
    void UpdateRemainTime();
    void SetRemainTimeText(const std::string& remainTime);
    bool CheckCanCollect() const { return _remainTime < Engine::TimeSpan(); }

    Engine::Ref<IListener> _listener;
    bool _canCollect = false;
    Engine::TimeSpan _remainTime;
    ITEMTYPE _itemType{};
    int _amount = 0;
};
