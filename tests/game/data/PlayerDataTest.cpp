/*
 * Checks the player's saved data: which keys and forms the fields take in the preferences, what
 * survives a restart, a kill or damaged text, and how the amounts, timers and rank rules behave.
 * Most tests change the data through the Player() objects and then read either those objects or
 * the raw store. Player().Reset() builds the objects again from the store, and Restart() also
 * proves that the values were kept. Times depend on the test clock, so expected values are built
 * from Now() or from fixed dates.
 */
#include "engine/platform/headless/TemporaryFolder.h"
#include "game/data/TimeManager.h"
#include "kit/backend/VantelSystemBase.h"
#include "support/GameDataTest.h"
#include "support/LogCapture.h"

#include <csignal>

namespace {

using Engine::DateTime;
using Engine::Preferences;
using Network::ActionType;

struct PlayerData : Testing::GameDataTest {
    static DateTime Now() { return TimeManager::Instance().GetCurrentLocalTime(); }
    // The same store the player data writes to, so a test can look at raw keys or plant its own.
    Preferences& Store() { return GetPlatform().CheckedPreferences(); }
};

TEST_F(PlayerData, BuildingWritesNothingAndAFirstRunWritesOnlyWhatDiffers) {
    Store().DeleteAll();
    // The objects are built again over an empty store, and their defaults must stay in memory.
    // Merely reading a player may not create saved data.
    Player().Reset();
    EXPECT_THAT(Store().All(), testing::IsEmpty());
    // The number runs from 10000 to 99999, so it has five digits and no leading zero.
    EXPECT_THAT(Player().UserInfo().NickName(), testing::MatchesRegex("Monster[1-9][0-9]{4}"));
    EXPECT_EQ(Player().RankInfo().MyRank().name, Player().UserInfo().NickName());
    EXPECT_EQ(Player().CurrencyInfo().Heart(), 5);

    Player().SetDefaultInfo();
    // The comparison covers the whole store: a default that is written needlessly fails it as much
    // as one that is missing. The device id ends in the time in milliseconds, which matches only
    // because the clock has not moved since it was made. The reset time, 09:00 local, is midnight
    // UTC, as local time is nine hours ahead here.
    EXPECT_EQ(Store().All(),
              (Preferences::Values{
                  {"UserLocalInfo_deviceId",
                   GetPlatform().GetDevice().Id() + GetPlatform().GetClock().UtcNow().ToString("_yyyyMMddHHmmssfff")},
                  {"UserInventoryInfo_inventoryInfo", R"({"20001":3,"20002":3,"20003":3})"},
                  {"UserStageInfo_stageInfo", ""},
                  {"UserTutorialInfo_saveString", ""},
                  {"UserRankInfo_midnightResetTime", DateTime(2027, 1, 5, 9).Ticks()},
              }));
}

TEST_F(PlayerData, EveryFieldHasItsKeyAndFormAndIsBackAfterARestart) {
    const DateTime time(2027, 2, 1);
    UserLocalInfo& user = Player().UserInfo();
    user.SetTermsAgreeVersion(1);
    user.SetUserIdx(42);
    user.SetDeviceId("device");
    user.SetNickName("몬스터");
    user.SetSkinIndex(10001);
    user.SetNoAds(true);
    user.SetNextFreeAdsProductReceiveTime(time);
    user.SetPurchaseCount(2);
    user.SetPlayTime_10m(1.5f);
    user.SetRateFinish(true);
    // The repeated 3 is not added again, and the order of arrival is kept: "[3,1]".
    for (const int index : {3, 1, 3})
        user.Apply(index);
    // Stores the stage after it, 4, as the current one. The cleared index itself lives only in
    // memory and is 0 again after the restart.
    Player().SetClearStageIndex(3);
    // One heart of five is spent, which starts the recharge 600 seconds from now. The third
    // argument adds 60 seconds to the period.
    Player().CurrencyInfo().Apply(-1, 70, 60);
    // The inventory leaves coins out: neither it nor the balance of 70 shows the 9. Item counts
    // have no lower limit here, so 3 - 5 is kept as -2.
    Player().InventoryInfo().Apply({{ITEMTYPE::COIN, 9}, {ITEMTYPE::INGAMEITEM_1, -5}});
    Player().AttendanceInfo().SetAttendanceIndex(2);
    Player().AttendanceInfo().SetAttendanceRewardDay(3);
    Player().AttendanceInfo().SetAttendanceReceivedTime(time);
    Player().AttendanceInfo().SetAttendanceAdsRewardStep(4);
    Player().StageInfo().EnterStage(9);
    // The stage is marked clear even with false as second argument, and its count stays 0, as it
    // was never entered.
    Player().StageInfo().SetStageClear(3, false);
    // A finished step stays finished: the later false for 2 does not undo it.
    for (const auto& [index, isEnd] : {std::pair(2, true), {1, true}, {2, false}})
        Player().TutorialInfo().Apply(index, isEnd);
    // The id is 2^53 + 1, the first whole number a double cannot hold, so reading it through
    // floating point would change it. The empty name in the player's own rank is filled with the
    // nickname.
    Player().RankInfo().Apply({{{"top", 1, 900, 9007199254740993}}, {"", 2, 800, 42}, time, 77});
    // Each flag value raises a counter of its own, so both counts end at 1.
    Player().RankInfo().RankPlayEnter(true);
    Player().RankInfo().RankPlayEnter(false);
    // ENTER is not a funnel step and is left out. The other two are saved by enumerator value, 36
    // and 2, in the order they were sent.
    for (const ActionType step : {ActionType::FUNNEL_35, ActionType::ENTER, ActionType::FUNNEL_1})
        Player().LogInfo().SetSendFunnelLog(step);

    // Built before the restart, so that Now() gives the time the setters saw. The type of a value
    // counts as well, hence the 64-bit numbers for the index and the remaining seconds.
    const Preferences::Values expected{
        {"UserLocalInfo_termsAgreeVersion", 1},
        {"UserLocalInfo_userIdx", std::int64_t{42}},
        {"UserLocalInfo_deviceId", "device"},
        {"UserLocalInfo_nickName", "몬스터"},
        {"UserLocalInfo_skinIndex", 10001},
        {"UserLocalInfo_noAds", true},
        {"UserLocalInfo_nextFreeAdsProductReceiveTime", time.Ticks()},
        {"UserLocalInfo_currentStage", 4},
        {"UserLocalInfo_purchaseCount", 2},
        {"UserLocalInfo_playTime_10m", 1.5f},
        {"UserLocalInfo_rateUsInfo", "[3,1]"},
        {"UserLocalInfo_rateFinish", true},
        {"UserCurrencyInfo_heart", 4},
        {"UserCurrencyInfo_nextHeartRechargeTime", Now().AddSeconds(600).Ticks()},
        {"UserCurrencyInfo_periodHeartEndTime", Now().AddSeconds(60).Ticks()},
        {"UserCurrencyInfo_coin", 70},
        {"UserInventoryInfo_inventoryInfo", R"({"20001":-2,"20002":3,"20003":3})"},
        {"UserAttendanceInfo_attendanceIndex", 2},
        {"UserAttendanceInfo_attendanceRewardDay", 3},
        {"UserAttendanceInfo_attendanceReceivedTime", time.Ticks()},
        {"UserAttendanceInfo_attendanceAdsRewardStep", 4},
        {"UserStageInfo_stageInfo", R"({"9":{"Count":1,"IsClear":false},"3":{"Count":0,"IsClear":true}})"},
        {"UserTutorialInfo_saveString", R"({"2":true,"1":true})"},
        {"UserRankInfo_myRank", R"({"name":"몬스터","rank":2,"score":800,"user_id":42})"},
        {"UserRankInfo_rankingList", R"([{"name":"top","rank":1,"score":900,"user_id":9007199254740993}])"},
        {"UserRankInfo_challengeEndDate", time.Ticks()},
        {"UserRankInfo_challengeRemainSec", std::int64_t{77}},
        {"UserRankInfo_rankFreePlayCount", 1},
        {"UserRankInfo_rankAdsPlayCount", 1},
        {"UserRankInfo_lastRankEnterTime", Now().Ticks()},
        {"UserRankInfo_midnightResetTime", DateTime(2027, 1, 5, 9).Ticks()},
        {"UserLogInfo_funnelList", "[36,2]"},
    };
    Restart();
    EXPECT_EQ(Store().All(), expected);
    // Zero although stage 3 was cleared, because this value has no key.
    EXPECT_EQ(Player().ClearStageIndex(), 0);
    EXPECT_TRUE(Player().UserInfo().IsShow(3));
    EXPECT_EQ(Player().InventoryInfo().GetCount(ITEMTYPE::INGAMEITEM_1), -2);
    EXPECT_EQ(Player().StageInfo().GetLastClearStage(), 3);
    EXPECT_TRUE(Player().TutorialInfo().IsCompleteForceTutorial());
    EXPECT_EQ(Player().RankInfo().RankingList().at(0).user_id, 9007199254740993);
    EXPECT_FALSE(Player().LogInfo().CanSendFunnelLog(ActionType::FUNNEL_1));
    EXPECT_TRUE(Player().LogInfo().CanSendFunnelLog(ActionType::FUNNEL_2));

    Player().Clear();
    using testing::Key;
    // Only the keys are compared. Those four are still present after clearing; the others must be
    // gone.
    EXPECT_THAT(Store().All(),
                testing::ElementsAre(Key("UserInventoryInfo_inventoryInfo"), Key("UserLogInfo_funnelList"),
                                     Key("UserStageInfo_stageInfo"), Key("UserTutorialInfo_saveString")));
}

// Shows that changes reach the disk at the end of a frame. It uses no fixture, because the engine
// that dies has to live in the child process alone.
TEST(PlayerDataDeathTest, AKillKeepsEveryFinishedFrameAndNothingOfTheLast) {
    // Created outside the child, so the folder is still there for the second engine.
    const Engine::TemporaryFolder folder;
    const auto buyAndDie = [&] {
        Testing::HeadlessEngine engine({.DataFolderPath = folder.Path()});
        UserCurrencyInfo currency;
        UserInventoryInfo inventory;
        currency.SetCoin(500);
        inventory.Apply(ITEMTYPE::INGAMEITEM_2, 1);
        // Ends the frame and with it writes both changes, the coins and the item, together.
        engine.RunFrames();
        currency.SetCoin(0);
        // SIGKILL cannot be caught, so no destructor or handler gets to save the 0 set just
        // before.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(buyAndDie(), testing::KilledBySignal(SIGKILL), "");

    const Testing::HeadlessEngine engine({.DataFolderPath = folder.Path()});
    EXPECT_EQ(UserCurrencyInfo().Coin(), 500);
    // One and not four: no default items are handed out when an inventory is built by itself.
    EXPECT_EQ(UserInventoryInfo().GetCount(20002), 1);
}

// Plants three bad texts under each key that holds JSON: one cut off, one of the wrong kind and a
// bare null. The first two cost the key and log one error each. A null is accepted as no data, so
// its key stays and nothing is logged.
TEST_F(PlayerData, DamagedTextCostsOnlyItsOwnKey) {
    Player().CurrencyInfo().SetCoin(70);
    for (const char* key :
         {"UserLocalInfo_rateUsInfo", "UserInventoryInfo_inventoryInfo", "UserStageInfo_stageInfo",
          "UserTutorialInfo_saveString", "UserRankInfo_myRank", "UserRankInfo_rankingList", "UserLogInfo_funnelList"}) {
        for (const std::string text : {"{\"1\":", "\"wrong kind\"", "null"}) {
            // A new capture for each text, so the error count starts from zero.
            const Testing::LogCapture log;
            Store().Set(key, text);
            Preferences::Values expected = Store().All();
            // erase returns 1 when it removes the key, which is also the number of errors
            // expected.
            const std::size_t damaged = text == "null" ? 0 : expected.erase(key);
            Player().Reset();
            EXPECT_EQ(Store().All(), expected) << key << text;
            EXPECT_EQ(log.Errors.size(), damaged) << key << text;
            EXPECT_EQ(Player().RankInfo().MyRank().name, Player().UserInfo().NickName());
        }
    }
}

TEST_F(PlayerData, ReplayingAnEarlierStageKeepsTheProgress) {
    Player().SetClearStageIndex(7);
    // The current stage never moves back, so it stays at 7 + 1 = 8, while the last cleared index
    // does follow the replay.
    Player().SetClearStageIndex(2);
    EXPECT_EQ(Player().UserInfo().CurrentStage(), 8);
    EXPECT_EQ(Player().ClearStageIndex(), 2);
}

TEST_F(PlayerData, HeartsMoveTheRechargeTimer) {
    // Stands for a recharge that is not due, which the data holds as DateTime::Max().
    constexpr int None = -1;
    struct Case {
        int Hearts, DueIn, Change, HeartsAfter, DueInAfter;
    };
    // Spending from a full five starts a timer of 600. Spending more than there is stops at 0 and
    // leaves a running timer alone. A gain while ten seconds overdue credits those ten: -10 + 600
    // = 590. A gain before the due time starts again at 600. Filling up stops the timer, even with
    // a huge amount, and a change of 0 alters nothing.
    const Case cases[] = {{5, None, -1, 4, 600}, {4, 100, -9, 0, 100},       {3, -10, 1, 4, 590},
                          {3, 100, 1, 4, 600},   {3, 100, INT_MAX, 5, None}, {3, 100, 0, 3, 100}};
    const auto at = [](int seconds) { return seconds == None ? DateTime::Max() : Now().AddSeconds(seconds); };
    UserCurrencyInfo& currency = Player().CurrencyInfo();
    for (const Case& c : cases) {
        currency.SetHeart(c.Hearts);
        currency.SetNextHeartRechargeTime(at(c.DueIn));
        currency.Apply(c.Change, 0, 0);
        EXPECT_EQ(currency.Heart(), c.HeartsAfter) << "case " << &c - cases;
        EXPECT_EQ(currency.NextHeartRechargeTime(), at(c.DueInAfter)) << "case " << &c - cases;
    }
    // Set limits the hearts to five but does not touch the timer, which still has the 100 seconds
    // of the last case.
    currency.Set(ITEMTYPE::HEART, 9);
    EXPECT_EQ(currency.Heart(), 5);
    EXPECT_EQ(currency.NextHeartRechargeTime(), at(100));
}

TEST_F(PlayerData, CoinsItemsAndPeriodsStopAtTheirLimits) {
    UserCurrencyInfo& currency = Player().CurrencyInfo();
    currency.SetCoin(20);
    // Only 20 coins are there, so the balance stops at 0 and the previous one is remembered. The
    // period starts now and lasts ten minutes.
    currency.Apply(0, -50, 600);
    EXPECT_EQ(std::pair(currency.PrevCoin(), currency.Coin()), std::pair(20, 0));
    // A period that is still running is extended from its end, not from now: 10 + 60 = 70 minutes.
    currency.Apply(0, 1234567, 3600);
    EXPECT_EQ(currency.GetCoinDisplayString(), "1,234,567");
    EXPECT_EQ(currency.PeriodHeartEndTime(), Now().AddMinutes(70));

    // The greatest date has no room for another second, so adding one must leave it as it is.
    currency.SetPeriodHeartEndTime(DateTime::Max());
    currency.Apply(0, INT_MAX, 1);
    // The sum before this stopped at INT_MAX instead of overflowing. A balance that stands there
    // is not reduced either, so taking 10 leaves it unchanged.
    currency.Apply(0, -10, 0);
    EXPECT_EQ(currency.Coin(), INT_MAX);
    EXPECT_EQ(currency.GetCoinDisplayString(), "999,999,999+");
    EXPECT_EQ(currency.PeriodHeartEndTime(), DateTime::Max());
    Player().InventoryInfo().Apply(20001, INT_MAX);
    EXPECT_EQ(Player().InventoryInfo().GetCount(20001), INT_MAX);
}

TEST_F(PlayerData, ABareRankAnswerReplacesTheStoredBoard) {
    UserRankInfo& rank = Player().RankInfo();
    Player().UserInfo().SetNickName("me");
    rank.Apply({{{"top", 1, 900, 1}}, {"old", 2, 800, 2}});
    // The answer has a null rank and no list at all. Both must replace the old board: the list
    // becomes empty, and the rank falls back to the nickname with zeros. The season's end arrives
    // in UTC and is kept in local time, 00:00 as 09:00.
    rank.Apply(JsonHelper::ToObject<Network::RankListResponse>(
        R"({"my_rank": null, "season_end_time": "2027-01-05T00:00:00Z"})"));
    EXPECT_EQ(Store().Get<std::string>("UserRankInfo_rankingList"), "[]");
    EXPECT_EQ(Store().Get<std::string>("UserRankInfo_myRank"), R"({"name":"me","rank":0,"score":0,"user_id":0})");
    EXPECT_EQ(rank.ChallengeEndDate(), DateTime(2027, 1, 5, 9));
}

TEST_F(PlayerData, OfflineTheDaysPlaysComeBackAndTheSeasonLastsAWeek) {
    UserRankInfo& rank = Player().RankInfo();
    // Passes the first reset, 5 January at 09:00, and the season ends seven days after that one.
    ShiftClock(Engine::TimeSpan::FromDays(1));
    rank.InitOfflineLocalInfo();
    EXPECT_EQ(rank.ChallengeEndDate(), DateTime(2027, 1, 12, 9));
    rank.RankPlayEnter(true);
    rank.RankPlayEnter(false);
    rank.ApplyOfflineMyRank("best", 0, 300);
    // The same score does not replace the earlier one, so the name stays "best".
    rank.ApplyOfflineMyRank("equal", 0, 300);
    // Still the same day, so starting again must not give the plays back.
    rank.InitOfflineLocalInfo();
    EXPECT_EQ(rank.RankFreePlayCount() + rank.RankAdsPlayCount(), 2);

    // The next reset clears the two counters but keeps the rank, as the season goes on.
    ShiftClock(Engine::TimeSpan::FromDays(1));
    rank.InitOfflineLocalInfo();
    EXPECT_EQ(rank.RankFreePlayCount() + rank.RankAdsPlayCount(), 0);
    EXPECT_EQ(rank.MyRank().name, "best");

    // Eight days have now passed in all, which is beyond 12 January at 09:00, so the score is
    // gone.
    ShiftClock(Engine::TimeSpan::FromDays(6));
    rank.InitOfflineLocalInfo();
    EXPECT_EQ(rank.MyRank().score, 0);
}

TEST_F(PlayerData, AnUnsentScoreIsForgottenOnlyForOneSentOfItsSeasonAndAtLeastAsGood) {
    UserRankInfo& rank = Player().RankInfo();
    rank.InitOfflineLocalInfo();
    rank.KeepUnsentRank({.rank_point = 300});
    // Within one season only the better score is kept, so 200 does not replace 300.
    rank.KeepUnsentRank({.rank_point = 200});
    ASSERT_TRUE(rank.UnsentRank());
    // A copy, because the kept score is replaced below while this one is still needed for
    // comparison.
    const Network::UnsentRank lastSeason = *rank.UnsentRank();
    EXPECT_EQ(lastSeason.rank_point, 300);

    // The new season's score comes while the last one's is on its way. The device's clock alone does not end it.
    ShiftClock(Engine::TimeSpan::FromDays(8));
    rank.KeepUnsentRank({.rank_point = 100});
    EXPECT_EQ(rank.UnsentRank()->rank_point, 300);
    EXPECT_EQ(rank.UnsentRank()->season_end_time, lastSeason.season_end_time);
    // Now the server's time is past the season's end too, so the lower 100 counts as the first
    // score of a new season.
    Ostrel::VantelSystemBase::SetServerTimeUTC(Ostrel::VantelSystemBase::ServerTimeUTC().AddDays(8));
    rank.KeepUnsentRank({.rank_point = 100});
    // 300 is more than 100 but belongs to another season, so it may not remove the new score.
    rank.ForgetUnsentRank(lastSeason);
    ASSERT_TRUE(rank.UnsentRank());
    EXPECT_EQ(rank.UnsentRank()->rank_point, 100);

    rank.KeepUnsentRank({.rank_point = 150});
    // The right season but a lower score than the 150 kept since, which therefore still has to be
    // sent.
    rank.ForgetUnsentRank({.rank_point = 100, .season_end_time = rank.UnsentRank()->season_end_time});
    EXPECT_EQ(rank.UnsentRank()->rank_point, 150);
    rank.ForgetUnsentRank(*rank.UnsentRank());
    EXPECT_FALSE(rank.UnsentRank());
}

}
