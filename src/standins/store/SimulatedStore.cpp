/*
 * Plays the part of a platform's store: it answers the listener through tasks and keeps payments
 * in the ledger. A purchase goes from Sell through the obstacles and the sheet into the ledger,
 * and from there to the listener by Report, whose answer may settle it at once. Products are put
 * together afresh from the definitions, the listings and the ledger whenever they are asked for,
 * so a Product is a snapshot that later changes do not reach. Initialize has to succeed first,
 * since it supplies the definitions and the listings.
 */
#include "standins/store/SimulatedStore.h"

#include "engine/async/Wait.h"
#include "engine/content/Content.h"
#include "engine/content/ContentMarks.h"
#include "engine/core/Describe.h"
#include "engine/platform/Platform.h"
#include "standins/store/SimulatedPurchaseSheet.h"

#include <algorithm>

ENGINE_DESCRIBE(Standins::SimulatedStoreListings::Listing) {
    ENGINE_FIELDS(ProductId, TitleKey, Price, Icon);
    type.Mark("TitleKey", Engine::TextKey{});
}

ENGINE_DESCRIBE(Standins::SimulatedStoreListings, Engine::Asset) {
    ENGINE_FIELDS(CurrencyCode, Listings);
}

namespace Standins {

using namespace Engine;
using namespace Mox::IAP;

const SimulatedStoreListings::Listing* SimulatedStoreListings::Find(std::string_view productId) const {
    const auto found = std::ranges::find(Listings, productId, &Listing::ProductId);
    return found == Listings.end() ? nullptr : &*found;
}

void SimulatedStore::Initialize(AppStore store, std::vector<ProductDefinition> products, Ref<IListener> listener) {
    _store = store;
    _listener = listener;
    AnswerInitialization(std::move(products)).Forget();
}

Task<> SimulatedStore::AnswerInitialization(std::vector<ProductDefinition> products) {
    // The answer comes a frame later, after Initialize has returned. The listener may be gone by
    // then, hence the check that follows.
    co_await NextFrame();
    if (!_listener)
        co_return;
    _listings = Content::Get().LoadBuiltIn<SimulatedStoreListings>("SimulatedStoreListings");

    if (!IsNetworkReachable()) {
        _listener->OnStoreInitializeFailed(InitializationFailureReason::PurchasingUnavailable, "There is no network");
    } else if (!_listings || products.empty()) {
        _listener->OnStoreInitializeFailed(InitializationFailureReason::NoProductsAvailable, "");
    } else {
        // Set before the listener is told, because it may ask for the products from within that
        // call.
        _definitions = std::move(products);
        _listener->OnStoreInitialized(*this);
        for (const Product& product : Products()) {
            // Payments made in this run are left out. Sell reports those itself, or holds them
            // back on purpose when the ending is Pending, and a second Initialize must not undo
            // that.
            if (product.IsPending && !_paidInThisRun.contains(product.TransactionId))
                Report(product);
        }
    }
}

std::vector<Product> SimulatedStore::Products() const {
    std::vector<Product> products;
    products.reserve(_definitions.size());
    for (const ProductDefinition& definition : _definitions)
        products.push_back(GetProduct(definition.Id));
    return products;
}

Product SimulatedStore::GetProduct(const std::string& productId) const {
    const auto definition = std::ranges::find(_definitions, productId, &ProductDefinition::Id);
    // An unknown product is answered with its id alone, without a price or a payment.
    if (definition == _definitions.end())
        return {.Definition = {.Id = productId}};

    Product product{.Definition = *definition};
    const auto* listing = _listings->Find(productId);
    // A price that cannot be parsed leaves the product as unavailable as a missing listing does. A
    // price of "4.99" with the currency code "USD" is shown as "4.99 USD".
    if (const auto price = listing ? Money::Parse(listing->Price) : std::nullopt) {
        product.Price = {*price, listing->Price + " " + _listings->CurrencyCode, _listings->CurrencyCode};
        product.AvailableToPurchase = true;
    }
    if (const Ledger::Entry* payment = _ledger.FindHeld(productId)) {
        product.TransactionId = payment->TransactionId;
        product.Receipt = "simulated:" + payment->TransactionId;
        product.IsPending = payment->State == Ledger::State::Pending;
    }
    return product;
}

std::optional<PurchaseFailureReason> SimulatedStore::FindObstacle(const Product& product) const {
    if (!IsNetworkReachable())
        return PurchaseFailureReason::PurchasingUnavailable;
    if (!product.AvailableToPurchase)
        return PurchaseFailureReason::ProductUnavailable;
    // Asked before the receipt, because a pending payment has one too and would otherwise be
    // called a duplicate. While the sheet is open the ledger holds nothing yet, so _selling stands
    // in for it, whichever product is being sold.
    if (product.IsPending || _selling)
        return PurchaseFailureReason::ExistingPurchasePending;
    if (product.HasReceipt())
        return PurchaseFailureReason::DuplicateTransaction;
    return std::nullopt;
}

Task<> SimulatedStore::Sell(std::string productId) {
    const Product product = GetProduct(productId);
    if (const auto obstacle = FindObstacle(product)) {
        // Keeps the refusal from reaching the listener while it is still inside InitiatePurchase.
        co_await NextFrame();
        ReportFailure(product, *obstacle);
        co_return;
    }

    _selling = true;
    const PurchaseEnding ending = co_await AskPlayer(product);
    _selling = false;

    const std::string transactionId = Service<Platform>().GetDevice().NewUuid();
    if (ending == PurchaseEnding::Cancel) {
        ReportFailure(product, PurchaseFailureReason::UserCancelled);
    } else if (!IsNetworkReachable()) {
        // Asked again, since the network can go while the sheet is open.
        ReportFailure(product, PurchaseFailureReason::PurchasingUnavailable);
    } else if (ending == PurchaseEnding::Fail || !_ledger.AddPayment(productId, transactionId)) {
        ReportFailure(product, PurchaseFailureReason::PaymentDeclined);
    } else {
        // Noted before the wait, so that an initialisation during that frame does not report the
        // payment as well.
        _paidInThisRun.insert(transactionId);
        // As with a real store, the game can stop between the payment and the news of it.
        co_await NextFrame();
        // The product is read again because the earlier snapshot lacks the payment, and because a
        // restore may have settled it during the frame.
        if (const Product paid = GetProduct(productId); paid.IsPending && ending != PurchaseEnding::Pending)
            Report(paid);
    }
}

Task<PurchaseEnding> SimulatedStore::AskPlayer(Product product) {
    Node* node = ShowOverlay("templates/standins/SimulatedPurchaseSheet");
    auto* sheet = node ? node->Get<SimulatedPurchaseSheet>() : nullptr;
    if (!sheet)
        co_return PurchaseEnding::Fail;
    // The listing is there: FindObstacle lets through only products with a price, which comes from
    // a listing.
    co_return co_await sheet->Ask(*_listings->Find(product.Definition.Id), product.Price.LocalizedPriceString, Ending);
}

void SimulatedStore::ConfirmPendingPurchase(const Product& product) {
    const bool consumable = product.Definition.Type == ProductType::Consumable;
    // A consumed payment frees the product for another sale, while an owned one keeps its receipt.
    // If the ledger cannot be written, the payment stays pending and is reported again by a later
    // run.
    _ledger.Settle(product.TransactionId, consumable ? Ledger::State::Consumed : Ledger::State::Owned);
}

Task<> SimulatedStore::Restore(RestoreHandler onRestored) {
    co_await NextFrame();
    if (!IsNetworkReachable()) {
        onRestored(false, "There is no network");
        co_return;
    }
    // Pending and owned products are both reported. Completing an owned one again changes nothing,
    // as Settle takes only pending payments.
    for (const Product& product : Products()) {
        if (product.HasReceipt())
            Report(product);
    }
    onRestored(true, "");
}

void SimulatedStore::Report(const Product& product) {
    // Any answer but Complete leaves the payment pending until the listener confirms it itself.
    if (_listener && _listener->OnStorePurchase(product) == PurchaseProcessingResult::Complete)
        ConfirmPendingPurchase(product);
}

void SimulatedStore::ReportFailure(const Product& product, PurchaseFailureReason reason) const {
    if (_listener)
        _listener->OnStorePurchaseFailed(product, {product.Definition.Id, reason, ""});
}

SimulatedStore& InstallSimulatedStore() {
    const auto store = std::make_shared<SimulatedStore>();
    // Both registrations share one object, so an Ending set on the returned store governs the
    // purchases made through the interface.
    Provide<IPlatformStore>(store);
    return Provide(store);
}

}
