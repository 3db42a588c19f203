#pragma once

#include "engine/core/Asset.h"
#include "kit/common/SingletonMono.h"
#include "kit/purchases/PlatformStore.h"

namespace Mox::IAP {

// The products that the application sells: the built-in resource of this name.
class ProductCatalog final : public Engine::Asset {
public:
    ENGINE_OBJECT(ProductCatalog);

    std::vector<ProductDefinition> Products;
};

// Hands the store's answers to one-shot callbacks, each replaced by the next request of its kind. Every purchase stays
// pending in the store until the caller confirms it.
class IAPManager final : public Common::SingletonMono<IAPManager>, public IPlatformStore::IListener {
public:
    using InitializedCallback = std::function<void(IPlatformStore& controller)>;
    using InitializeFailedCallback = std::function<void(InitializationFailureReason, const std::string& message)>;
    using PurchaseCallback = std::function<void(const Product&)>;
    using PurchaseFailedCallback = std::function<void(const Product&, const PurchaseFailure&)>;

    void InitIAP(bool initializeWithIAPCatalog, std::vector<ProductDefinition> products, InitializedCallback complete,
                 InitializeFailedCallback failed);
    bool IsInitialized() const { return _controller != nullptr; }
    // None before the initialisation.
    std::vector<Product> GetAllProducts() const;

    // Before the initialisation it fails with PurchasingUnavailable.
    void OnPurchase(const std::string& productId, PurchaseCallback onPurchaseComplete,
                    PurchaseFailedCallback onPurchaseFailed);
    void OnPurchase(const Product& product, PurchaseCallback onPurchaseComplete,
                    PurchaseFailedCallback onPurchaseFailed);
    void ConfirmPendingPurchase(const Product& product) const;
    // Only the first restored purchase reaches the callback.
    void RestorePurchase(PurchaseCallback onPurchaseComplete);

private:
    void OnStoreInitialized(IPlatformStore& controller) override;
    void OnStoreInitializeFailed(InitializationFailureReason reason, const std::string& message) override;
    PurchaseProcessingResult OnStorePurchase(const Product& product) override;
    void OnStorePurchaseFailed(const Product& product, const PurchaseFailure& failure) override;

    void RestoreCallback(bool restoreResult, const std::string& error);

    IPlatformStore* _controller = nullptr;
    InitializedCallback _initializedCompleteCallback;
    InitializeFailedCallback _initializedFailedCallback;
    PurchaseCallback _onPurchaseComplete;
    PurchaseFailedCallback _onPurchaseFailed;
};

}
