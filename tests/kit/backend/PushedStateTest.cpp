/*
 * Checks the state that arrives in the system member of an answer: the server clock, the blocks
 * and notices, and the sync and alarm timers that run beside it. Push delivers such a member, and
 * the Run calls let time pass.
 */
#include "BackendTest.h"
#include "kit/backend/VantelScheduler.h"

namespace Ostrel {
namespace {

using Engine::DateTime;
using Engine::TimeSpan;
using PushedStateTest = BackendTest;

TEST_F(PushedStateTest, TheServerClockRunsOnRealTimeWhateverTheDeviceSays) {
    LogIn();
    Push(R"({"server_time":"2030-05-01T10:00:00Z"})");
    ShiftClock(TimeSpan::FromDays(-3));
    Engine::Time::SetScale(0);
    RunSeconds(2.5);
    EXPECT_EQ(VantelSystemBase::ServerTimeUTC(), DateTime(2030, 5, 1, 10, 0, 2, 500));
    // Local time is nine hours ahead of UTC. A pushed time without a zone counts as local, so
    // 10:00 below becomes 01:00 UTC.
    EXPECT_EQ(VantelSystemBase::ServerTime(), DateTime(2030, 5, 1, 19, 0, 2, 500));

    Push(R"({"server_time":"2030-05-01 10:00:00"})");
    EXPECT_EQ(VantelSystemBase::ServerTimeUTC(), DateTime(2030, 5, 1, 1));
}

TEST_F(PushedStateTest, NoticesBlockEveryRecordUntilASystemWithoutThem) {
    LogIn();
    Push(R"({"block":{"user_block":{"block_type":"mute","end_time":"2030-01-01T00:00:00Z"}}})");
    // A null user_block does not lift the block from the push before; both notices are expected
    // below.
    Push(R"({"block":{"maintenance":{"content":"Back soon"},"user_block":null}})");
    // An answer without a system member leaves them as they are.
    Server.Once("game/ping", Script::Respond(R"({"content":{"x":1}})"));
    const auto answer = Send();
    EXPECT_FALSE(answer->IsError());
    EXPECT_TRUE(answer->IsBlock());
    EXPECT_EQ(answer->ContentTo<int>("x"), 1);
    EXPECT_EQ(VantelSystemBase::Userblock().value().block_type, BLOCK_TYPE::MUTE);
    EXPECT_EQ(VantelSystemBase::Maintenance().value().content, "Back soon");

    Push(R"({"config":{"revision":12}})");
    EXPECT_FALSE(Send()->IsBlock());
}

TEST_F(PushedStateTest, SyncsEveryHalfMinuteUntilAnAttemptFails) {
    LogIn();
    Push(R"({"config":{"revision":12}})");
    const auto syncsWithin = [&](double seconds) {
        Server.ForgetRequests();
        RunSeconds(seconds);
        return Server.Requests("game/sync").size();
    };
    EXPECT_EQ(syncsWithin(29), 0U);
    // The seconds add up across calls: 29 and 32 make 61, which takes in the syncs at 30 and 60.
    ASSERT_EQ(syncsWithin(32), 2U);
    EXPECT_EQ(Server.Requests("game/sync")[0].Body, R"({"config_revision":12})");

    Server.Once("game/sync", Script::Cut());
    EXPECT_EQ(syncsWithin(65), 2U) << "the failed attempt and its retry";
    // After the failure syncing rests until another request succeeds.
    Send();
    EXPECT_EQ(syncsWithin(31), 1U);
}

TEST_F(PushedStateTest, ATimerFiresByWhicheverClockGetsThereFirst) {
    int runs = 0;
    Engine::Disposable timer;
    timer = VantelAlarmService::Interval(5, false).Subscribe([&](std::int64_t) {
        // Without this, the 15.8 seconds at the end would allow a third run.
        if (++runs == 2)
            timer.Dispose();
    });
    ShiftClock(TimeSpan::FromHours(1));
    RunFrames(2);
    EXPECT_EQ(runs, 0);

    // Moving the server clock past the due time fires the timer at once, while moving the device
    // clock did not. After the clock is set back, the next run comes from five seconds of elapsed
    // time.
    VantelSystemBase::SetServerTimeUTC(VantelSystemBase::ServerTimeUTC().AddHours(1));
    RunFrames(2);
    EXPECT_EQ(runs, 1);

    VantelSystemBase::SetServerTimeUTC(VantelSystemBase::ServerTimeUTC().AddHours(-1));
    RunSeconds(4.8);
    EXPECT_EQ(runs, 1);
    RunSeconds(11);
    EXPECT_EQ(runs, 2);
}

}
}
