/*
 * Offers the ways on from a failed stage: pay coins, watch an ad, or take the result. While
 * _isChoosing is true an answer is accepted; taking one clears it, so that a second tap during an
 * ad or the closing does nothing. Both paid ways end in CloseAndContinue, which tells the listener
 * once the popup has closed. A failed ad opens the choice again.
 */
#include "game/play/hud/popups/UIFailedPopUp.h"

#include "engine/core/Describe.h"
#include "engine/ui/Label.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/economy/AdvertisementManager.h"
#include "game/economy/StoreManager.h"
#include "game/network/VantelServiceManager.h"
#include "game/play/GameCache.h"
#include "game/ui/UICoinPrice.h"
#include "game/ui/UIPopupHelper.h"
#include "kit/common/DebugLog.h"
#include "kit/common/EngineExtension.h"
#include "kit/ui/IndicatorManager.h"

using namespace Network;

namespace Game::inline UI {
namespace {

void SendLog(CatetoryType category, ActionType action, const ActionInfo& info = {}) {
    VantelServiceManager::Instance()->SendActionLog(category, action, info);
}

}

ENGINE_DESCRIBE(Game::UIFailedPopUp, UIBasePopup) {
    ENGINE_FIELDS(CoinText, ReqCoin, ContinueCoinButton, ContinueAdsButton, OkButton, CloseButton);
    ENGINE_METHODS(OnClickButton, OnClickContinueCoin, OnClickContinueAds);
}

void UIFailedPopUp::OnEnter() {
    UIBasePopup::OnEnter();
    const auto data = GetParam<OpenData>(Mox::UI::OpenDataKey);
    _listener = data.Listener;
    _stage = GameCache::Current().StageData;
    _isChoosing = true;

    ShowCoins();
    ReqCoin->Init(ITEMTYPE::COIN, _stage->ContinueCoin, false);
    // After Init, so that the label ends with this text whatever Init wrote there.
    if (ReqCoin->AmountText)
        UICoinPrice::Show(*ReqCoin->AmountText, _stage->ContinueCoin);
    // A stage with a price of 0 or less offers no continue for coins.
    ContinueCoinButton->Interactable = _stage->ContinueCoin > 0;
    ContinueAdsButton->Interactable = true;
    // With HasContinue set, the OK button stands alone; otherwise these three show and it is
    // hidden.
    for (const auto& button : {ContinueCoinButton, ContinueAdsButton, CloseButton})
        EngineExtension::SetActive(button, !data.HasContinue);
    EngineExtension::SetActive(OkButton, data.HasContinue);

    // Paired with the removal in OnExit; in between, a purchase in the store refreshes the coins
    // shown here.
    CurrencyManager::Instance().AddCurrencyChangedListener(*this);
}

void UIFailedPopUp::OnExit() {
    UIBasePopup::OnExit();
    CurrencyManager::Instance().RemoveCurrencyChangedListener(*this);
}

void UIFailedPopUp::OnChanged(int, int) {
    ShowCoins();
}

void UIFailedPopUp::ShowCoins() {
    if (CoinText)
        CoinText->SetText(ClientInfoManager::Instance().CurrencyInfo().GetCoinDisplayString());
}

void UIFailedPopUp::OnClickButton() {
    if (std::exchange(_isChoosing, false))
        _listener->OnClickButton(*this);
}

void UIFailedPopUp::OnClickContinueCoin() {
    if (!_isChoosing)
        return;
    const int price = _stage->ContinueCoin;
    // Logged before the balance is checked, so a try without enough coins counts as well.
    SendLog(CatetoryType::CONTINUE, ActionType::BUY,
            ActionInfo().Add(ActionInfoType::price, price).Add(ActionInfoType::stage, _stage->Index));

    // With a price of 900, a balance of 500 fails and opens the store, while exactly 900 passes.
    // Failing leaves _isChoosing true, so the player can buy coins and try again.
    if (ClientInfoManager::Instance().CurrencyInfo().Coin() < price) {
        SendLog(CatetoryType::CONTINUE, ActionType::FAIL,
                ActionInfo().Add(ActionInfoType::reason, InGameContinueErrorType::NotEnoughCoin));
        StoreManager::Instance().OpenStorePopup(Mox::UI::eUILayer::SYSTEM).Forget();
        return;
    }
    // Cleared before the coins are taken, so one opening cannot charge twice.
    _isChoosing = false;
    CurrencyManager::Instance().ApplyCurrency(0, -price, 0, true);
    SendLog(CatetoryType::CONTINUE, ActionType::COMPLETE);
    CloseAndContinue();
}

void UIFailedPopUp::OnClickContinueAds() {
    if (!std::exchange(_isChoosing, false))
        return;
    SendLog(CatetoryType::CONTINUE, ActionType::ADS, ActionInfo().Add(ActionInfoType::stage, _stage->Index));
    SendLog(CatetoryType::CONTINUE_ADS, ActionType::START);
    // The popup may be gone when the ad ends. The log goes out either way, but the popup is called
    // only if it still exists.
    WatchAdsAsync([popup = Engine::Ref(*this)](bool success) {
        SendLog(CatetoryType::CONTINUE_ADS, success ? ActionType::END : ActionType::FAIL);
        if (popup)
            popup->OnAdEnded(success);
    }).Forget();
}

// Taking onComplete by value keeps it alive in the coroutine across the wait. After the wait no
// member is touched, because the popup may no longer exist.
Engine::Task<> UIFailedPopUp::WatchAdsAsync(std::function<void(bool)> onComplete) {
    if (!VantelServiceManager::IsOnline()) {
        UIPopupHelper::ShowOfflineMessage();
        onComplete(false);
        co_return;
    }
    // Lives to the end of the coroutine, so it spans the ad and the call to onComplete.
    const IndicatorBlock block(IndicatorOption::Clean, "INGAME_CONTINUE");
    const auto result = co_await AdvertisementManager::Instance().ShowAd(ADS_TYPE::INGAME_CONTINUE, false);
    const bool success = result == Mox::ADS::ResultCode::Success;
    DebugLog::LogFormat("[{0}] WatchAdsAsync isSuccess = {1}", "UIFailedPopUp", success);
    onComplete(success);
}

void UIFailedPopUp::OnAdEnded(bool success) {
    if (success)
        return CloseAndContinue();
    _isChoosing = true;
    // One ad try per opening: after a failure, being offline included, coins and closing remain.
    if (ContinueAdsButton)
        ContinueAdsButton->Interactable = false;
}

void UIFailedPopUp::CloseAndContinue() {
    // The listener is called from the callback of Remove, so it can go on with the play without
    // this popup in the way.
    Remove([this] {
        if (_listener)
            _listener->OnClickContinue(*this);
    });
}

}
