#pragma once

#include "engine/async/Task.h"
#include "engine/core/OrderedMap.h"
#include "game/economy/StoreProductInfo.h"
#include "kit/common/Singleton.h"
#include "kit/purchases/PlatformStore.h"
#include "kit/ui/UILayer.h"

class TouchDisabler;
class UIStorePopup;

// The game's store: its products, the way from a tap to the goods, and the free coins for an ad.
//
// Each payment is granted exactly once, wherever the game is stopped: the goods and the transaction's id are saved
// together, and only then is the purchase confirmed to the store, which holds it until then.
class StoreManager final : public Mox::Common::Singleton<StoreManager> {
public:
    using eUILayer = Mox::UI::eUILayer;
    using RewardSum = Engine::OrderedMap<ITEMTYPE, int>;

    // For an Engine::Object. It is held weakly, and may leave while it is being told.
    class IStorePurchase {
    public:
        virtual ~IStorePurchase() = default;
        // The goods were granted, and their popup has closed.
        virtual void OnPurchase(const StoreProductInfo& productInfo) = 0;
        virtual void OnUpdateNoAdsState(bool noAds) = 0;
    };

    enum class InitState { None, Processing, Success, Failed };

    InitState CurrentInitState() const { return _currentInitState; }
    bool IsInitialized() const { return _currentInitState == InitState::Success; }
    // Each call starts over. The outcome is the state, which a late answer still changes.
    Engine::Task<> InitAsync(float timeout);

    // Of the last initialisation that succeeded, in the store's order.
    const StoreProductList& ProductList() const { return _productList; }
    // Those that can be bought.
    StoreProductList GetStoreProductInfos(StoreProductType targetProductType) const;
    static RewardSum GetSubProductSum(const std::vector<StoreSubProductInfo>& subProductInfo);

    Engine::Task<> OpenStorePopup(eUILayer layer);
    void Purchase(const std::string& productId, eUILayer rewardCollectPopuplayer);
    // onComplete runs only when the coins were granted, once their popup has closed.
    Engine::Task<> GetFreeAdsProduct(std::function<void()> onComplete, eUILayer rewardCollectPopuplayer);
    static ItemInfo GetFreeAdsReward();

    // Grants, without a popup, what was paid and never confirmed. True when there was any.
    Engine::Task<bool> RestorePurchase(bool useDisabler);
    Engine::Task<> ProcessRestorePurchase(bool userDisabler);

    bool AlreadyPurchaseNoAds() const;
    // Brings the saved flag in line with what the store says is owned, if it has said so in this run.
    void UpdateNoAdsState(bool announce);

    void AddStorePurchaseListener(Engine::Ref<IStorePurchase> listener);
    void RemoveStorePurchaseListener(Engine::Ref<IStorePurchase> listener);

private:
    friend Singleton;
    StoreManager() = default;

    void InitInternal();
    void OnInitialized();
    void OnInitializeFailed() { _currentInitState = InitState::Failed; }
    void InitProductList();

    void OnPurchaseComplete(const Mox::IAP::Product& product, eUILayer rewardCollectPopuplayer);
    void OnPurchaseFailed(const Mox::IAP::Product& product, const Mox::IAP::PurchaseFailure& failureDescription);
    void OnRestoreComplete(const Mox::IAP::Product& product);
    // What was granted by this call, or null.
    StoreProductPtr GrantAndConfirm(const Mox::IAP::Product& product);
    void OpenRewardCollectPopup(StoreProductPtr purchasedProductinfo, eUILayer rewardCollectPopuplayer);

    static void SetNoAds(bool noAds);
    void AnnounceToObservers(const StoreProductInfo& productInfo);
    void AnnounceNoAdsState(bool noAds);
    void TellObservers(const std::function<void(IStorePurchase&)>& tell);
    void AddDisabler(float expireTime);
    void RemoveDisabler();

    InitState _currentInitState = InitState::None;
    std::shared_ptr<TouchDisabler> _touchDisabler;
    Engine::Ref<UIStorePopup> _uiStorePopup;
    StoreProductList _productList;
    std::vector<Engine::Ref<IStorePurchase>> _onPurchaseObservers;
};
