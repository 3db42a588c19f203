#pragma once

#include "engine/async/Task.h"
#include "engine/core/Asset.h"
#include "kit/purchases/PlatformStore.h"
#include "standins/store/Ledger.h"

#include <set>

namespace Standins {

// How a purchase ends. All but Manual need no player. Pending is paid, but not reported in this run.
enum class PurchaseEnding { Manual, Pay, Cancel, Fail, Pending };

// What a real store's console would hold: the built-in resource of this name.
class SimulatedStoreListings final : public Engine::Asset {
public:
    ENGINE_OBJECT(SimulatedStoreListings);

    struct Listing {
        ENGINE_RECORD(Listing);

        std::string ProductId;
        std::string TitleKey;
        // A decimal: "4.99".
        std::string Price;
        Engine::AssetRef Icon;
    };

    // Null for a product that is not on sale.
    const Listing* Find(std::string_view productId) const;

    std::string CurrencyCode;
    std::vector<Listing> Listings;
};

// A store that charges nothing. Pending and owned purchases outlast the run, and without a network it fails.
class SimulatedStore final : public Engine::Object, public Mox::IAP::IPlatformStore {
public:
    using Product = Mox::IAP::Product;

    void Initialize(Mox::IAP::AppStore store, std::vector<Mox::IAP::ProductDefinition> products,
                    Engine::Ref<IListener> listener) override;
    Mox::IAP::AppStore StoreInUse() const override { return _store; }

    std::vector<Product> Products() const override;
    void InitiatePurchase(const std::string& productId) override { Sell(productId).Forget(); }
    void ConfirmPendingPurchase(const Product& product) override;
    void RestoreTransactions(RestoreHandler onRestored) override { Restore(std::move(onRestored)).Forget(); }

    PurchaseEnding Ending = PurchaseEnding::Manual;

private:
    Engine::Task<> AnswerInitialization(std::vector<Mox::IAP::ProductDefinition> products);
    Engine::Task<> Sell(std::string productId);
    Engine::Task<> Restore(RestoreHandler onRestored);
    Engine::Task<PurchaseEnding> AskPlayer(Product product);
    std::optional<Mox::IAP::PurchaseFailureReason> FindObstacle(const Product& product) const;

    Product GetProduct(const std::string& productId) const;
    void Report(const Product& product);
    void ReportFailure(const Product& product, Mox::IAP::PurchaseFailureReason reason) const;

    Mox::IAP::AppStore _store{};
    Engine::Ref<IListener> _listener;
    std::vector<Mox::IAP::ProductDefinition> _definitions;
    std::shared_ptr<SimulatedStoreListings> _listings;
    Ledger _ledger;
    // By transaction. An initialisation reports only the pending payments of earlier runs.
    std::set<std::string> _paidInThisRun;
    bool _selling = false;
};

// Provides it as itself and as the platform's store.
SimulatedStore& InstallSimulatedStore();

}
