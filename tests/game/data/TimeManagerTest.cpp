/*
 * Pins down where day and week boundaries fall in local time, and whose clock decides the day.
 * Each test sets the virtual clock to a local time with its UTC offset, then asks the shared
 * TimeManager. The second test adds a server time two days behind the device and switches the
 * service and the network around it.
 */
#include "game/data/TimeManager.h"

#include "kit/backend/DefaultApiHandler.h"
#include "kit/backend/VantelService.h"
#include "kit/backend/VantelSystemBase.h"
#include "support/EngineTest.h"

namespace {

using Engine::DateTime;
using enum Engine::DayOfWeek;

struct Boundaries : Testing::EngineTest {
    void SetClock(DateTime local, double offsetHours) {
        GetPlatform().GetClock().Set({local, Engine::TimeSpan::FromHours(offsetHours)});
    }

    const TimeManager& Time = TimeManager::Instance();
};

// 4 January 2027 is a Monday.
TEST_F(Boundaries, LieAtUtcMidnightInLocalTime) {
    // This is 18:00 UTC on Monday, so the next UTC midnight is 5:30 local time on Tuesday.
    SetClock({2027, 1, 4, 23, 30}, 5.5);
    EXPECT_EQ(Time.GetNextUTCMidnightToLocalTime(), DateTime(2027, 1, 5, 5, 30));
    EXPECT_EQ(Time.GetNextWeekLocal(Tuesday), DateTime(2027, 1, 5, 5, 30));

    // In UTC it is already 2:00 on Tuesday the 5th. The next Tuesday therefore starts on the 12th
    // at 0:00 UTC, which is 19:00 on the 11th here.
    SetClock({2027, 1, 4, 21}, -5);
    EXPECT_EQ(Time.GetNextUTCMidnightToLocalTime(), DateTime(2027, 1, 5, 19));
    EXPECT_EQ(Time.GetNextWeekLocal(Tuesday), DateTime(2027, 1, 11, 19));

    SetClock({2027, 1, 13, 8}, 0);
    // The 13th is a Wednesday and counts as its own answer; the other two days come from the week
    // before.
    EXPECT_EQ(Time.GetLastWeekLocal(Wednesday), DateTime(2027, 1, 13));
    EXPECT_EQ(Time.GetLastWeekLocal(Thursday), DateTime(2027, 1, 7));
    EXPECT_EQ(Time.GetLastWeekLocal(Tuesday), DateTime(2027, 1, 5));

    // 1 May 2027 is a Saturday, so Sunday the 2nd already opens week 2.
    for (const auto& [day, week] : {std::pair(1, 1), {2, 2}, {31, 6}}) {
        SetClock({2027, 5, day}, 0);
        EXPECT_EQ(Time.GetWeekOrdinalUTC(), week);
    }
}

TEST_F(Boundaries, TheDayFollowsTheServerOnlyWhileOnline) {
    SetClock({2027, 1, 6, 12}, 0);
    using namespace Ostrel;
    VantelSystemBase::SetServerTimeUTC({2027, 1, 4, 12});
    EXPECT_EQ(Time.GetNextUTCMidnightToLocalTime(), DateTime(2027, 1, 7));

    VantelService::Initialize();
    VantelService::Start(std::make_shared<DefaultApiHandler>(
        VantelInitInfo{}, std::make_shared<VantelSystemBase>(std::make_shared<VantelConfigBase>()),
        std::make_shared<VantelAccountBase>()));
    EXPECT_EQ(Time.GetNextUTCMidnightToLocalTime(), DateTime(2027, 1, 5));
    // The week still goes by the device's Wednesday the 6th; the server's Monday would give the
    // 5th.
    EXPECT_EQ(Time.GetNextWeekLocal(Tuesday), DateTime(2027, 1, 12));

    GetPlatform().SetReachability(Engine::Reachability::None);
    EXPECT_EQ(Time.GetNextUTCMidnightToLocalTime(), DateTime(2027, 1, 7));
}

}
