/*
 * Passes requests on to the platform's store and keeps the caller's callbacks until the store
 * answers through the listener methods. The controller pointer is set by a successful
 * initialisation and decides whether later requests reach the store. Where no store can be asked,
 * initialising and buying report their failure before the call returns.
 */
#include "kit/purchases/IAPManager.h"

#include "engine/content/Content.h"
#include "engine/core/Describe.h"

ENGINE_DESCRIBE(Mox::IAP::ProductCatalog, Engine::Asset) {
    ENGINE_FIELDS(Products);
}

namespace Mox::IAP {

namespace {

// The slot is empty during the call, so the callback may fill it again.
template <class Callback, class... Args>
void CallOnce(Callback& slot, Args&&... args) {
    // An empty slot is skipped, so an answer that nobody waits for does nothing.
    if (const Callback callback = std::exchange(slot, {}))
        callback(std::forward<Args>(args)...);
}

}

void IAPManager::InitIAP(bool initializeWithIAPCatalog, std::vector<ProductDefinition> products,
                         InitializedCallback complete, InitializeFailedCallback failed) {
    // Stored before the store is called, so that an answer given during that call finds them.
    _initializedCompleteCallback = std::move(complete);
    _initializedFailedCallback = std::move(failed);

    if (initializeWithIAPCatalog) {
        const auto catalog = Engine::Content::Get().LoadBuiltIn<ProductCatalog>("ProductCatalog");
        // The catalog replaces the products passed in. If it can't be loaded, the list is empty
        // and initialisation still goes ahead.
        products = catalog ? catalog->Products : std::vector<ProductDefinition>();
    }
    if (auto* store = Engine::FindService<IPlatformStore>())
        store->Initialize(AppStore::GooglePlay, std::move(products), this);
    else
        OnStoreInitializeFailed(InitializationFailureReason::PurchasingUnavailable, "");
}

std::vector<Product> IAPManager::GetAllProducts() const {
    return _controller ? _controller->Products() : std::vector<Product>();
}

void IAPManager::OnPurchase(const std::string& productId, PurchaseCallback onPurchaseComplete,
                            PurchaseFailedCallback onPurchaseFailed) {
    _onPurchaseComplete = std::move(onPurchaseComplete);
    _onPurchaseFailed = std::move(onPurchaseFailed);
    if (_controller)
        _controller->InitiatePurchase(productId);
    else
        OnStorePurchaseFailed({}, {productId, PurchaseFailureReason::PurchasingUnavailable, ""});
}

void IAPManager::OnPurchase(const Product& product, PurchaseCallback onPurchaseComplete,
                            PurchaseFailedCallback onPurchaseFailed) {
    OnPurchase(product.Definition.Id, std::move(onPurchaseComplete), std::move(onPurchaseFailed));
}

void IAPManager::ConfirmPendingPurchase(const Product& product) const {
    if (_controller)
        _controller->ConfirmPendingPurchase(product);
}

void IAPManager::RestorePurchase(PurchaseCallback onPurchaseComplete) {
    // Returns without calling back, and leaves an earlier purchase callback in place.
    if (!_controller || _controller->StoreInUse() == AppStore::Other)
        return;
    _onPurchaseComplete = std::move(onPurchaseComplete);
    // The reference lets a late answer pass harmlessly once the manager is gone.
    _controller->RestoreTransactions([self = Engine::Ref(this)](bool restoreResult, const std::string& error) {
        if (self)
            self->RestoreCallback(restoreResult, error);
    });
}

void IAPManager::RestoreCallback(bool restoreResult, const std::string& /*error*/) {
    // The restored products were reported before this, so a callback still waiting had none to
    // receive and must not catch a later purchase.
    if (restoreResult)
        _onPurchaseComplete = nullptr;
}

void IAPManager::OnStoreInitialized(IPlatformStore& controller) {
    // Set before the callback runs, so the callback can already start a purchase.
    _controller = &controller;
    CallOnce(_initializedCompleteCallback, controller);
}

void IAPManager::OnStoreInitializeFailed(InitializationFailureReason reason, const std::string& message) {
    CallOnce(_initializedFailedCallback, reason, message);
}

PurchaseProcessingResult IAPManager::OnStorePurchase(const Product& product) {
    CallOnce(_onPurchaseComplete, product);
    // The same answer is given when no callback was waiting, so the payment stays open for
    // ConfirmPendingPurchase.
    return PurchaseProcessingResult::Pending;
}

void IAPManager::OnStorePurchaseFailed(const Product& product, const PurchaseFailure& failure) {
    CallOnce(_onPurchaseFailed, product, failure);
}

}
