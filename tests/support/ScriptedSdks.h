/*
 * Stands in for the ad and store SDKs with objects that record calls and leave their outcome to
 * the test. A test installs one as the engine's service, lets the code under test start it, and
 * then calls the Finish methods or emits a signal to play the SDK's part. Nothing completes by
 * itself, so the states in between can be examined.
 */
#pragma once

#include "engine/async/Runtime.h"
#include "kit/ads/MediationSdk.h"
#include "kit/purchases/PlatformStore.h"

// SDKs that answer only when the test makes them.
namespace Testing {

// Load only counts; the ad becomes ready when the test calls FinishLoad. Showing uses it up, so
// another FinishLoad is needed before it is ready again.
struct ScriptedAd final : Mox::ADS::ISdkFullScreenAd {
    void Load() override { ++Loads; }
    bool IsReady() const override { return Ready; }
    bool IsPlacementCapped(const std::string&) const override { return Capped; }
    void Show(const std::string& placementName) override {
        Ready = false;
        Shows.push_back(placementName);
    }

    void FinishLoad() {
        // Set before the signal, so that a listener that asks IsReady at once gets true.
        Ready = true;
        Loaded.Emit();
    }

    bool Ready = false;
    bool Capped = false;
    int Loads = 0;
    std::vector<std::string> Shows;
};

struct ScriptedBanner final : Mox::ADS::ISdkBannerAd {
    void Load() override {}
    void Show() override {}
    void Hide() override {}
};

// Start this one by Initialize from the code under test, then FinishStart from the test.
struct ScriptedAdSdk final : Mox::ADS::IMediationSdk {
    static ScriptedAdSdk& Install() {
        // The cast relies on Provide returning the very object that it was handed.
        return static_cast<ScriptedAdSdk&>(Engine::Provide<IMediationSdk>(std::make_shared<ScriptedAdSdk>()));
    }

    void Initialize(const std::string& appKey, const std::string& userId) override {
        Starts.push_back(appKey + "/" + userId);
    }
    void SetPaused(bool isPaused) override { Paused = isPaused; }
    std::shared_ptr<Mox::ADS::ISdkFullScreenAd> CreateRewardedAd(const std::string&) override { return Make(Rewarded); }
    std::shared_ptr<Mox::ADS::ISdkFullScreenAd> CreateInterstitialAd(const std::string&) override {
        return Make(Interstitial);
    }
    std::shared_ptr<Mox::ADS::ISdkBannerAd> CreateBannerAd(const Mox::ADS::SdkBannerOptions&) override {
        return Make(Banner);
    }
    glm::vec2 StandardBannerSize() const override { return {320, 50}; }

    // Everything that a start waits for succeeds.
    void FinishStart() {
        // The two pointers are read after this signal, so ads created while it is handled are
        // reached too. Both must exist by then, as they are null until the code under test creates
        // them.
        InitSucceeded.Emit();
        Rewarded->FinishLoad();
        Interstitial->FinishLoad();
    }

    std::vector<std::string> Starts;
    bool Paused = false;
    // The latest of each. Their owner is the code under test.
    ScriptedAd* Rewarded = nullptr;
    ScriptedAd* Interstitial = nullptr;
    ScriptedBanner* Banner = nullptr;

private:
    // The caller gets the only owning pointer. The test's raw one dangles once that owner lets the
    // ad go, and a second ad of the same kind replaces it.
    template <class Ad>
    static std::shared_ptr<Ad> Make(Ad*& latest) {
        const auto ad = std::make_shared<Ad>();
        latest = ad.get();
        return ad;
    }
};

// Confirmations are passed on as a signal, and the restore handler is kept for the test to call.
struct ScriptedStore final : Mox::IAP::IPlatformStore {
    using Product = Mox::IAP::Product;

    static ScriptedStore& Install() {
        return static_cast<ScriptedStore&>(Engine::Provide<IPlatformStore>(std::make_shared<ScriptedStore>()));
    }

    void Initialize(Mox::IAP::AppStore, std::vector<Mox::IAP::ProductDefinition>,
                    Engine::Ref<IListener> listener) override {
        Listener = listener;
    }
    Mox::IAP::AppStore StoreInUse() const override { return InUse; }
    std::vector<Product> Products() const override { return OnSale; }
    void InitiatePurchase(const std::string&) override {}
    void ConfirmPendingPurchase(const Product& product) override { Confirmed.Emit(product); }
    void RestoreTransactions(RestoreHandler onRestored) override { OnRestored = std::move(onRestored); }

    // Needs an earlier Initialize, which supplies the listener.
    void FinishStart() { Listener->OnStoreInitialized(*this); }

    Mox::IAP::AppStore InUse = Mox::IAP::AppStore::GooglePlay;
    std::vector<Product> OnSale;
    Engine::Ref<IListener> Listener;
    RestoreHandler OnRestored;
    Engine::Signal<const Product&> Confirmed;
};

}
