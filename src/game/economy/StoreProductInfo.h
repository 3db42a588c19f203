#pragma once

#include <memory>
#include <string>
#include <vector>

enum class StoreProductType { Normal, Package, NoAds };

struct StoreProductInfo {
    StoreProductType ProductType = StoreProductType::Normal;
    std::string ProductId;
    std::string LocalizedPriceString;
};

// Shared, so that a screen's products outlast a rebuild of the store's list.
using StoreProductPtr = std::shared_ptr<const StoreProductInfo>;
using StoreProductList = std::vector<StoreProductPtr>;
