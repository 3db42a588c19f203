#pragma once

#include "engine/core/Culture.h"
#include "game/data/tables/Enums.h"
#include "kit/purchases/Product.h"

#include <memory>

enum class StoreProductType { Normal, Package, NoAds };

// The catalogue writes these by name.
BOOST_DEFINE_ENUM_CLASS(StoreProductSubType, Heart, Coin, NoAds, PeriodHeart, InGameItem_1, InGameItem_2, InGameItem_3)

// One thing that a product pays out.
struct StoreSubProductInfo {
    // NONE for the no-ads pass.
    ITEMTYPE GetItemType() const;
    // The quantity, truncated and kept within the range of an int.
    int Amount() const;

    Mox::IAP::PayoutType Type{};
    StoreProductSubType SubType{};
    // Seconds, for a period heart.
    double Quantity = 0;
    std::string Data;
};

// A product of the store, as it stood when the list was built.
struct StoreProductInfo {
    struct CurrencyAmount {
        int PeriodHeartSec = 0;
        int Coin = 0;
    };

    void Set(const Mox::IAP::Product& product);
    bool IncludeNoAds() const;
    CurrencyAmount GetProductCurrencyAmount() const;

    static StoreProductType GetProductType(std::string_view productId);
    static std::string GetLocalizedPrice(const Mox::IAP::ProductPrice& metaData);
    static const std::optional<Engine::Culture>& GetCultureInfoFromISOCurrencyCode(const std::string& code);

    StoreProductType ProductType = StoreProductType::Normal;
    std::string ProductId;
    std::string LocalizedPriceString;
    Mox::IAP::Money Price;
    std::string CurrencyCode;
    // The highest comes first.
    int BannerOrder = 0;
    // False for what can be owned once, and is.
    bool CanPurchase = false;
    std::vector<StoreSubProductInfo> SubProductInfoList;
};

// Shared, so that a screen's products outlast a rebuild of the store's list.
using StoreProductPtr = std::shared_ptr<const StoreProductInfo>;
using StoreProductList = std::vector<StoreProductPtr>;
