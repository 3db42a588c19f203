/*
 * Sells the item named in the open data and hands the listener one answer, used or declined.
 * Buying with coins, finishing or failing an ad, being offline and the back button all end in
 * OnClickContinue, which moves _step to Answered. The handlers act only while _step is Choosing,
 * so a second tap does nothing. The popup does not close itself: the listener gets a callback for
 * that. Between OnEnter and OnExit it listens for currency changes to keep the coin label current.
 */
#include "game/play/hud/popups/UIPurchaseItemInGamePopUp.h"

#include "engine/core/Describe.h"
#include "game/data/localization/LocalizeExtension.h"
#include "game/data/tables/TableDataManager.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/economy/AdvertisementManager.h"
#include "game/economy/StoreManager.h"
#include "game/network/VantelServiceManager.h"
#include "game/ui/UIBaseItemIcon.h"
#include "game/ui/UICoinPrice.h"
#include "game/ui/UIPopupHelper.h"
#include "kit/assets/AssetService.h"
#include "kit/common/DebugLog.h"
#include "kit/common/EngineExtension.h"
#include "kit/ui/IndicatorManager.h"

using namespace Network;

namespace Game::inline UI {
namespace {

void SetText(const Engine::Ref<Engine::Label>& label, std::string_view text) {
    if (label)
        label->SetText(text);
}

// Logs a step of the ad offer: START before the ad, then END or FAIL. No payment type goes with
// it, because the item is not granted yet.
void SendAdLog(int stageIndex, const ItemDataTableRecord& item, ActionType action) {
    VantelServiceManager::Instance()->SendItemActionLog(stageIndex, item.Type, true, action, ItemUseType::None);
}

// Puts the item in the inventory, then logs how it was paid for. It works from its arguments
// alone, so the ad path needs no popup fields for it.
void Grant(int stageIndex, const ItemDataTableRecord& item, ItemUseType paidWith) {
    ClientInfoManager::Instance().InventoryInfo().Apply(item.Id, 1);
    VantelServiceManager::Instance()->SendItemActionLog(stageIndex, item.Type, false, ActionType::START, paidWith);
}

}

ENGINE_DESCRIBE(Game::UIPurchaseItemInGamePopUp, UIBasePopup) {
    ENGINE_FIELDS(CurrentCoinText, ItemIconRoot, ItemNameText, ItemDescText, ItemPriceText);
    ENGINE_METHODS(OnClickBuyGold, OnClickWatchAds, OnBackButton);
}

void UIPurchaseItemInGamePopUp::OnEnter() {
    UIBasePopup::OnEnter();
    _openData = GetParam<OpenData>(Mox::UI::OpenDataKey);
    // The row may be missing. Then the item widgets stay as they are and both purchase handlers
    // return early, but the back button still answers.
    _itemData = TableDataManager::Instance().ItemDataTable->GetValue(_openData.ItemId);
    _step = Step::Choosing;

    CurrencyManager::Instance().AddCurrencyChangedListener(*this);
    if (_itemData)
        ShowItem();
    ShowCoins();
}

void UIPurchaseItemInGamePopUp::OnExit() {
    UIBasePopup::OnExit();
    CurrencyManager::Instance().RemoveCurrencyChangedListener(*this);
}

void UIPurchaseItemInGamePopUp::ShowItem() {
    SetText(ItemNameText, Extension::GetItemName(_itemData->Id));
    SetText(ItemDescText, Extension::GetItemDesc(_itemData->Id));
    if (ItemPriceText)
        UICoinPrice::Show(*ItemPriceText, _itemData->PriceAmount);
    if (!ItemIconRoot)
        return;
    // Clears the icon of an earlier opening, which would otherwise stay beside the new one.
    EngineExtension::DestoryChild(ItemIconRoot);
    const Engine::AssetRef& iconKey = OutgamePrefabPath::Instance()->UIItemIcon;
    if (const auto icon = Ostrel::AssetService::Instantiate<UICommonItemIcon>(iconKey, ItemIconRoot.Get()))
        icon->Init(_itemData->Type, 1, false);
}

void UIPurchaseItemInGamePopUp::ShowCoins() {
    SetText(CurrentCoinText, ClientInfoManager::Instance().CurrencyInfo().GetCoinDisplayString());
}

void UIPurchaseItemInGamePopUp::OnChanged(int, int) {
    ShowCoins();
}

bool UIPurchaseItemInGamePopUp::OnBackButton() {
    // Leaving counts as declining. During an ad or after an answer nothing is sent.
    if (_step == Step::Choosing)
        OnClickContinue(false, nullptr);
    return false;
}

// Items always cost coins, whatever their row's price type.
void UIPurchaseItemInGamePopUp::OnClickBuyGold() {
    if (_step != Step::Choosing || !_itemData)
        return;
    // A balance equal to the price is enough: with a price of 100, 99 coins open the store and 100
    // buy. _step stays Choosing on the store path, so the player can try again.
    if (ClientInfoManager::Instance().CurrencyInfo().Coin() < _itemData->PriceAmount) {
        StoreManager::Instance().OpenStorePopup(Mox::UI::eUILayer::SYSTEM).Forget();
        return;
    }
    CurrencyManager::Instance().ApplyCurrency(0, -_itemData->PriceAmount, 0, true);
    Grant(_openData.StageIndex, *_itemData, ItemUseType::Coin);
    OnClickContinue(true, _itemData);
}

void UIPurchaseItemInGamePopUp::OnClickWatchAds() {
    if (_step == Step::Choosing && _itemData)
        WatchAdsAsync(_openData.StageIndex, _itemData).Forget();
}

// The item is granted even if the popup has gone by the end of the ad.
Engine::Task<> UIPurchaseItemInGamePopUp::WatchAdsAsync(int stageIndex, Row<ItemDataTableRecord> item) {
    // Checked before START is logged, so an offline try leaves no ad log.
    if (!VantelServiceManager::IsOnline()) {
        OnClickContinue(false, nullptr);
        UIPopupHelper::ShowOfflineMessage();
        co_return;
    }
    // Set before the wait, so the handlers refuse taps until the ad has an outcome.
    _step = Step::WatchingAd;
    SendAdLog(stageIndex, *item, ActionType::START);
    {
        // Lives until the brace closes, so it covers the wait for the ad and ends before the
        // grant.
        const IndicatorBlock block(IndicatorOption::Clean, "INGAME_GETITEM");
        const auto result = co_await AdvertisementManager::Instance().ShowAd(ADS_TYPE::INGAME_GETITEM, false);
        if (result != Mox::ADS::ResultCode::Success) {
            SendAdLog(stageIndex, *item, ActionType::FAIL);
            OnClickContinue(false, nullptr);
            co_return;
        }
    }
    SendAdLog(stageIndex, *item, ActionType::END);
    DebugLog::Log("[UIPurchaseItemInGamePopUp] WatchAdsAsync Success");
    Grant(stageIndex, *item, ItemUseType::ADS);
    OnClickContinue(true, item);
}

void UIPurchaseItemInGamePopUp::OnClickContinue(bool useItem, Row<ItemDataTableRecord> itemData) {
    // Set before the listener is called, so a tap that arrives from inside that call cannot answer
    // again.
    _step = Step::Answered;
    if (!_openData.Listener)
        return;
    // The callback holds its own Ref to the popup and tests it, since the listener may run it
    // after this method has returned.
    _openData.Listener->OnClickContinue(useItem, std::move(itemData),
                                        [popup = Engine::Ref(*this)](std::function<void()> onClosed) {
                                            if (popup)
                                                popup->Remove(std::move(onClosed));
                                        });
}

}
