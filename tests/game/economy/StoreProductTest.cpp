/*
 * Checks how a product of the purchasing library becomes a StoreProductInfo: its kind, whether it
 * can be bought, its amounts and its price text. Most tests feed hand-made products through InfoOf
 * and need no running game. The last one initialises the StoreManager on the simulated store and
 * holds the whole catalogue to the rules that the popup and the grants rely on.
 */
#include "EconomyTest.h"
#include "game/data/settings/OutgamePrefabPath.h"
#include "game/economy/StoreManager.h"
#include "kit/purchases/IAPManager.h"
#include "standins/store/SimulatedStore.h"

namespace {

using namespace testing;
using Mox::IAP::ProductType;

StoreProductInfo InfoOf(const Mox::IAP::Product& product) {
    StoreProductInfo info;
    info.Set(product);
    return info;
}

TEST(StoreProduct, ItsKindComesFromItsIdAndOnlyAnOwnedNonConsumableIsSoldOut) {
    // Case is ignored, and an id with both words counts as a package. "pack" and "no_ads" are not
    // close enough to match either word.
    EXPECT_EQ(StoreProductInfo::GetProductType("x.noads"), StoreProductType::NoAds);
    EXPECT_EQ(StoreProductInfo::GetProductType("noads.PACKAGE"), StoreProductType::Package);
    EXPECT_EQ(StoreProductInfo::GetProductType("pack.no_ads"), StoreProductType::Normal);
    // The receipt marks each product as owned, so the type alone decides the outcome.
    for (const auto type : {ProductType::Consumable, ProductType::NonConsumable, ProductType::Subscription})
        EXPECT_EQ(InfoOf({.Definition = {.Type = type}, .Receipt = "r"}).CanPurchase,
                  type != ProductType::NonConsumable);
}

TEST(StoreProduct, TheGrantTruncatesEachPayoutAndTheDisplayTheirSum) {
    const StoreProductInfo info = InfoOf({.Definition = {.Payouts = {{{}, "Coin", 100.7},
                                                                     {{}, "coin", 2},
                                                                     {{}, "Coin", 50.6},
                                                                     {{}, "PeriodHeart", 1e30},
                                                                     {{}, "PeriodHeart", 1}}}});
    constexpr int Most = std::numeric_limits<int>::max();
    // The display adds first: 100.7 + 50.6 = 151.3, shown as 151. The grant cuts first: 100 + 50 =
    // 150. Names are matched by case, so "coin" adds nothing to the coins and its 2 appears under
    // HEART. The huge amount is held at the largest int, and adding 1 to it must not overflow.
    EXPECT_THAT(info.GetProductCurrencyAmount(), FieldsAre(Most, 151));
    EXPECT_THAT(StoreManager::GetSubProductSum(info.SubProductInfoList),
                ElementsAre(Pair(ITEMTYPE::COIN, 150), Pair(ITEMTYPE::HEART, 2), Pair(ITEMTYPE::PERIODHEART, Most)));
}

TEST(StoreProduct, EachCurrencyIsWrittenInItsOwnWay) {
    const auto price = [](const char* amount, const char* code) {
        return StoreProductInfo::GetLocalizedPrice({Mox::IAP::Money::Parse(amount).value(), "the store's text", code});
    };
    EXPECT_EQ(price("1204.99", "USD"), "$1,204.99");
    EXPECT_THAT(price("5900", "KRW"), AllOf(HasSubstr("₩"), HasSubstr("5,900"), Not(HasSubstr("."))));
    // A currency code that is not known falls back to the text supplied by the store.
    EXPECT_EQ(price("1", "ZZZ"), "the store's text");
    EXPECT_EQ(price("0.99", "USD"), "$0.99");
}

using CatalogueTest = Testing::EconomyTest;

TEST_F(CatalogueTest, EveryProductIsOnSaleAndCanBeShownAndKept) {
    Standins::InstallSimulatedStore();
    Await(StoreManager::Instance().InitAsync(1));
    const auto products = Mox::IAP::IAPManager::Instance()->GetAllProducts();
    // The check for an empty list matters, because the loop below would otherwise pass without
    // testing anything.
    ASSERT_THAT(products, AllOf(Not(IsEmpty()), SizeIs(StoreManager::Instance().ProductList().size())));

    for (const auto& product : products) {
        SCOPED_TRACE(product.Definition.Id);
        const StoreProductInfo info = InfoOf(product);
        EXPECT_TRUE(product.AvailableToPurchase);
        // The store forgets a consumable, and the next start would take the pass away.
        EXPECT_TRUE(!info.IncludeNoAds() || product.Definition.Type == ProductType::NonConsumable);
        // This works both ways: a package without a banner setting fails, and so does a setting
        // for a product that is no package.
        EXPECT_EQ(OutgamePrefabPath::Instance()->Store.GetBannerSetting(info.ProductId) != nullptr,
                  info.ProductType == StoreProductType::Package);
        // A subtype has to be an exact enum name, or the payout would not be counted as the item
        // it names.
        for (const auto& payout : product.Definition.Payouts)
            EXPECT_TRUE(Engine::EnumFromName<StoreProductSubType>(payout.SubType)) << payout.SubType;
    }
}

}
