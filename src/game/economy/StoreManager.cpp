/*
 * Keeps the product list and the saved no-ads flag in step with what the purchase kit reports, and
 * runs the store popup and the free coins for an ad. Initialisation is driven by callbacks:
 * InitInternal starts it, the callbacks move _currentInitState, and coroutines wait on that state.
 * Ownership of the pass is read from _productList, so the list has to be rebuilt before the flag
 * is compared. Listeners hear of changes through TellObservers.
 */
#include "game/economy/StoreManager.h"

#include "engine/async/Wait.h"
#include "game/data/TimeManager.h"
#include "game/data/settings/OutgamePrefabPath.h"
#include "game/data/tables/TableDataManager.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/economy/AdvertisementManager.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/store/UIStorePopup.h"
#include "game/network/VantelServiceManager.h"
#include "game/ui/UIPopupHelper.h"
#include "kit/purchases/IAPManager.h"
#include "kit/ui/IndicatorManager.h"
#include "kit/ui/UIManager.h"

#include <algorithm>

using Engine::Task;
using Mox::IAP::IAPManager;

namespace {

constexpr float OpenTimeoutSec = 10;

void SendFreeAdsLog(Network::ActionType action, const Network::ActionInfo& info = {}) {
    Network::VantelServiceManager::Instance()->SendActionLog(Network::CatetoryType::STORE_ADS, action, info);
}

}

Task<> StoreManager::InitAsync(float timeout) {
    InitInternal();
    if (!co_await Engine::WaitUntil([this] { return _currentInitState != InitState::Processing; }, timeout))
        _currentInitState = InitState::Failed;
}

void StoreManager::InitInternal() {
    // Set before the kit is called, so that an answer given during the call itself is not
    // overwritten.
    _currentInitState = InitState::Processing;
    IAPManager::Instance()->InitIAP(
        true, {}, [this](auto&) { OnInitialized(); }, [this](auto, const auto&) { OnInitializeFailed(); });
}

void StoreManager::OnInitialized() {
    // The order matters: UpdateNoAdsState reads the new list, and Success comes last because it
    // releases those who wait in InitAsync and OpenStorePopup.
    InitProductList();
    UpdateNoAdsState(false);
    _currentInitState = InitState::Success;
}

void StoreManager::InitProductList() {
    _productList.clear();
    for (const Mox::IAP::Product& product : IAPManager::Instance()->GetAllProducts()) {
        // A product without payouts has nothing to grant. Left out here, it is neither shown nor
        // found by GrantAndConfirm.
        if (product.Definition.Payouts.empty())
            continue;
        const auto info = std::make_shared<StoreProductInfo>();
        info->Set(product);
        _productList.push_back(info);
    }
}

StoreProductList StoreManager::GetStoreProductInfos(StoreProductType targetProductType) const {
    StoreProductList found;
    std::ranges::copy_if(_productList, std::back_inserter(found), [&](const StoreProductPtr& info) {
        return info->ProductType == targetProductType && info->CanPurchase;
    });
    return found;
}

Task<> StoreManager::OpenStorePopup(eUILayer layer) {
    {
        const IndicatorBlock block("OpenStorePopup");
        // Lets an initialisation already under way finish, since InitAsync would start another on
        // top of it.
        co_await Engine::WaitUntil([this] { return _currentInitState != InitState::Processing; });
        // Runs even after an earlier success, so that the popup opens on a freshly built list.
        co_await InitAsync(OpenTimeoutSec);
        // Payments left over from before are granted ahead of the popup, which then opens on the
        // settled state.
        co_await ProcessRestorePurchase(false);
    }

    if (!IsInitialized())
        UIPopupHelper::ShowToastMessage("store_init_failed");
    else if (!_uiStorePopup || !_uiStorePopup->GetNode().IsActive())
        _uiStorePopup =
            Mox::UI::UIManager::Instance()->Add<UIStorePopup>(OutgamePrefabPath::Instance()->Store.UIStorePopup, layer);
}

Task<> StoreManager::GetFreeAdsProduct(std::function<void()> onComplete, eUILayer rewardCollectPopuplayer) {
    using Network::ActionType;

    if (!Network::VantelServiceManager::IsOnline()) {
        UIPopupHelper::ShowOfflineMessage();
        co_return;
    }
    SendFreeAdsLog(ActionType::START);
    // Any outcome but Success ends here, with no coins given and no cooldown started.
    if (co_await AdvertisementManager::Instance().ShowAd(ADS_TYPE::STORE_GETFREECOIN, false) !=
        Mox::ADS::ResultCode::Success) {
        SendFreeAdsLog(ActionType::FAIL);
        co_return;
    }
    SendFreeAdsLog(ActionType::END);

    const int cooltime =
        TableDataManager::Instance().ConstantDataTable->GetInt(ConstantKey::Free_Ads_Cooltime_Second, 0);
    // The cooldown starts when the ad has ended, not when the popup closes. With 3600 seconds, an
    // ad that ends at 14:00 local time sets 15:00; without the constant, the time set is the
    // present moment.
    ClientInfoManager::Instance().UserInfo().SetNextFreeAdsProductReceiveTime(
        TimeManager::Instance().GetCurrentLocalTime() + Engine::TimeSpan::FromSeconds(cooltime));

    const ItemInfo reward = GetFreeAdsReward();
    CurrencyManager::Instance().Apply({{reward.Type, reward.Amount}}, false);
    SendFreeAdsLog(ActionType::REWARD,
                   Network::ActionInfo().Add(Network::ActionInfoType::acquired_res1, reward.Amount));

    // The coins are already applied at this point, and the currency's observers are told only on
    // closing. The callback is captured by copy because the popup can outlast this coroutine.
    const auto onClose = [onComplete] {
        CurrencyManager::Instance().AnnounceToObservers();
        if (onComplete)
            onComplete();
    };
    UIPopupHelper::OpenRewardCollect(reward.Amount, 0, onClose, rewardCollectPopuplayer);
}

ItemInfo StoreManager::GetFreeAdsReward() {
    const auto& constants = TableDataManager::Instance().ConstantDataTable;
    return {constants->GetEnum(ConstantKey::Free_Ads_Reward_ItemType, ITEMTYPE::COIN),
            constants->GetInt(ConstantKey::Free_Ads_Reward_Amount, 0)};
}

// CanPurchase is false only for a non-consumable with a receipt, so a listed pass that cannot be
// bought is one that is owned. An empty list gives false.
bool StoreManager::AlreadyPurchaseNoAds() const {
    return std::ranges::any_of(_productList,
                               [](const StoreProductPtr& info) { return info->IncludeNoAds() && !info->CanPurchase; });
}

void StoreManager::UpdateNoAdsState(bool announce) {
    const bool noAds = AlreadyPurchaseNoAds();
    // Without the kit's answer the list may be empty, which would read as a pass not owned and
    // clear the saved flag. An unchanged flag needs neither a write nor an announcement.
    if (!IAPManager::Instance()->IsInitialized() || noAds == ClientInfoManager::Instance().UserInfo().NoAds())
        return;
    SetNoAds(noAds);
    if (announce)
        AnnounceNoAdsState(noAds);
}

void StoreManager::SetNoAds(bool noAds) {
    ClientInfoManager::Instance().UserInfo().SetNoAds(noAds);
    // Only the lobby listens for the pass, which can also be bought in a play.
    if (noAds)
        AdvertisementManager::Instance().HideAd(ADS_TYPE::DEFAULT_BANNER);
}

// Adding a listener twice has no effect, so it is told once per event and one removal is enough.
void StoreManager::AddStorePurchaseListener(Engine::Ref<IStorePurchase> listener) {
    if (std::ranges::count(_onPurchaseObservers, listener) == 0)
        _onPurchaseObservers.push_back(listener);
}

void StoreManager::RemoveStorePurchaseListener(Engine::Ref<IStorePurchase> listener) {
    std::erase(_onPurchaseObservers, listener);
}

void StoreManager::AnnounceToObservers(const StoreProductInfo& productInfo) {
    TellObservers([&](IStorePurchase& observer) { observer.OnPurchase(productInfo); });
}

void StoreManager::AnnounceNoAdsState(bool noAds) {
    TellObservers([&](IStorePurchase& observer) { observer.OnUpdateNoAdsState(noAds); });
}

// Drops listeners that no longer exist, then walks a copy, because a listener may add or remove
// others while it is told. The second look at the real list skips one that an earlier listener has
// just removed; one added during the round waits for the next event.
void StoreManager::TellObservers(const std::function<void(IStorePurchase&)>& tell) {
    std::erase(_onPurchaseObservers, nullptr);
    for (const auto& observer : std::vector(_onPurchaseObservers)) {
        if (observer && std::ranges::count(_onPurchaseObservers, observer) > 0)
            Engine::Guarded([&] { tell(*observer); });
    }
}
