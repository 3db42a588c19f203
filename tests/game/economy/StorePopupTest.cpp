/*
 * Runs the store popup against a simulated store and simulated ads, using taps, drags and elapsed
 * time, and judges it by the nodes, texts and action logs that result. The shared fixture makes
 * purchases succeed and, in its destructor, fails a test that logged an error. Popup tests call
 * Open first and then look up the carousel afresh through Carousel, while the two indicator tests
 * skip the popup and build their indicator alone on a canvas. Tweens and scrolling need time to
 * run, so the helpers let some seconds pass before anything is measured.
 */
#include "EconomyTest.h"
#include "engine/ui/PagedScroll.h"
#include "game/economy/store/UIStoreOfferBannerDotIndicator.h"
#include "game/economy/store/UIStorePopup.h"
#include "standins/ads/SimulatedAds.h"
#include "standins/store/SimulatedStore.h"

namespace {

using namespace testing;
using Engine::Ref;

class StorePopupTest : public Testing::EconomyTest {
protected:
    StorePopupTest() { Standins::InstallSimulatedStore().Ending = Standins::PurchaseEnding::Pay; }
    ~StorePopupTest() override { EXPECT_THAT(Logged.Errors, IsEmpty()); }

    void Open() {
        Await(StoreManager::Instance().OpenStorePopup(Mox::UI::eUILayer::BASE));
        RunSeconds(0.5);
    }
    // Moves in ten equal parts, the last of which lands exactly on from + by, so the release adds
    // no jump. The second that follows gives the scroll time to settle before a caller measures
    // it.
    void Drag(glm::vec2 from, glm::vec2 by) {
        Press(from);
        for (int step = 1; step <= 10; ++step)
            Move(from + by * (static_cast<float>(step) / 10));
        Release(from + by);
        RunSeconds(1);
    }

    static UIStoreOfferBannerContainer& Carousel() { return *Ref(Find<UIStoreOfferBannerContainer>()); }
    // Keeps what follows the last dot of each product id. For an id without a dot, rfind gives
    // npos, npos + 1 wraps to 0, and the whole id is kept.
    static std::vector<std::string> Pages() {
        std::vector<std::string> ids;
        for (const auto* banner : Carousel().GetNode().FindAllBelow<UIStoreOfferBanner>())
            ids.push_back(banner->ProductId().substr(banner->ProductId().rfind('.') + 1));
        return ids;
    }

    // The caller gets an indicator that has been through Init and then ResetIndicator, so it
    // already knows its total when SetIndicator is first called.
    template <class Indicator>
    Indicator& MakeIndicator(const std::string& name, int total) {
        Engine::Node& canvas = Engine::Node::Create("Canvas");
        canvas.Add<Engine::Canvas>();
        Indicator& indicator = *Ostrel::AssetService::Instantiate<Indicator>("templates/store/" + name, &canvas);
        indicator.Init();
        indicator.ResetIndicator(total);
        return indicator;
    }
};

TEST_F(StorePopupTest, ItIsRebuiltWithoutWhatWasSoldOutAndEachKindOfTapHasItsLog) {
    LogIn();
    Open();
    // Opening a second time must rebuild the carousel and not add to it: there are still three
    // banners, and the log below holds a single SHOP/ENTER.
    Open();
    EXPECT_THAT(Pages(), ElementsAre("Starter", "Items", "Treasure"));

    TapOn<UIStorePopup>("OfferStarter");
    CollectRewards();
    EXPECT_THAT(Pages(), ElementsAre("Items", "Treasure"));
    EXPECT_THAT(TextsOf<UIStorePopup>(), Contains("3,000"));

    TapOn<UIStoreProduct>("Buy");
    RunSeconds(1);
    EXPECT_THAT(TextsOf<UIStorePopup>(), Not(Contains(Texts().GetString("store_no_ads_title"))));

    // HitTest first proves that the corner point does land on some UI, so the tap is a real one.
    // The popup has to survive it; the Back key is what closes it.
    EXPECT_TRUE(Engine::Service<Engine::UiSystem>().HitTest({5, 1275}));
    Tap({5, 1275});
    RunSeconds(0.5);
    ASSERT_TRUE(Find<UIStorePopup>());
    HitKey(Engine::Key::Back);
    // An offer banner logs SHOP/BUY and a product row PURCHASE/BUY, though both purchases end in
    // PURCHASE/COMPLETE. ElementsAre also fixes the order and rules out further entries, such as
    // one for the corner tap.
    EXPECT_THAT(TakeActionLogs(),
                ElementsAre(StartsWith("SHOP/ENTER"), AllOf(StartsWith("SHOP/BUY"), HasSubstr("Package.Starter")),
                            StartsWith("PURCHASE/COMPLETE"), AllOf(StartsWith("PURCHASE/BUY"), HasSubstr("NoAds")),
                            StartsWith("PURCHASE/COMPLETE"), StartsWith("SHOP/EXIT")));
    EXPECT_TRUE(IsInputFree());
}

TEST_F(StorePopupTest, FreeCoinsNeedAWholeAdAndThenWaitOutTheirCoolDown) {
    LogIn();
    auto& ads = Standins::InstallSimulatedAds();
    Open();
    const int coins = Coins();
    const auto watch = [&](Standins::AdEnding ending) {
        ads.Ending = ending;
        TapOn<UIStoreFreeAdsProduct>("Watch");
        RunSeconds(2.5);
    };

    watch(Standins::AdEnding::Close);
    EXPECT_EQ(Coins(), coins);
    EXPECT_THAT(TakeActionLogs(), Contains(StartsWith("STORE_ADS/FAIL")));

    // The earlier TakeActionLogs removed what the closed ad had logged, so this exact list covers
    // the second attempt alone.
    watch(Standins::AdEnding::Watch);
    CollectRewards();
    EXPECT_THAT(TakeActionLogs(), ElementsAre(StartsWith("STORE_ADS/START"), StartsWith("ADS/START"),
                                              StartsWith("ADS/END"), StartsWith("STORE_ADS/END"),
                                              AllOf(StartsWith("STORE_ADS/REWARD"), HasSubstr("acquired_res1"))));
    // The countdown starts from 30 minutes and some seconds have run since, so only the prefix is
    // compared: 00:29:50 to 00:29:59 will pass.
    EXPECT_THAT(TextsOf<UIStoreFreeAdsProduct>(), ElementsAre("200", StartsWith("00:29:5")));
    // Another try during the cool-down must pay nothing: the balance stays one grant of 200 above
    // the start.
    watch(Standins::AdEnding::Watch);
    EXPECT_EQ(Coins(), coins + 200);

    // 1800 seconds are the full 30 minutes, so the wait is over however much of it had already
    // run.
    ShiftClock(Engine::TimeSpan::FromSeconds(1800));
    RunFrames();
    EXPECT_THAT(TextsOf<UIStoreFreeAdsProduct>(), ElementsAre("200", Texts().GetString("store_free")));
}

TEST_F(StorePopupTest, ASidewaysDragTurnsThePageAndAnUpwardOneScrollsTheList) {
    Open();
    const auto* dots = Find<UIStoreOfferBannerDotIndicator>();
    const glm::vec2 start = PlaceOf(Carousel().GetNode());
    RunSeconds(5);
    EXPECT_EQ(dots->BannerIndex(), 0);
    // From page 0 of three, the neighbour on this side wraps round to the last page, 2.
    EXPECT_EQ(Carousel().GetNextBannerIndex(false), 2);

    Drag(start, {-300, 0});
    EXPECT_EQ(dots->BannerIndex(), 1);
    EXPECT_EQ(PlaceOf(Carousel().GetNode()), start);
    // The upward drag moves the list and so the carousel with it, but the page must stay. The
    // margin of 20 sets a real scroll apart from a slight shift.
    Drag(start, {0, 150});
    EXPECT_EQ(dots->BannerIndex(), 1);
    EXPECT_GT(PlaceOf(Carousel().GetNode()).y, start.y + 20);
    EXPECT_THAT(Standins::Ledger().Entries(), IsEmpty());

    // It does not roll under a finger.
    const glm::vec2 held = PlaceOf(Carousel().GetNode());
    Press(held);
    Move(held - glm::vec2(40, 0));
    EXPECT_TRUE(Carousel().IsDragging());
    Carousel().UpdateRollingAnimation(4);
    Carousel().UpdateRollingAnimation(0);
    // The finger returns to where it went down before it lifts, so the drag itself gives no cause
    // to turn the page. Had the two rolling calls worked during the hold, the dots would have left
    // page 1.
    Move(held);
    RunSeconds(0.3);
    Release(held);
    RunSeconds(1);
    EXPECT_FALSE(Carousel().IsDragging());
    EXPECT_EQ(dots->BannerIndex(), 1);

    // The same pair of calls does turn the page once the finger is up: from 1 to 2, then round the
    // end to 0.
    for (const int page : {2, 0}) {
        Carousel().UpdateRollingAnimation(4);
        Carousel().UpdateRollingAnimation(0);
        EXPECT_EQ(dots->BannerIndex(), page);
    }
}

TEST_F(StorePopupTest, ANewListKeepsTheBannersAndThePageOfWhatIsStillOffered) {
    Open();
    Carousel().BannerScrollSnap->GoToPage(2);
    const auto treasure = Carousel().GetEventBannerByListIndex(2);
    // An empty list changes nothing: the three banners stay.
    Carousel().SetProductList({});
    EXPECT_THAT(Pages(), SizeIs(3));

    StoreProductList offers = StoreManager::Instance().GetStoreProductInfos(StoreProductType::Package);
    // Neither changed entry may get a banner. The first keeps its id but loses the rest, with
    // CanPurchase back at its default; "bare" can be bought but has nothing else to show.
    offers[0] = std::make_shared<StoreProductInfo>(StoreProductInfo{.ProductId = offers[0]->ProductId});
    offers.push_back(std::make_shared<StoreProductInfo>(StoreProductInfo{.ProductId = "bare", .CanPurchase = true}));
    Carousel().SetProductList(offers);
    EXPECT_THAT(Pages(), ElementsAre("Items", "Treasure"));
    // With Starter gone, Treasure moves from index 2 to 1. The selection must follow it, and the
    // banner must be the same object as before, not a new one for the same product.
    EXPECT_EQ(Carousel().GetEventBannerByListIndex(Carousel().BannerScrollSnap->SelectedPage()), treasure);
}

TEST_F(StorePopupTest, TheDotsSlideAndShrinkWhenThereAreMoreThanFit) {
    auto& dots = MakeIndicator<UIStoreOfferBannerDotIndicator>("UIStoreOfferBannerDotIndicator", 12);
    // X is the selected dot, and O, o and . are the three sizes. The row's position follows.
    const auto turnTo = [&](int page) {
        // Goes one page at a time, since the row depends on the way it was reached: the full-size
        // dots shift only when the selection leaves them. The direction is chosen once, and the
        // loop does not run if the page is already selected.
        for (const int step = page < dots.BannerIndex() ? -1 : 1; dots.BannerIndex() != page;)
            dots.SetIndicator(dots.BannerIndex() + step, 12);
        RunSeconds(0.3);
        std::string picture;
        for (const auto* dot : dots.GetNode().FindAllBelow<UIStoreOfferBannerDotIndicatorComponent>()) {
            const float scale = dot->Normal->Scale().x;
            picture += dot->Selected->IsActive() ? 'X' : scale > 0.9f ? 'O' : scale > 0.6f ? 'o' : '.';
        }
        return fmt::format("{} {}", picture, Engine::RoundToInt(dots.IndicatorRoot->AnchoredPosition().x));
    };
    EXPECT_EQ(turnTo(7), "OOOOOOOXo... 0");
    // Page 7 is the last of the full-size dots 0 to 7. One step further leaves them, and the
    // full-size range becomes 3 to 8 with a middle-sized dot on each side. Coming back from 11,
    // page 3 shows that same range and the same offset of -24.
    EXPECT_EQ(turnTo(8), "..oOOOOOXo.. -24");
    EXPECT_EQ(turnTo(11), "...oOOOOOOOX -56");
    EXPECT_EQ(turnTo(3), "..oXOOOOOo.. -24");
    EXPECT_EQ(turnTo(0), "XOOOOOOOo... 0");

    // In the middle of their tweens.
    dots.SetIndicator(9, 12);
    // No frame runs between the two calls, so the reset meets tweens that have just begun. Nothing
    // of the twelve-dot row may remain: three full-size dots, with the row at 112.
    dots.ResetIndicator(3);
    EXPECT_EQ(turnTo(1), "OXO 112");
}

TEST_F(StorePopupTest, TheLineMovesByItsShareOfATrackThatStopsGrowing) {
    auto& line = MakeIndicator<UIStoreOfferBannerLineIndicator>("UIStoreOfferBannerLineIndicator", 3);
    const auto measure = [&](int page) {
        line.SetIndicator(page, 0);
        RunSeconds(0.2);
        return std::array{line.IndicatorTrack->Size().x, line.IndicatorLine->Size().x,
                          line.IndicatorLine->AnchoredPosition().x};
    };
    // Three pages share a track of 144, so the line is 48 wide and page 2 starts at 2 * 48 = 96.
    // At 48 each, twenty pages would need 960, but the track ends at 480: the line shrinks to 24
    // and page 19 starts at 19 * 24 = 456.
    EXPECT_THAT(measure(2), Pointwise(FloatNear(0.01f), {144.0f, 48.0f, 96.0f}));
    line.ResetIndicator(20);
    EXPECT_THAT(measure(19), Pointwise(FloatNear(0.01f), {480.0f, 24.0f, 456.0f}));
}

}
