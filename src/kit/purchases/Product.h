#pragma once

#include "engine/core/Object.h"

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mox::IAP {

BOOST_DEFINE_ENUM_CLASS(ProductType, Consumable, NonConsumable, Subscription)
BOOST_DEFINE_ENUM_CLASS(PayoutType, Other, Currency, Item, Resource)

// An exact, non-negative amount of money.
struct Money {
    static constexpr std::int64_t MicrosPerUnit = 1'000'000;

    // Digits with at most one point and six decimals: "4.99".
    static std::optional<Money> Parse(std::string_view text);

    // The same form, without trailing zeros, in every language.
    std::string ToString() const;
    double ToDouble() const { return static_cast<double>(Micros) / MicrosPerUnit; }
    bool operator==(const Money&) const = default;

    std::int64_t Micros = 0;
};

struct Payout {
    ENGINE_RECORD(Payout);

    PayoutType Type{};
    std::string SubType;
    double Quantity = 0;
    std::string Data;
};

// What the application says of a product.
struct ProductDefinition {
    ENGINE_RECORD(ProductDefinition);

    std::string Id;
    ProductType Type{};
    std::vector<Payout> Payouts;
};

// What the store says of its price.
struct ProductPrice {
    Money LocalizedPrice;
    std::string LocalizedPriceString;
    std::string IsoCurrencyCode;
};

// A product as the store knew it when this copy was taken.
struct Product {
    bool HasReceipt() const { return !Receipt.empty(); }

    ProductDefinition Definition;
    ProductPrice Price;
    bool AvailableToPurchase = false;
    // From the payment on. Confirming ends a consumable's.
    std::string Receipt;
    std::string TransactionId;
    // Paid, and not confirmed yet.
    bool IsPending = false;
};

}
