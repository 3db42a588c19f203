#include "engine/content/Package.h"
#include "game/network/VantelServiceManager.h"
#include "standins/server/Server.h"
#include "support/FailingFront.h"
#include "support/GameTest.h"

#include <atomic>

namespace {

using namespace testing;
using Engine::TimeSpan;
using Network::VantelServiceManager;

// The real game and a back end elsewhere, whose clock the device's does not move, reached through a front.
class Ranking : public Testing::GameTest {
protected:
    using TimePoint = std::chrono::system_clock::time_point;

    Ranking()
        : serverNow(ToTimePoint(GetPlatform().GetClock().UtcNow())),
          server({.DataDirectory = folder.Path(),
                  .ShippedPackage = Engine::DefaultPackageFolder(),
                  .Clock = [this] { return serverNow.load(); }}),
          front(server.Url()) {}

    // A server on this machine counts as reachable from the start.
    void Start(bool isOnline) {
        Launch({.ServerUrl = front.Url()});
        if (!isOnline)
            GetPlatform().SetReachability(Engine::Reachability::None);
        ReachLobby();
    }

    void SetOnline(bool isOnline) {
        GetPlatform().SetReachability(isOnline ? Engine::Reachability::LocalNetwork : Engine::Reachability::None);
        RunSeconds(1.1);
    }

    void PlayRank(int score) {
        Await(VantelServiceManager::Instance()->UpdateUserRank({{RANK_SCORE_TYPE::NORMAL_KILL, score}}, {}, {}));
    }

    int BoardScore() {
        EXPECT_TRUE(Await(VantelServiceManager::Instance()->GetRankList()));
        return Player().RankInfo().MyRank().score;
    }

    static TimePoint ToTimePoint(Engine::DateTime utc) {
        return TimePoint(
            std::chrono::milliseconds((utc - Engine::DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerMillisecond));
    }

    const Engine::TemporaryFolder folder;
    std::atomic<TimePoint> serverNow;
    Standins::Server server;
    Testing::FailingFront front;
};

// Only the server's clock ends a waiting score's season: the one it told last, carried on, or that of its next answer.
// A lower play on the device's moved clock does not start another season in its place.
TEST_F(Ranking, AWaitingScoreOutlivesADeviceClockMovedForward) {
    Start(true);
    SetOnline(false);
    PlayRank(5900);
    ShiftClock(TimeSpan::FromDays(7));
    RunSeconds(2);
    PlayRank(100);
    ASSERT_TRUE(Player().RankInfo().WaitingRank());
    SetOnline(true);
    RunSeconds(2);
    EXPECT_FALSE(Player().RankInfo().UnsentRank());
    EXPECT_EQ(BoardScore(), 5900);

    // A start without the link has not heard the server's clock at all.
    SetOnline(false);
    PlayRank(6100);
    Restart(TimeSpan::FromDays(7));
    Start(false);
    RunSeconds(2);
    PlayRank(200);
    ASSERT_TRUE(Player().RankInfo().WaitingRank());
    EXPECT_EQ(Player().RankInfo().WaitingRank()->rank_point, 6100);
    // The first try may come before the game has found its server again; the next goes half a minute later.
    SetOnline(true);
    RunSeconds(35);
    EXPECT_FALSE(Player().RankInfo().UnsentRank());
    EXPECT_EQ(BoardScore(), 6100);
}

TEST_F(Ranking, AfterAStartWithoutTheLinkTheServersNextAnswerTellsWhetherAScoreIsLate) {
    Start(true);
    SetOnline(false);
    PlayRank(6300);
    Restart();
    serverNow = serverNow.load() + std::chrono::days(8);
    Start(false);
    RunSeconds(2);
    ASSERT_TRUE(Player().RankInfo().WaitingRank());

    SetOnline(true);
    RunSeconds(35);
    EXPECT_FALSE(Player().RankInfo().UnsentRank());
    EXPECT_EQ(BoardScore(), 0);
}

// Whether a waiting score is late is for the server's clock to say: while its answers do not tell it, nothing goes.
TEST_F(Ranking, AScoreWaitsWhileTheServerHasNotToldItsClock) {
    Start(true);
    SetOnline(false);
    PlayRank(6300);
    // Every answer that may come before the score would go leaves out the server's clock, and the sync fails.
    const std::vector<std::string> clockless = {
        "account/server_info", "account/version_routing_hook", "account/login", "account/create_guest",
        "rank/get_rank_list",  "game/update_play_state",       "log/client",    "log/client_action",
        "log/client_actions"};
    for (const auto& path : clockless)
        front.Fail(path, {.DroppedMember = "system"});
    front.Fail("game/sync");
    Restart();
    serverNow = serverNow.load() + std::chrono::days(8);
    Start(false);
    SetOnline(true);
    RunSeconds(35);
    EXPECT_GT(front.Requests("game/sync"), 0);
    EXPECT_EQ(front.Requests("rank/add_rank"), 0);
    ASSERT_TRUE(Player().RankInfo().UnsentRank());

    for (const auto& path : clockless)
        front.Heal(path);
    front.Heal("game/sync");
    RunSeconds(35);
    EXPECT_FALSE(Player().RankInfo().UnsentRank());
    EXPECT_EQ(front.Requests("rank/add_rank"), 0);
    EXPECT_EQ(BoardScore(), 0);
}

}
