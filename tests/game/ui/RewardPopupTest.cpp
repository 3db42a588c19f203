/*
 * Opens the reward popup with given items, taps Collect and follows the effects that fly coins and
 * hearts to their counters. The popup does not wait for every effect, so one may still be in the
 * air when it has closed. The tests check that each collection completes once and that the coin
 * counter ends at what the player has.
 */
#include "engine/animation/SequenceController.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "game/data/localization/LocalizeExtension.h"
#include "game/lobby/UILobbyCoin.h"
#include "game/ui/PopupTest.h"
#include "game/ui/UIBaseItemIcon.h"
#include "game/ui/UIEffectWrapper.h"
#include "game/ui/UIRewardCollectPopup.h"

namespace {

using namespace Engine;
using enum ITEMTYPE;

struct RewardPopup : Testing::PopupTest {
    // The settings asset outlives the test.
    ~RewardPopup() override {
        OutgamePrefabPath::Instance()->FXRewardCoin = _coinEffect;
        OutgamePrefabPath::Instance()->FXRewardHeart = _heartEffect;
    }

    Ref<UIRewardCollectPopup> Open(std::vector<ItemInfo> rewards) {
        UIPopupHelper::OpenRewardCollectInternal(std::move(rewards), [this] { ++Completions; });
        RunSeconds(0.3);
        return Manager().GetUIBase<UIRewardCollectPopup>();
    }

    int Completions = 0;

private:
    // Copied when the fixture is made, before a test body can change the shared settings.
    const AssetRef _coinEffect = OutgamePrefabPath::Instance()->FXRewardCoin;
    const AssetRef _heartEffect = OutgamePrefabPath::Instance()->FXRewardHeart;
};

TEST_F(RewardPopup, CollectingFliesTheCurrenciesToTheirCountersAndCompletesOnce) {
    const int coinsBefore = Player().CurrencyInfo().Coin();
    // The coins belong to the player before the popup shows them: with 100 coins held, 1,234,467
    // are added to make 1,234,567.
    Player().CurrencyInfo().Apply(0, 1'234'567 - coinsBefore, 0);
    const auto popup = Open({{INGAMEITEM_1, 2}, {COIN, 1'234'567}, {PERIODHEART, 3600}});
    std::vector<std::string> amounts;
    for (const auto* icon : popup->GetNode().FindAllBelow<UICommonItemIcon>())
        amounts.push_back(icon->AmountText->Text());
    // The order shown is not the order given: the heart comes first and the item last. Its 3600
    // seconds read as 1H.
    EXPECT_THAT(amounts, testing::ElementsAre("1H", "1,234,567", "2"));
    EXPECT_EQ(popup->RewardLayoutGroup->Columns, 3);
    const std::string counterBefore = popup->UICoin->CoinText->Text();

    const glm::vec2 collect = PlaceOf(*popup->GetNode().FindNamed("Collect"));
    Tap(collect);
    Tap(collect);
    // The popup and one flight each for coins and hearts; the item has none, and the second tap
    // has added nothing.
    EXPECT_EQ(Manager().GetUIStackCount(), 3);
    for (const auto* counter : popup->GetNode().FindAllBelow<SequencerStartUponCollision>())
        EXPECT_TRUE(RunUntil([&] { return counter->controller->IsPlaying(); }, 1.5));
    Await(popup->Await(), 3);
    EXPECT_NE(popup->UICoin->CoinText->Text(), counterBefore);
    RunSeconds(1);
    EXPECT_EQ(Completions, 1);
    EXPECT_EQ(Manager().GetUIStackCount(), 0);
    EXPECT_THAT(Log.Errors, testing::IsEmpty());
}

TEST_F(RewardPopup, WithoutCurrencyNothingFlies) {
    // Nothing to collect completes within the call, and the count of 2 below includes it.
    UIPopupHelper::OpenRewardCollect(0, 0, [this] { ++Completions; });
    EXPECT_EQ(Completions, 1);
    const auto popup = Open({{INGAMEITEM_1, 1}, {INGAMEITEM_2, 1}, {INGAMEITEM_3, 1}, {PACKAGE, 1}});
    EXPECT_EQ(popup->RewardLayoutGroup->Columns, 4);
    TapOn("Collect");
    Await(popup->Await(), 0.3);
    EXPECT_EQ(Completions, 2);
}

TEST_F(RewardPopup, AMissingOrEmptyEffectStillClosesIt) {
    for (const char* effect : {"", "templates/absent", "templates/ui/Icon"}) {
        OutgamePrefabPath::Instance()->FXRewardCoin.Key = effect;
        Log.Errors.clear();
        Player().CurrencyInfo().Apply(0, 5, 0);
        const auto popup = Open({{COIN, 5}});
        TapOn("Collect");
        Await(popup->Await(), 0.3);
        EXPECT_EQ(std::exchange(Completions, 0), 1) << effect;
        EXPECT_EQ(Manager().GetUIStackCount(), 0);
        EXPECT_FALSE(Log.Errors.empty());
        // The counter still counts up to what the player has.
        const Engine::Label& counter = *popup->UICoin->CoinText;
        // The counter is still on its way when the popup has closed, and needs the further 1.5
        // seconds to reach the total.
        EXPECT_NE(counter.Text(), Extension::ToCommaString(Player().CurrencyInfo().Coin())) << effect;
        RunSeconds(1.5);
        EXPECT_EQ(counter.Text(), Extension::ToCommaString(Player().CurrencyInfo().Coin())) << effect;
    }
}

TEST_F(RewardPopup, ALateFlightLeavesTheNextOpeningAlone) {
    // The hearts complete at once, so the coins land long after the popup has closed.
    OutgamePrefabPath::Instance()->FXRewardHeart.Key = "";
    const auto popup = Open({{HEART, 1}, {COIN, 5}});
    TapOn("Collect");
    Await(popup->Await(), 0.3);
    // The same popup object is opened again, so the coins still flying from the first opening
    // arrive at it.
    ASSERT_EQ(Open({{COIN, 7}}), popup);
    RunSeconds(3);
    EXPECT_TRUE(popup->IsOpened());
    Manager().Clear();
    // The one completion is that of the first opening: clearing the UIs does not complete the
    // second.
    EXPECT_EQ(Completions, 1);
}

}
