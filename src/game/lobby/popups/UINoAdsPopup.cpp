/*
 * Offers one no-ads product and passes a tap on to the store. The product and the reserve flag
 * come from the open data, and the flag decides whether funnel steps are logged at all.
 */
#include "game/lobby/popups/UINoAdsPopup.h"

#include "engine/core/Describe.h"
#include "engine/ui/Label.h"
#include "game/network/VantelServiceManager.h"

using Network::ActionType;

ENGINE_DESCRIBE(UINoAdsPopup, UIBasePopup) {
    ENGINE_FIELDS(PriceText);
    ENGINE_METHODS(OnClickBuy);
}

void UINoAdsPopup::OnEnter() {
    UIBasePopup::OnEnter();
    StoreManager::Instance().AddStorePurchaseListener(this);
    // Must run before the first funnel log, which reads the reserve flag set here.
    Init();
    SendFunnelLog(ActionType::FUNNEL_15);
}

void UINoAdsPopup::OnExit() {
    StoreManager::Instance().RemoveStorePurchaseListener(this);
    UIBasePopup::OnExit();
}

void UINoAdsPopup::Remove() {
    // A purchase also ends here, through OnPurchase, so this step is logged after a sale as well
    // as after a plain close.
    SendFunnelLog(ActionType::FUNNEL_16);
    UIBasePopup::Remove();
}

void UINoAdsPopup::OnClickBuy() {
    if (!_noAdsProductInfo)
        return;
    SendFunnelLog(ActionType::FUNNEL_17);
    StoreManager::Instance().Purchase(_noAdsProductInfo->ProductId, Mox::UI::eUILayer::BASE);
}

void UINoAdsPopup::Init() {
    const auto data = GetParam<OpenData>(Mox::UI::OpenDataKey);
    _noAdsProductInfo = data.NoAdsProducts.empty() ? nullptr : data.NoAdsProducts.front();
    // Without a product the flag stays as it was, false in a new popup.
    if (_noAdsProductInfo)
        _reserveOpen = data.ReserveOpen;
    PriceText->SetText(_noAdsProductInfo ? _noAdsProductInfo->LocalizedPriceString : "");
}

void UINoAdsPopup::SendFunnelLog(ActionType step) const {
    if (_reserveOpen)
        Network::VantelServiceManager::Instance()->SendFunnelLog(step);
}
