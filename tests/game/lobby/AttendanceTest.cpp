/*
 * Follows the daily attendance gift from the calendar rule through the reward tables to the popup
 * with its ad steps. The first two tests play offline and call the manager directly, moving the
 * clock or the stored record by hand; the last one goes through the buttons with a scripted
 * server. In each, AttendanceReset on the player's record says that a gift is due, and collecting
 * opens a reward popup that must be closed before the test goes on.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/lobby/LobbyTest.h"
#include "game/lobby/attendance/AttendanceManager.h"
#include "game/lobby/attendance/UIAttendancePopup.h"
#include "game/ui/UIRewardCollectPopup.h"
#include "standins/ads/SimulatedAds.h"

namespace {

using namespace testing;
using Engine::TimeSpan;

class Attendance : public Testing::LobbyTest {
protected:
    static AttendanceManager& Manager() { return AttendanceManager::Instance(); }
    static UserAttendanceInfo& Record() { return Player().AttendanceInfo(); }

    // The day that is next afterwards; nothing when no gift was due.
    std::optional<int> CollectAfter(TimeSpan span) {
        ShiftClock(span);
        // The shifted clock is only noticed when frames run, so AttendanceReset is read after
        // them.
        RunFrames(2);
        if (!Record().AttendanceReset)
            return std::nullopt;
        Manager().CollectDailyReward([](bool collected) { EXPECT_TRUE(collected); });
        CloseReward();
        return Record().AttendanceRewardDay();
    }

    void CloseReward() {
        WaitFor<UIRewardCollectPopup>().OnClickCollect();
        EXPECT_TRUE(RunUntil([] { return !Find<UIRewardCollectPopup>(); }));
        RunSeconds(0.5);
    }
};

TEST_F(Attendance, TheCycleMovesOneDayForEachLocalDateThatIsVisited) {
    StartInLobby({.Offline = true});
    EXPECT_EQ(CollectAfter({}), 1);
    Record().SetAttendanceAdsRewardStep(2);
    // The local date changes twelve hours after the start, and 11:59 is one minute short of that.
    // Within a date the ad step is kept; the new date sets it back to 0.
    EXPECT_EQ(CollectAfter(TimeSpan::FromMinutes(11 * 60 + 59)), std::nullopt);
    EXPECT_EQ(Record().AttendanceAdsRewardStep(), 2);
    EXPECT_EQ(CollectAfter(TimeSpan::FromMinutes(1)), 2);
    EXPECT_EQ(Record().AttendanceAdsRewardStep(), 0);
    // Setting the clock back earns nothing, nor does returning to the date last collected. Three
    // days beyond it are worth a single step, from 2 to 3, because missed dates are not made up.
    EXPECT_EQ(CollectAfter(TimeSpan::FromDays(-3)), std::nullopt);
    EXPECT_EQ(CollectAfter(TimeSpan::FromDays(3)), std::nullopt);
    EXPECT_EQ(CollectAfter(TimeSpan::FromDays(3)), 3);
    EXPECT_EQ(Player().CurrencyInfo().Coin(), 300);
    EXPECT_EQ(Player().InventoryInfo().GetCount(ITEMTYPE::INGAMEITEM_1), 4);

    Record().SetAttendanceRewardDay(6);
    // Day 6 is the last of the cycle, so the next is 0, and its gift adds 1000 coins.
    EXPECT_EQ(CollectAfter(TimeSpan::FromDays(1)), 0);
    EXPECT_EQ(Player().CurrencyInfo().Coin(), 1300);
    Record().SetAttendanceRewardDay(40);
    // A stored day outside the cycle is treated as day 0, not reduced modulo seven: 40 would then
    // have given 6.
    EXPECT_EQ(CollectAfter(TimeSpan::FromDays(1)), 1);
}

TEST_F(Attendance, ListsExpandPackagesAndAMissingRowKeepsTheGiftDue) {
    StartInLobby({.Offline = true});
    // A leading space is accepted, while "x", "2x", the empty part and the unknown 999 are
    // skipped. The package 31 is replaced by its rows in place, and a row that occurs twice counts
    // twice, as 11 does.
    const auto rewards = Manager().GetAttendanceRewards(" 1_x__999_31_2x_11");
    std::vector<int> rows;
    for (const auto& reward : rewards)
        rows.push_back(reward->Index);
    EXPECT_THAT(rows, ElementsAre(1, 4, 11, 12, 13, 11));
    auto sum = Manager().GetAttendanceRewardSum(rewards);
    EXPECT_EQ(sum[ITEMTYPE::COIN], 1100);
    EXPECT_EQ(sum[ITEMTYPE::INGAMEITEM_1], 2);

    // No row exists for this index. The optional tells a callback that reported false from one
    // that was never called, and AttendanceReset must stay set so that the gift is not lost.
    Record().SetAttendanceIndex(99);
    std::optional<bool> result;
    Manager().CollectDailyReward([&](bool collected) { result = collected; });
    EXPECT_EQ(result, false);
    TapOn("Attendance");
    EXPECT_TRUE(Record().AttendanceReset);
}

TEST_F(Attendance, ThePopupCollectsAndTheAdStepsUnlockInTurn) {
    StartWithScriptedServer();
    TapOn("Attendance");
    CloseReward();
    const UIAttendancePopup& popup = WaitFor<UIAttendancePopup>();
    EXPECT_TRUE(popup.DailyRewardList[0]->ReceivedDim->IsActive());
    EXPECT_FALSE(popup.DailyRewardList[1]->ReceivedDim->IsActive());
    EXPECT_THAT(TakeActionLogs("ATTENDANCE"), ElementsAre(AllOf(HasSubstr(R"(ATTENDANCE/REWARD {"res1":0,)"),
                                                                EndsWith(R"("acquired_res1":100,"day":0})"))));

    Engine::Service<Standins::SimulatedAds>().Ending = Standins::AdEnding::Watch;
    TapOn<UIAttendancePopup>("Step2");
    GetPlatform().SetReachability(Engine::Reachability::None);
    TapOn<UIAttendancePopup>("Step1");
    ExpectToast("error_network_offline");
    // Covers both taps: the second step is still locked, and the first was refused for want of a
    // network. Neither may log a start.
    EXPECT_THAT(TakeActionLogs("ATTENDANCE"), IsEmpty());

    GetPlatform().SetReachability(Engine::Reachability::LocalNetwork);
    TapOn<UIAttendancePopup>("Step1");
    CloseReward();
    // 100 from the daily gift and 100 from the first ad.
    EXPECT_EQ(Player().CurrencyInfo().Coin(), 200);
    EXPECT_TRUE(popup.AdsRewardList[0]->ReceivedCheckObj->IsActive());
    EXPECT_TRUE(popup.AdsRewardList[1]->WatchAdsButton->Interactable);
    EXPECT_TRUE(popup.AdsRewardList[2]->LockObj->IsActive());
    // One of three steps is done. The second can now be watched, while the third stays locked
    // until its turn.
    EXPECT_FLOAT_EQ(popup.AdsRewardGauge->Value(), 1.0f / 3);
    EXPECT_THAT(TakeActionLogs("ATTENDANCE_ADS"), ElementsAre(HasSubstr("/START"), HasSubstr("/END"),
                                                              EndsWith(R"("acquired_res1":100,"day":0,"type":1})")));
}

}
