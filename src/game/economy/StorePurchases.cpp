// StoreManager's way from a payment to the goods.
#include "game/data/user/ClientInfoManager.h"
#include "game/economy/AppsFlyerPlugin.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/StoreManager.h"
#include "game/network/VantelServiceManager.h"
#include "game/ui/UIPopupHelper.h"
#include "kit/purchases/IAPManager.h"
#include "kit/ui/IndicatorManager.h"

#include <algorithm>
#include <limits>

using Engine::Task;
using Mox::IAP::IAPManager;
using Mox::IAP::Product;
using Mox::IAP::PurchaseFailure;
using Mox::IAP::PurchaseFailureReason;
using Network::ActionInfo;
using Network::ActionInfoType;
using Network::ActionType;

namespace {

constexpr float RestoreBlockSec = 30;

// The store holds at most one unconfirmed payment for a product, so its latest transaction is all there is to note.
std::string GrantedTransactionKey(const Product& product) {
    return "StoreManager_granted_" + product.Definition.Id;
}

// A non-consumable keeps its receipt for as long as it is owned, so it counts only while pending.
// A consumable that still has a receipt has not been confirmed yet.
bool IsUnconfirmed(const Product& product) {
    return product.HasReceipt() && (product.IsPending || product.Definition.Type == Mox::IAP::ProductType::Consumable);
}

void SendPurchaseLog(ActionType action, const ActionInfo& info) {
    Network::VantelServiceManager::Instance()->SendActionLog(Network::CatetoryType::PURCHASE, action, info);
}

}

// Adds up payouts of the same item: 100 coins and 50 coins become one entry of 150. The no-ads
// pass lands under NONE, as it has no item type.
StoreManager::RewardSum StoreManager::GetSubProductSum(const std::vector<StoreSubProductInfo>& subProductInfo) {
    using Limits = std::numeric_limits<int>;
    RewardSum sum;
    for (const StoreSubProductInfo& subProduct : subProductInfo) {
        int& total = sum[subProduct.GetItemType()];
        // The addition is done in 64 bits and then clamped, so a total of 2147483647 plus 1 stays
        // at 2147483647 and does not overflow.
        total = static_cast<int>(
            std::clamp<std::int64_t>(std::int64_t{total} + subProduct.Amount(), Limits::min(), Limits::max()));
    }
    return sum;
}

// The result arrives later, in one of the two callbacks. The popup layer is captured by value,
// since this call has returned by then.
void StoreManager::Purchase(const std::string& productId, eUILayer rewardCollectPopuplayer) {
    if (!Network::VantelServiceManager::IsOnline()) {
        UIPopupHelper::ShowOfflineMessage();
        return;
    }
    IAPManager::Instance()->OnPurchase(
        productId, [=, this](const Product& product) { OnPurchaseComplete(product, rewardCollectPopuplayer); },
        [this](const Product& product, const PurchaseFailure& failure) { OnPurchaseFailed(product, failure); });
}

void StoreManager::OnPurchaseComplete(const Product& product, eUILayer rewardCollectPopuplayer) {
    SendPurchaseLog(ActionType::COMPLETE, ActionInfo().Add(ActionInfoType::receipt, product.TransactionId));
    // Rebuilt before the grant, so that the list already counts the receipt of a pass that was
    // just bought, and the popup gets the current record.
    InitProductList();
    if (const StoreProductPtr info = GrantAndConfirm(product))
        OpenRewardCollectPopup(info, rewardCollectPopuplayer);
}

// Called for new and for restored payments alike. A transaction whose id is already noted skips
// the grant and is only saved and confirmed again, which covers a run that stopped, or a save that
// failed, between the two. Null therefore means either that it was granted before or that the
// product is not listed.
StoreProductPtr StoreManager::GrantAndConfirm(const Product& product) {
    StoreProductPtr granted;
    const std::string noteKey = GrantedTransactionKey(product);
    Engine::Preferences& saved = ObsPrefsStore::Store();

    if (!saved.HasKey(noteKey) || saved.Get<std::string>(noteKey) != product.TransactionId) {
        const auto listed = std::ranges::find(_productList, product.Definition.Id, &StoreProductInfo::ProductId);
        if (listed == _productList.end()) {
            Engine::Log::Error("The paid product {} is not listed, and stays pending", product.Definition.Id);
            // Leaves before the confirmation, so the payment stays with the store and a later
            // RestorePurchase can try again.
            return nullptr;
        }
        granted = *listed;

        Plugins::AppsFlyerPlugin::Instance()->PurchaseComplete(product);
        if (granted->IncludeNoAds())
            SetNoAds(true);
        // One sum goes to both the wallet and the inventory below.
        const RewardSum sum = GetSubProductSum(granted->SubProductInfoList);
        CurrencyManager::Instance().Apply(sum, false);
        ClientInfoManager::Instance().InventoryInfo().Apply(sum);
        // Noted after the goods are applied and before Save, so that one save covers both. If the
        // note were saved on its own and the game stopped, the next run would skip the grant and
        // confirm a payment without goods.
        saved.Set(noteKey, product.TransactionId);
    }

    // While the goods are only in memory, the store's record is the player's one proof.
    if (saved.Save())
        IAPManager::Instance()->ConfirmPendingPurchase(product);
    // Returned even when the save failed: the goods are in memory by now, and a further call in
    // this run finds the note and only retries the save.
    return granted;
}

void StoreManager::OpenRewardCollectPopup(StoreProductPtr purchasedProductinfo, eUILayer rewardCollectPopuplayer) {
    // The shared pointer is held by the callback, so the record survives any rebuild of the list
    // while the popup is open.
    const auto onClose = [this, purchasedProductinfo] {
        CurrencyManager::Instance().AnnounceToObservers();
        AnnounceToObservers(*purchasedProductinfo);
    };
    UIPopupHelper::OpenRewardCollect(purchasedProductinfo->SubProductInfoList, onClose, rewardCollectPopuplayer);
}

void StoreManager::OnPurchaseFailed(const Product& product, const PurchaseFailure& failureDescription) {
    const std::string reason = Engine::EnumText(failureDescription.Reason);
    SendPurchaseLog(
        ActionType::FAIL,
        ActionInfo().Add(ActionInfoType::receipt, product.TransactionId).Add(ActionInfoType::reason, reason));

    switch (failureDescription.Reason) {
    case PurchaseFailureReason::ExistingPurchasePending:
        // The store still holds an earlier payment for the product, so its goods are granted now
        // and no error is shown. Forget lets the restore go on without being awaited.
        RestorePurchase(true).Forget();
        break;
    case PurchaseFailureReason::DuplicateTransaction:
        IAPManager::Instance()->ConfirmPendingPurchase(product);
        break;
    case PurchaseFailureReason::UserCancelled:
        UIPopupHelper::ShowToastMessage("store_purchase_usercancelled");
        break;
    default:
        UIPopupHelper::GetMessageBox_Ok()
            ->SetTitleLocalizeKey("error_popup_title")
            .SetMessageLocalizeKey("store_purchase_failed", reason)
            .SetOkButtonLocalizeKey("error_popup_button");
    }
}

Task<bool> StoreManager::RestorePurchase(bool useDisabler) {
    // Works on its own copy, filtered in place, and leaves the kit's list alone.
    std::vector<Product> unconfirmed = IAPManager::Instance()->GetAllProducts();
    std::erase_if(unconfirmed, std::not_fn(IsUnconfirmed));
    if (unconfirmed.empty())
        co_return false;

    if (useDisabler)
        AddDisabler(RestoreBlockSec);
    for (const Product& product : unconfirmed) {
        // An unavailable product is passed over and stays unconfirmed, yet the result is still
        // true.
        if (product.AvailableToPurchase)
            OnRestoreComplete(product);
    }
    RemoveDisabler();
    co_return true;
}

Task<> StoreManager::ProcessRestorePurchase(bool userDisabler) {
    co_await RestorePurchase(userDisabler);
    // Comes after the restore, so that a pass granted a moment ago is in the list before the flag
    // is compared with it.
    UpdateNoAdsState(false);
}

void StoreManager::OnRestoreComplete(const Product& product) {
    // A list that does not know the pass as owned would take it away again.
    if (product.Definition.Type == Mox::IAP::ProductType::NonConsumable)
        InitProductList();

    const StoreProductPtr info = GrantAndConfirm(product);
    // Nothing new was granted, so there is no change to announce.
    if (!info)
        return;
    // No popup opens on this path, so the announcements that a purchase holds back until closing
    // are made at once.
    CurrencyManager::Instance().AnnounceToObservers();
    if (info->IncludeNoAds())
        AnnounceNoAdsState(true);
}

void StoreManager::AddDisabler(float expireTime) {
    _touchDisabler = IndicatorManager::Add(IndicatorOption::Default, expireTime, "AddDisabler");
}

// Does nothing when no disabler was added, so RestorePurchase can call it either way. The exchange
// empties the member first, and a second call finds nothing to remove.
void StoreManager::RemoveDisabler() {
    if (_touchDisabler)
        IndicatorManager::Remove(std::exchange(_touchDisabler, nullptr));
}
