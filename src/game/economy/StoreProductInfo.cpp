/*
 * Converts a product of the purchase kit into the plain record that the store's screens and the
 * granting code work with. Set fills the record once, deriving the type from the id, the price
 * text from the currency and the rewards from the payouts. Quantities stay doubles in the record
 * and become ints only on the way out, through Truncate.
 */
#include "game/economy/StoreProductInfo.h"

#include "engine/core/Currency.h"
#include "engine/core/Format.h"
#include "engine/core/Utf8.h"

#include <boost/describe/enum_from_string.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace {

// The clamp comes before the cast, because casting a double outside the int range is undefined.
// NaN would pass through the clamp, so it becomes 0 first. 2.9 gives 2, -2.9 gives -2 and 3e9
// gives 2147483647.
int Truncate(double quantity) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(quantity) ? 0 : static_cast<int>(std::clamp<double>(quantity, Limits::min(), Limits::max()));
}

}

ITEMTYPE StoreSubProductInfo::GetItemType() const {
    switch (SubType) {
    case StoreProductSubType::Heart:
        return ITEMTYPE::HEART;
    case StoreProductSubType::Coin:
        return ITEMTYPE::COIN;
    case StoreProductSubType::PeriodHeart:
        return ITEMTYPE::PERIODHEART;
    case StoreProductSubType::InGameItem_1:
        return ITEMTYPE::INGAMEITEM_1;
    case StoreProductSubType::InGameItem_2:
        return ITEMTYPE::INGAMEITEM_2;
    case StoreProductSubType::InGameItem_3:
        return ITEMTYPE::INGAMEITEM_3;
    default:
        return ITEMTYPE::NONE;
    }
}

int StoreSubProductInfo::Amount() const {
    return Truncate(Quantity);
}

void StoreProductInfo::Set(const Mox::IAP::Product& product) {
    ProductId = product.Definition.Id;
    ProductType = GetProductType(ProductId);
    LocalizedPriceString = GetLocalizedPrice(product.Price);
    Price = product.Price.LocalizedPrice;
    CurrencyCode = product.Price.IsoCurrencyCode;
    CanPurchase = product.Definition.Type != Mox::IAP::ProductType::NonConsumable || !product.HasReceipt();

    // Appends without clearing, so Set belongs on a new object; a second call would list the
    // payouts twice.
    for (const Mox::IAP::Payout& payout : product.Definition.Payouts) {
        auto subType = StoreProductSubType::Heart;
        // The name must match an enumerator exactly, including case. Without a match subType keeps
        // the value set above.
        boost::describe::enum_from_string(payout.SubType.c_str(), subType);
        SubProductInfoList.push_back({payout.Type, subType, payout.Quantity, payout.Data});
    }
}

bool StoreProductInfo::IncludeNoAds() const {
    return std::ranges::count(SubProductInfoList, StoreProductSubType::NoAds, &StoreSubProductInfo::SubType) > 0;
}

StoreProductInfo::CurrencyAmount StoreProductInfo::GetProductCurrencyAmount() const {
    const auto sumOf = [this](StoreProductSubType subType) {
        double sum = 0;
        for (const StoreSubProductInfo& subProduct : SubProductInfoList)
            sum += subProduct.SubType == subType ? subProduct.Quantity : 0;
        // Rounds down once, after adding: two payouts of 0.5 make 1 here, while Amount on each
        // gives 0.
        return Truncate(sum);
    };
    return {sumOf(StoreProductSubType::PeriodHeart), sumOf(StoreProductSubType::Coin)};
}

StoreProductType StoreProductInfo::GetProductType(std::string_view productId) {
    const std::string id = Engine::Utf8::ToLower(productId);
    // Package is tested first and wins when both words occur: "NoAds_Package" is a Package,
    // "NoAds_1" is NoAds, and an id with neither is Normal.
    if (id.find("package") != std::string::npos)
        return StoreProductType::Package;
    return id.find("noads") != std::string::npos ? StoreProductType::NoAds : StoreProductType::Normal;
}

std::string StoreProductInfo::GetLocalizedPrice(const Mox::IAP::ProductPrice& metaData) {
    // The price is formatted by the culture that belongs to the currency; when none is found, the
    // store's own text is used.
    const auto& culture = GetCultureInfoFromISOCurrencyCode(metaData.IsoCurrencyCode);
    return culture ? Engine::Format(*culture, "{0:C}", metaData.LocalizedPrice.ToDouble())
                   : metaData.LocalizedPriceString;
}

// Looks each code up once and remembers a failed search too, as an empty optional. The returned
// reference stays valid because std::map does not move its entries and nothing here erases them.
const std::optional<Engine::Culture>& StoreProductInfo::GetCultureInfoFromISOCurrencyCode(const std::string& code) {
    static std::map<std::string, std::optional<Engine::Culture>> _curtureInfo;
    const auto [entry, isNew] = _curtureInfo.try_emplace(code);
    if (isNew)
        entry->second = Engine::FindCultureOfCurrency(code);
    return entry->second;
}
