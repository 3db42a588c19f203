#pragma once

#include "engine/core/Ref.h"
#include "kit/purchases/Product.h"

#include <functional>

namespace Mox::IAP {

enum class AppStore { Other, GooglePlay, AppleAppStore };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseProcessingResult { Complete, Pending };

// A member's name is sent in logs and shown to the player.
BOOST_DEFINE_ENUM_CLASS(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
                        SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown)

struct PurchaseFailure {
    std::string ProductId;
    PurchaseFailureReason Reason = PurchaseFailureReason::Unknown;
    std::string Message;
};

// All that is needed of a payment SDK: Engine::Service<IPlatformStore>(). It answers on the main thread.
class IPlatformStore {
public:
    // For an Engine::Object.
    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnStoreInitialized(IPlatformStore& controller) = 0;
        virtual void OnStoreInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
        // A payment was taken, now or earlier. Answering Complete confirms it.
        virtual PurchaseProcessingResult OnStorePurchase(const Product& product) = 0;
        virtual void OnStorePurchaseFailed(const Product& product, const PurchaseFailure& failure) = 0;
    };

    using RestoreHandler = std::function<void(bool restoreResult, const std::string& error)>;

    virtual ~IPlatformStore() = default;

    virtual void Initialize(AppStore store, std::vector<ProductDefinition> products,
                            Engine::Ref<IListener> listener) = 0;
    virtual AppStore StoreInUse() const = 0;

    virtual std::vector<Product> Products() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
    // Reports each owned product to the listener again, and then calls back.
    virtual void RestoreTransactions(RestoreHandler onRestored) = 0;
};

}
