/*
 * Tests that paid goods arrive exactly once and that nothing is granted without payment, through
 * StoreManager and two kinds of store. The simulated store keeps a ledger on disk and ends a
 * purchase as told, while the scripted one hands over products and reports confirmations when the
 * test says so. A purchase runs from payment to a pending entry, then to goods saved on disk, and
 * last to the confirmation. The tests of sudden stops copy the data folder in the middle of this
 * and start the game again on the copy.
 */
#include "EconomyTest.h"
#include "game/economy/AdvertisementManager.h"
#include "game/economy/StoreManager.h"
#include "game/ui/UIPopupHelper.h"
#include "kit/purchases/IAPManager.h"
#include "standins/ads/SimulatedAds.h"
#include "standins/store/SimulatedPurchaseSheet.h"
#include "support/ScriptedSdks.h"

#include <filesystem>

namespace {

using namespace testing;
using Mox::IAP::Product;
using Mox::UI::eUILayer;
using Standins::Ledger;
using Standins::PurchaseEnding;

constexpr const char* Pack = "brimlet.Coins.1000";
constexpr const char* Starter = "brimlet.Package.Starter";
constexpr const char* Pass = "brimlet.NoAds";

StoreManager& Store() {
    return StoreManager::Instance();
}

// Notes both kinds of news in one list, so tests can check their order and that nothing else came.
struct Observer final : Engine::Object, StoreManager::IStorePurchase {
    Observer() { Store().AddStorePurchaseListener(this); }
    void OnPurchase(const StoreProductInfo& productInfo) override { Heard.push_back(productInfo.ProductId); }
    void OnUpdateNoAdsState(bool noAds) override { Heard.emplace_back(noAds ? "no ads" : "ads"); }

    std::vector<std::string> Heard;
};

// Can be used as a fixture and also built as a plain object, which is why TestBody has an empty
// body here and some protected helpers are made public. A test can then run the game several
// times, each on its own data folder.
class PurchaseTest : public Testing::EconomyTest {
public:
    explicit PurchaseTest(std::string dataFolder = {}) : EconomyTest(std::move(dataFolder)) {}

    using EconomyTest::Coins;
    using EconomyTest::Player;
    using EconomyTest::TapOn;

    // As the game's start does.
    void StartStore() {
        Await(Store().InitAsync(10));
        // Restoring comes after the start and settles what an earlier run left pending, which the
        // tests of sudden stops rely on.
        Await(Store().ProcessRestorePurchase(false));
    }
    Standins::SimulatedStore& StartSimulatedStore(PurchaseEnding ending = PurchaseEnding::Pay) {
        auto& store = Standins::InstallSimulatedStore();
        // Set before the start, so that it already holds for the first purchase.
        store.Ending = ending;
        StartStore();
        return store;
    }
    Testing::ScriptedStore& StartScriptedStore(Product product) {
        auto& store = Testing::ScriptedStore::Install();
        store.OnSale = {std::move(product)};
        Store().InitAsync(10).Forget();
        store.FinishStart();
        return store;
    }

    // Does not wait for a result but gives the purchase 0.7 seconds to run. A reward popup may
    // still be open afterwards; CollectRewards closes it.
    void Buy(const std::string& productId) {
        Store().Purchase(productId, eUILayer::BASE);
        RunSeconds(0.7);
    }

    // What a kill at this moment would leave.
    void CopyDataTo(const Engine::TemporaryFolder& folder) {
        std::filesystem::copy(GetPlatform().GetDataFolder().Path(), folder.Path(),
                              std::filesystem::copy_options::recursive);
    }

private:
    void TestBody() override {}
};

// One start of the game, for tests that need several.
using OneRun = PurchaseTest;

// A product that was paid for but not confirmed, worth 70 coins. Each call has the same
// transaction id, so handing it over twice means the same purchase.
Product PaidCoins() {
    return {.Definition = {.Id = "coins", .Payouts = {{{}, "Coin", 70}}},
            .AvailableToPurchase = true,
            .Receipt = "receipt",
            .TransactionId = "T1",
            .IsPending = true};
}

TEST_F(PurchaseTest, GoodsComeAtOnceAndObserversHearWhenTheirPopupHasClosed) {
    LogIn();
    StartSimulatedStore();
    Observer observer;
    const int coins = Coins();
    const int bombs = Player().InventoryInfo().GetCount(ITEMTYPE::INGAMEITEM_2);

    Buy(Starter);
    EXPECT_EQ(Coins(), coins + 3000);
    EXPECT_EQ(Player().InventoryInfo().GetCount(ITEMTYPE::INGAMEITEM_2), bombs + 2);
    EXPECT_GT(Player().CurrencyInfo().PeriodHeartEndTime(), GetPlatform().GetClock().LocalNow());
    // The goods are in the wallet already, but the popup is still open.
    EXPECT_THAT(observer.Heard, IsEmpty());
    CollectRewards();
    EXPECT_THAT(observer.Heard, ElementsAre(Starter));
    EXPECT_THAT(TakeActionLogs(),
                ElementsAre(AllOf(StartsWith("PURCHASE/COMPLETE"), HasSubstr(Ledger().Entries().at(0).TransactionId))));

    Buy(Pass);
    EXPECT_TRUE(Player().UserInfo().NoAds());
    // The pass has no reward popup to wait for, so observers hear of it without CollectRewards.
    EXPECT_THAT(observer.Heard, ElementsAre(Starter, Pass));
    EXPECT_THAT(Store().GetStoreProductInfos(StoreProductType::NoAds), IsEmpty());

    // What is owned is a duplicate: no goods, no message.
    Buy(Starter);
    EXPECT_EQ(Coins(), coins + 3000);
    EXPECT_TRUE(IsInputFree());
    EXPECT_THAT(Logged.Errors, IsEmpty());
}

TEST_F(PurchaseTest, OneThatDoesNotGoThroughSaysSoAndGrantsNothing) {
    LogIn();
    auto& store = StartSimulatedStore(PurchaseEnding::Cancel);
    const int coins = Coins();

    Buy(Pack);
    EXPECT_THAT(TextsOf<UIToastMessage>(), ElementsAre(Texts().GetString("store_purchase_usercancelled")));
    EXPECT_THAT(TakeActionLogs(), ElementsAre(AllOf(StartsWith("PURCHASE/FAIL"), HasSubstr("UserCancelled"))));

    SetOnline(false);
    Buy(Pack);
    EXPECT_THAT(TextsOf<UIToastMessage>(), ElementsAre(Texts().GetString("error_network_offline")));
    // Offline the purchase is turned down before it begins, so unlike a cancelled one it leaves no
    // log.
    EXPECT_THAT(TakeActionLogs(), IsEmpty());
    // Lets the toast go before the next purchase.
    RunSeconds(1);

    SetOnline(true);
    store.Ending = PurchaseEnding::Fail;
    Buy(Pack);
    EXPECT_THAT(TextsOf<UIMessageBoxOk>(), Contains(Texts().GetString("store_purchase_failed", "PaymentDeclined")));
    HitKey(Engine::Key::Back);
    RunSeconds(1);

    EXPECT_TRUE(IsInputFree());
    EXPECT_EQ(Coins(), coins);
    EXPECT_THAT(Ledger().Entries(), IsEmpty());
}

TEST_F(PurchaseTest, BuyingWhatIsStillPendingRecoversItAndChargesNothing) {
    // Both purchases are paid but stay pending in the ledger, and nothing is granted yet.
    StartSimulatedStore(PurchaseEnding::Pending);
    Observer observer;
    const int coins = Coins();
    Buy(Pack);
    Buy(Pass);
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(Player().UserInfo().NoAds());

    // The same pack again finishes the pending one: 1000 coins and not 2000, and still one ledger
    // entry for it.
    Buy(Pack);
    Store().UpdateNoAdsState(true);
    EXPECT_EQ(Coins(), coins + 1000);
    EXPECT_TRUE(Player().UserInfo().NoAds());
    // Recovered goods open no popup and are not announced as a purchase. Observers hear of the
    // change in ads alone.
    EXPECT_THAT(observer.Heard, ElementsAre("no ads"));
    EXPECT_THAT(Ledger().Entries(),
                ElementsAre(FieldsAre(Pack, _, Ledger::State::Consumed), FieldsAre(Pass, _, Ledger::State::Owned)));
    EXPECT_TRUE(IsInputFree());
}

TEST_F(PurchaseTest, ThePassTakesTheBannerAwayWhereverItIsBought) {
    StartSimulatedStore();
    Standins::InstallSimulatedAds();
    Await(AdvertisementManager::Instance().ShowAd(ADS_TYPE::DEFAULT_BANNER, true));
    // The banner has to be laid out before it can be hit.
    RunFrames();
    // The banner covers the top left corner of the screen.
    const auto bannerShows = [] { return Engine::Service<Engine::UiSystem>().HitTest({10, 10}) != nullptr; };
    EXPECT_TRUE(bannerShows());
    Buy(Pass);
    EXPECT_FALSE(bannerShows());
}

TEST_F(PurchaseTest, OnlyTheStoresOwnWordTakesThePassAway) {
    // Installed but not started, so the store cannot say yet what is owned. Until it can, the pass
    // stays, even after a failed try to open the store.
    Standins::InstallSimulatedStore();
    Player().UserInfo().SetNoAds(true);
    SetOnline(false);
    Store().UpdateNoAdsState(true);
    Await(Store().OpenStorePopup(eUILayer::BASE));
    EXPECT_THAT(TextsOf<UIToastMessage>(), ElementsAre(Texts().GetString("store_init_failed")));
    EXPECT_TRUE(Player().UserInfo().NoAds());

    SetOnline(true);
    StartStore();
    // The store is running now, and its empty ledger shows that the pass is not owned.
    EXPECT_FALSE(Player().UserInfo().NoAds());

    Observer observer;
    // The start has just cleared the pass. It is set again so that there is a change for the
    // observer to hear.
    Player().UserInfo().SetNoAds(true);
    Store().UpdateNoAdsState(true);
    EXPECT_THAT(observer.Heard, ElementsAre("ads"));
}

TEST_F(PurchaseTest, AStoreThatAnswersLateStillCounts) {
    // Does not answer until FinishStart is called, so the popup has to wait out its limit of about
    // ten seconds.
    auto& store = Testing::ScriptedStore::Install();
    const auto opening = Store().OpenStorePopup(eUILayer::BASE);
    RunSeconds(9);
    EXPECT_FALSE(IsInputFree());
    Await(opening, 1.1);
    EXPECT_EQ(Store().CurrentInitState(), StoreManager::InitState::Failed);
    // The answer comes after the state was set to Failed and must still lead to a working store.
    store.FinishStart();
    EXPECT_TRUE(Store().IsInitialized());
}

TEST_F(PurchaseTest, AnUnlistedProductStaysPending) {
    Product unlisted = PaidCoins();
    unlisted.Definition.Payouts.clear();
    auto& store = StartScriptedStore(unlisted);
    // A confirmation would tell the store that the goods were delivered. With no payouts there is
    // nothing to deliver, so the purchase must stay open.
    const auto confirming = store.Confirmed.Connect([](const Product&) { ADD_FAILURE(); });

    Store().Purchase("coins", eUILayer::BASE);
    store.Listener->OnStorePurchase(unlisted);
    Await(Store().RestorePurchase(false));
    EXPECT_THAT(Logged.Errors, ElementsAre(HasSubstr("coins"), HasSubstr("coins")));
    EXPECT_EQ(Player().UserInfo().PurchaseCount(), 0);
}

TEST_F(PurchaseTest, NothingIsConfirmedWhileTheGoodsCannotBeSaved) {
    auto& store = StartScriptedStore(PaidCoins());
    int confirmations = 0;
    const auto confirming = store.Confirmed.Connect([&](const Product&) { ++confirmations; });
    const int coins = Coins();

    // With no space left the purchase cannot be saved. Confirming it now would lose the goods at
    // the next start.
    GetPlatform().GetDataFolder().SimulateFreeBytes(0);
    Await(Store().RestorePurchase(false));
    Await(Store().RestorePurchase(false));
    EXPECT_EQ(confirmations, 0);

    GetPlatform().GetDataFolder().SimulateFreeBytes(std::nullopt);
    Await(Store().RestorePurchase(false));
    EXPECT_EQ(confirmations, 1);
    // Three tries give 70 coins and not 210, so the two that failed must leave nothing behind in
    // the wallet.
    EXPECT_EQ(Coins(), coins + 70);
}

TEST(StoppedPurchase, TheGoodsAreOnTheDiskWhenTheStoreHearsOfThemAndAreNotGrantedAgain) {
    const Engine::TemporaryFolder atConfirmation;
    int coins = 0;
    {
        OneRun run;
        coins = run.Coins();
        auto& store = run.StartScriptedStore(PaidCoins());
        // Copies the disk at the moment of confirmation, as if the game had been stopped right
        // there.
        const auto confirming = store.Confirmed.Connect([&](const Product&) { run.CopyDataTo(atConfirmation); });
        Store().Purchase("coins", eUILayer::BASE);
        store.Listener->OnStorePurchase(PaidCoins());
    }

    OneRun run(atConfirmation.Path());
    // The 70 coins are in the copy before any store has started, so they were saved ahead of the
    // confirmation.
    EXPECT_EQ(run.Coins(), coins + 70);
    bool confirmed = false;
    const auto confirming =
        run.StartScriptedStore(PaidCoins()).Confirmed.Connect([&](const Product&) { confirmed = true; });
    run.Await(Store().RestorePurchase(false));
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(run.Coins(), coins + 70);
    EXPECT_EQ(run.Player().UserInfo().PurchaseCount(), 1);
}

class StoppedAtEveryFrame : public TestWithParam<std::pair<const char*, int>> {};

TEST_P(StoppedAtEveryFrame, TheGoodsComeExactlyOnceIfTheStoreWasPaid) {
    const auto [productId, productCoins] = GetParam();
    // A deque adds folders without moving the earlier ones, so references to them stay valid.
    std::deque<Engine::TemporaryFolder> stops;
    int coins = 0;
    {
        OneRun run;
        // Manual leaves the purchase sheet open until its Pay button is tapped below.
        run.StartSimulatedStore(PurchaseEnding::Manual);
        coins = run.Coins();
        Store().Purchase(productId, eUILayer::BASE);
        run.RunSeconds(0.4);
        // Connected before the tap, so the first copies still show an unpaid state. A copy is then
        // made at the input phase of each frame.
        const auto copying =
            Engine::Runtime::On(Engine::Phase::Input).Connect([&] { run.CopyDataTo(stops.emplace_back()); });
        run.TapOn<Standins::SimulatedPurchaseSheet>("Pay");
        run.RunFrames(3);
    }

    std::set<std::string> seen;
    for (const Engine::TemporaryFolder& stop : stops) {
        // The second start runs on what the first has left behind and would show goods that are
        // granted twice.
        for (int start = 0; start < 2; ++start) {
            OneRun run(stop.Path());
            const Ledger ledger;
            // One purchase was made, so this is 0 or 1, and it serves as a factor below: a paid
            // pack expects 1 * 1000 more coins, an unpaid one 0.
            const int paid = static_cast<int>(ledger.Entries().size());
            if (start == 0)
                seen.insert(paid ? Engine::EnumText(ledger.Entries()[0].State) : "unpaid");

            run.StartSimulatedStore();
            EXPECT_EQ(run.Coins(), coins + paid * productCoins);
            EXPECT_EQ(run.Player().UserInfo().NoAds(), paid && productId == Pass);
            EXPECT_EQ(run.Player().UserInfo().PurchaseCount(), paid);
            EXPECT_THAT(Ledger().Entries(), Not(Contains(Field(&Ledger::Entry::State, Ledger::State::Pending))));
        }
    }
    // Shows that the copies really caught all three stages. Without this the loop could pass on
    // unpaid folders alone. The last state depends on the product: a pack is consumed, a pass
    // stays owned.
    EXPECT_THAT(seen, UnorderedElementsAre("unpaid", "Pending", AnyOf("Consumed", "Owned")));
}

INSTANTIATE_TEST_SUITE_P(Purchase, StoppedAtEveryFrame,
                         Values(std::pair(Pack, 1000), std::pair(Starter, 3000), std::pair(Pass, 0)));

TEST_F(PurchaseTest, TheSimulatedStoreRestoresWhatIsOwnedButNotWhatWasUsedUp) {
    StartSimulatedStore();
    Buy(Pack);
    CollectRewards();
    Buy(Pass);

    std::vector<std::string> restored;
    for (const bool isOnline : {false, true}) {
        SetOnline(isOnline);
        Mox::IAP::IAPManager::Instance()->RestorePurchase(
            [&](const Product& product) { restored.push_back(product.Definition.Id); });
        RunFrames(2);
    }
    // Two rounds give one report between them, so the store says nothing in the offline one. The
    // pack was consumed and does not come back.
    EXPECT_THAT(restored, ElementsAre(Pass));
}

TEST_F(PurchaseTest, ADamagedLedgerIsSetAside) {
    // JSON that breaks off in the middle, written before the store starts and reads it.
    GetPlatform().GetDataFolder().Replace(Ledger::FileName, "[{\"ProductId\": ");
    StartSimulatedStore();
    Buy(Pack);
    EXPECT_THAT(Ledger().Entries(), SizeIs(1));
    // The new ledger and the damaged one, which is kept and not overwritten.
    EXPECT_THAT(GetPlatform().GetDataFolder().List("store"), SizeIs(2));
    EXPECT_THAT(Logged.Errors, SizeIs(1));
}

}
