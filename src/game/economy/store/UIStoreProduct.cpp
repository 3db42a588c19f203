/*
 * Fills two kinds of store entry and hands their taps to a listener, so that neither entry buys
 * anything or shows an ad itself. The purchase entry is filled once by Init. The free one changes
 * with the clock: Init and Refresh set its state, and OnUpdate polls until the wait is over. That
 * state is derived from _remainTime, so the time has to be recomputed before CheckCanCollect is
 * asked.
 */
#include "game/economy/store/UIStoreProduct.h"

#include "engine/core/Describe.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/TimeManager.h"
#include "game/data/localization/LocalizeExtension.h"
#include "game/data/user/ClientInfoManager.h"
#include "kit/common/EngineExtension.h"
#include "kit/common/Extension.h"

ENGINE_DESCRIBE(UIStoreProduct::CoinPile) {
    ENGINE_FIELDS(MinCoins, Picture);
}

ENGINE_DESCRIBE(UIStoreProduct, Engine::UiComponent) {
    ENGINE_FIELDS(CoinAmountText, PriceText, CoinImage, CoinPiles);
    ENGINE_METHODS(OnClickBuy);
}

ENGINE_DESCRIBE(UIStoreFreeAdsProduct, Engine::UiComponent) {
    ENGINE_FIELDS(AdsTextRoot, WatchAdsButton, RewardCoinText, RemainTimeText);
    ENGINE_METHODS(OnClickWatchAds);
}

void UIStoreProduct::Init(Engine::Ref<IListener> listener, StoreProductPtr storeProductInfo) {
    _listener = listener;
    _storeProductInfo = std::move(storeProductInfo);

    const int coins = _storeProductInfo->GetProductCurrencyAmount().Coin;
    if (CoinAmountText)
        CoinAmountText->SetText(Extension::ToCommaString(coins));
    if (PriceText)
        PriceText->SetText(_storeProductInfo->LocalizedPriceString);
    // Every pile that qualifies overwrites the one before, so CoinPiles must be in ascending order
    // of MinCoins. With minimums of 0, 500 and 2000, a pack of 800 coins sets the first picture,
    // then the second, and skips the third. If no pile qualifies, the image keeps what it had.
    for (const CoinPile& pile : CoinPiles) {
        if (CoinImage && coins >= pile.MinCoins)
            CoinImage->Sprite = pile.Picture;
    }
}

void UIStoreProduct::OnClickBuy() {
    if (_listener)
        _listener->OnClickBuy(*this, _storeProductInfo->ProductId);
}

void UIStoreFreeAdsProduct::Init(Engine::Ref<IListener> listener, ITEMTYPE itemType, int amount) {
    _listener = listener;
    _itemType = itemType;
    _amount = amount;
    SetCurrency(amount);
    Refresh();
}

void UIStoreFreeAdsProduct::Refresh() {
    UpdateRemainTime();
    _canCollect = CheckCanCollect();
    SetState(_canCollect);
}

void UIStoreFreeAdsProduct::OnUpdate(float /*deltaTime*/) {
    // Once the reward can be collected the polling stops, so after a reward only Init or Refresh
    // brings the countdown back.
    if (_canCollect)
        return;
    UpdateRemainTime();
    if (CheckCanCollect())
        Refresh();
}

void UIStoreFreeAdsProduct::OnClickWatchAds() {
    if (_listener)
        _listener->OnClickWatchAds(_itemType, _amount);
}

void UIStoreFreeAdsProduct::SetState(bool canCollect) {
    if (WatchAdsButton)
        WatchAdsButton->Interactable = canCollect;
    EngineExtension::SetActive(AdsTextRoot, canCollect);
    EngineExtension::SetActive(RemainTimeText, !canCollect);
}

void UIStoreFreeAdsProduct::SetCurrency(int amount) {
    if (RewardCoinText)
        RewardCoinText->SetText(Extension::ToCommaString(amount));
}

void UIStoreFreeAdsProduct::UpdateRemainTime() {
    // Positive while the player has to wait and negative once the moment has passed. Ten seconds
    // before it the result is 10 s and the button stays locked; at exactly zero it is still
    // locked, because CheckCanCollect asks for less than zero.
    _remainTime = ClientInfoManager::Instance().UserInfo().NextFreeAdsProductReceiveTime() -
                  TimeManager::Instance().GetCurrentLocalTime();
    SetRemainTimeText(Extension::ToDigitRemainTimeString(_remainTime));
}

void UIStoreFreeAdsProduct::SetRemainTimeText(const std::string& remainTime) {
    if (RemainTimeText)
        RemainTimeText->SetText(remainTime);
}
