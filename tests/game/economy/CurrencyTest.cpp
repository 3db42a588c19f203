/*
 * Tests hearts, coins and the conditions built on them, with time moved by hand. Hearts shifts the
 * virtual clock and then ticks CurrencyManager itself, so nothing recharges between two calls of
 * TickAfter. An observer records the heart count of each change it hears, which shows both what
 * happened and what was kept quiet. Conditions asks ConditionChecker by name with lists of texts,
 * as data files would hold them. A full wallet has 5 hearts and one recharge takes 600 seconds.
 */
#include "game/data/TimeManager.h"
#include "game/economy/AdvertisementManager.h"
#include "game/economy/ConditionChecker.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/GameNotificationHelper.h"
#include "support/GameDataTest.h"

namespace {

using namespace testing;
using Engine::DateTime;
using Engine::TimeSpan;

// Registers itself on construction and has no destructor that signs off, so a destroyed observer
// is left for the manager to notice. With Leaves set it removes itself in the middle of being
// told.
struct Observer final : Engine::Object, CurrencyManager::ICurrencyChanged {
    Observer() { CurrencyManager::Instance().AddCurrencyChangedListener(this); }

    void OnChanged(int heart, int /*coin*/) override {
        Hearts.push_back(heart);
        if (Leaves)
            CurrencyManager::Instance().RemoveCurrencyChangedListener(this);
    }

    std::vector<int> Hearts;
    bool Leaves = false;
};

struct Hearts : Testing::GameDataTest {
    static UserCurrencyInfo& Wallet() { return Player().CurrencyInfo(); }
    static DateTime Now() { return TimeManager::Instance().GetCurrentLocalTime(); }

    // Passes a full update interval whatever the clock did, so that the manager does its check in
    // this very call. A negative shift stands for a clock that was set back.
    void TickAfter(double seconds) {
        ShiftClock(TimeSpan::FromSeconds(seconds));
        Currencies.OnUpdate(CurrencyManager::UpdateIntervalSec);
    }
    const std::vector<Engine::Notification>& Notifications() { return GetPlatform().GetNotifications().Scheduled(); }

    CurrencyManager& Currencies = CurrencyManager::Instance();
    Observer Told;
};

TEST_F(Hearts, RechargeOneAtATimeAndAClockSetBackLosesNone) {
    Currencies.ConsumeHeart(1);
    TickAfter(480);
    Currencies.ConsumeHeart(1);
    // The second spend does not restart the running timer: 600 - 480 leaves 120 seconds.
    EXPECT_EQ(Currencies.HeartRechargeRemainTime(), TimeSpan::FromSeconds(120));
    ASSERT_THAT(Notifications(), SizeIs(1));
    // The notification is for a full wallet: 120 seconds for the first missing heart and 600 for
    // the second.
    EXPECT_EQ(Notifications()[0].LocalTime, Now().AddSeconds(720));

    TickAfter(119);
    EXPECT_EQ(Wallet().Heart(), 3);
    TickAfter(1);
    // A day back right after a recharge must neither take the heart away nor delay the next one by
    // a day.
    TickAfter(-86400);
    EXPECT_EQ(Wallet().Heart(), 4);
    TickAfter(86400 + 600);
    EXPECT_THAT(Told.Hearts, ElementsAre(4, 3, 4, 5));
    EXPECT_THAT(Notifications(), IsEmpty());
}

TEST_F(Hearts, TheTimerIsAtMostOneRechargeAwayAfterTheZoneOrTheClockMoves) {
    const TimeSpan period = TimeSpan::FromSeconds(Wallet().HeartRechargeSec());
    Engine::VirtualClock& clock = GetPlatform().GetClock();
    // Local time is UTC plus the offset, so adding the new offset to UtcNow keeps the instant and
    // changes just what the device shows.
    const auto moveZone = [&](TimeSpan offset) { clock.Set({clock.UtcNow() + offset, offset}); };
    moveZone(TimeSpan::FromHours(9));
    Currencies.ConsumeHeart(1);

    // The same instant, in UTC, then a day back on the device's clock.
    moveZone(TimeSpan::Zero());
    // The due time was noted nine hours ahead of this clock and would be 9:10 hours away. The tick
    // cuts the wait to one period.
    TickAfter(0);
    EXPECT_EQ(Currencies.HeartRechargeRemainTime(), period);
    TickAfter(-86400);
    EXPECT_EQ(Currencies.HeartRechargeRemainTime(), period);
    TickAfter(300);
    EXPECT_EQ(Currencies.HeartRechargeRemainTime(), TimeSpan::FromSeconds(300));
    EXPECT_EQ(Wallet().Heart(), 4);
    TickAfter(300);
    EXPECT_EQ(Wallet().Heart(), 5);

    // Read after a restart, too.
    Currencies.ConsumeHeart(1);
    Restart();
    ShiftClock(TimeSpan::FromHours(-2));
    // Two hours back would make the wait 2:10 hours. The stored time is already cut to one period
    // when it is read, before InitHeartRecharge has run.
    EXPECT_EQ(Wallet().NextHeartRechargeTime(), Now().AddSeconds(600));
    CurrencyManager::Instance().InitHeartRecharge();
    CurrencyManager::Instance().OnUpdate(CurrencyManager::UpdateIntervalSec);
    EXPECT_EQ(CurrencyManager::Instance().HeartRechargeRemainTime(), period);
}

TEST_F(Hearts, CatchUpKeepsThePhaseAndTellsNobody) {
    Currencies.ApplyCurrency(-4, 0, 0, false);
    Restart(TimeSpan::FromSeconds(1600));
    // Has to be read before InitHeartRecharge, which moves it on.
    const DateTime due = Wallet().NextHeartRechargeTime();
    Currencies.InitHeartRecharge();
    // 1600 seconds hold two whole periods, so 1 heart becomes 3. The due time moves by 2 * 600 and
    // not to a full period from now, which keeps the 400 seconds already waited.
    EXPECT_EQ(Wallet().Heart(), 3);
    EXPECT_EQ(Wallet().NextHeartRechargeTime(), due.AddSeconds(1200));

    // 576,000 periods pass, and the hearts still stop at 5.
    ShiftClock(TimeSpan::FromDays(4000));
    Currencies.InitHeartRecharge();
    EXPECT_EQ(Wallet().Heart(), 5);
    EXPECT_THAT(Told.Hearts, IsEmpty());
}

TEST_F(Hearts, MissingWithoutASpendStillRecharge) {
    Currencies.SetCurrency(ITEMTYPE::HEART, 0);
    // With no hearts even a need of 0 is refused.
    EXPECT_FALSE(Currencies.CanPlayStage(0));
    // SetCurrency spends nothing through ConsumeHeart, yet the recharge timer has to run.
    EXPECT_EQ(Currencies.HeartRechargeRemainTime(), TimeSpan::FromSeconds(600));
    TickAfter(600);
    EXPECT_TRUE(Currencies.CanPlayStage(1));
    EXPECT_FALSE(Currencies.CanPlayStage(2));
}

TEST_F(Hearts, APeriodMakesPlayFreeFromOneTickToAnother) {
    Wallet().SetHeart(0);
    Currencies.Apply({{ITEMTYPE::PERIODHEART, 60}, {ITEMTYPE::COIN, 7}, {ITEMTYPE::INGAMEITEM_1, 1}}, false);
    EXPECT_EQ(Wallet().Coin(), 7);
    // The period has been granted but takes effect with the next tick.
    EXPECT_FALSE(Currencies.CanPlayStage(1));
    TickAfter(0);
    EXPECT_TRUE(Currencies.CanPlayStage(1));

    Wallet().SetHeart(2);
    ShiftClock(TimeSpan::FromSeconds(60));
    // The 60 seconds are over by the clock, but no tick has seen it, so this spend is still free.
    // Observers hear 2 and not 1.
    Currencies.ConsumeHeart(1);
    TickAfter(0);
    EXPECT_FALSE(Currencies.EnablePeriodHeart());
    EXPECT_THAT(Told.Hearts, ElementsAre(0, 2));
}

TEST_F(Hearts, AreBoughtOnlyWhenMissingAndAffordable) {
    // Full hearts, one coin short, and just enough: the price is 1000 coins and the hearts may not
    // go above 5.
    const std::tuple<int, int, bool> cases[] = {{5, 1000, false}, {3, 999, false}, {3, 1000, true}};
    for (const auto& [hearts, coins, bought] : cases) {
        Wallet().SetHeart(hearts);
        Wallet().SetCoin(coins);
        std::optional<bool> result;
        Currencies.BuyHeart([&](bool success) { result = success; });
        // Stays empty if the callback was not called before BuyHeart returned, and then equals
        // neither true nor false.
        EXPECT_EQ(result, bought);
        // A bool adds as 0 or 1, which is the one heart bought.
        EXPECT_EQ(Wallet().Heart(), hearts + bought);
        EXPECT_EQ(Wallet().Coin(), bought ? 0 : coins);
    }
}

TEST_F(Hearts, ObserversThatLeaveOrDieCostTheOthersNothing) {
    Told.Leaves = true;
    auto dead = std::make_unique<Observer>();
    Observer last;
    // It registered itself already. Adding it again must not make it hear a change twice, as the
    // two entries below show.
    Currencies.AddCurrencyChangedListener(last);
    // Dies between two living observers in the list, while Told leaves during the first change.
    // The last one must still hear both.
    dead.reset();
    Currencies.ConsumeHeart(1);
    Currencies.ConsumeHeart(1);
    EXPECT_THAT(Told.Hearts, ElementsAre(4));
    EXPECT_THAT(last.Hearts, ElementsAre(4, 3));
}

TEST_F(Hearts, TheAttendanceReminderIsForTomorrowEvenBeforeTodaysHour) {
    ShiftClock(TimeSpan::FromHours(-6));
    GameNotificationHelper::ReserveAttendanceNotification();
    // Reserving again replaces the reminder, so one stays scheduled.
    GameNotificationHelper::ReserveAttendanceNotification();
    ASSERT_THAT(Notifications(), SizeIs(1));
    EXPECT_EQ(Notifications()[0].LocalTime, DateTime(2027, 1, 5, 9));
    EXPECT_THAT(Notifications()[0].Text, Not(StartsWith("@")));
}

struct Conditions : Testing::GameDataTest {
    static bool Meets(std::string_view name, const std::vector<std::string>& values) {
        return ConditionChecker::Instance().MeetCondition(name, values);
    }
};

// An empty name is always met and an unknown one is not. ClearStage accepts a match among several
// values, while IsClearStage goes by the first alone, so "abc" before "3" fails.
TEST_F(Conditions, AreFoundByNameAndReadWholeNumbers) {
    Player().SetClearStageIndex(5);
    Player().StageInfo().SetStageClear(3, true);
    const std::tuple<const char*, std::vector<std::string>, bool> cases[] = {
        {"", {}, true},
        {"Unheard", {"5"}, false},
        {"CLEARSTAGE", {"x", " +5 "}, true},
        {"clearstage", {"5th", "4294967301"}, false},
        {"IsClearStage", {"3"}, true},
        {"IsClearStage", {"abc", "3"}, false},
        {"IsClearStage", {}, false},
        {"GetAttendanceRewardDay", {"0"}, true},
        {"GetAttendanceRewardDay", {"zero"}, false}};
    for (const auto& [name, values, met] : cases) {
        EXPECT_EQ(Meets(name, values), met) << name << PrintToString(values);
        // The third argument is the outcome asked for, so false turns every answer round, even
        // that of an unknown name.
        EXPECT_EQ(ConditionChecker::Instance().MeetCondition(name, values, false), !met);
    }
    EXPECT_TRUE(ConditionChecker::Instance().MeetCondition(CONDITIONCHECKER_TYPE::ISCLEARSTAGE, {{"3"}}));
}

TEST_F(Conditions, AnInterstitialNeedsPlaysAndAPause) {
    // The values are the placement, the least number of plays and the pause in seconds since the
    // last ad.
    const auto allowed = [](const char* plays) { return Meets("CanPlayInterstitialAd", {"rank_end", plays, "60"}); };
    auto& ads = AdvertisementManager::Instance();
    Player().IncreasePlayCount();
    // A single play is too few even for a minimum of 0.
    EXPECT_FALSE(allowed("0"));
    Player().IncreasePlayCount();
    EXPECT_TRUE(allowed("2"));
    EXPECT_FALSE(Meets("CanPlayInterstitialAd", {"RANK_END", "0"}));
    EXPECT_FALSE(Meets("CanPlayInterstitialAd", {"NOWHERE", "0", "0"}));

    ads.UpdateInGamePlayCount(ADS_TYPE::RANK_END);
    // Once the placement has its own record, its count of 1 is what matters, although the player
    // has 2 plays.
    EXPECT_FALSE(allowed("2"));
    // A minimum that is not a number sets no limit.
    EXPECT_TRUE(allowed("none"));
    EXPECT_TRUE(allowed("1"));

    // Puts the last ad 59 seconds back without showing one. One more second completes the pause of
    // 60.
    const_cast<DateTime&>(ads.GetAdsPlayInfo(ADS_TYPE::RANK_END)->PrevPlayTime) =
        TimeManager::Instance().GetCurrentLocalTime().AddSeconds(-59);
    EXPECT_FALSE(allowed("1"));
    ShiftClock(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(allowed("1"));
    Player().UserInfo().SetNoAds(true);
    EXPECT_FALSE(allowed("1"));
}

}
