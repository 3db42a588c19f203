#include "game/network/VantelServiceManager.h"

#include "game/data/user/ClientInfoManager.h"
#include "game/network/VantelModels.h"
#include "kit/assets/AssetService.h"
#include "kit/backend/ServerAddress.h"
#include "kit/backend/VantelService.h"
#include "standins/server/Database.h"
#include "standins/server/EmbeddedServer.h"
#include "standins/server/Server.h"
#include "support/EngineTest.h"
#include "support/FailingFront.h"
#include "support/LogCapture.h"
#include "support/ScriptedServer.h"

namespace Network {
namespace {

using namespace testing;
using Script = Testing::ScriptedServer;
using Result = VantelServiceManager::eLoginResult;

constexpr const char* LogFile = "ClientActionLog.txt";

VantelServiceManager& Manager() {
    return *VantelServiceManager::Instance();
}

ClientInfoManager& Player() {
    return ClientInfoManager::Instance();
}

// One player's copy of the game.
class Game : public Testing::HeadlessEngine {
public:
    // As start-up does it.
    Result Launch(const std::string& serverUrl) {
        // The address comes first, because the requests below go to it. Without Initialize, Login
        // would answer NotInitialized.
        Engine::Service<Ostrel::ServerAddress>().Url = serverUrl;
        Player().Reset();
        Manager().Initialize();
        Await(Manager().GetVersionRouting());
        return Await(Manager().Login());
    }

    Result LaunchEmbedded() { return Launch(Standins::StartEmbeddedServer().value()); }

    void SetOnline(bool isOnline) {
        // Changes only what the platform reports. No frame runs here, so a caller who needs the
        // game to notice has to run some.
        GetPlatform().SetReachability(isOnline ? Engine::Reachability::LocalNetwork : Engine::Reachability::None);
    }

    // Whether the back end took it at the first try.
    bool Submit(int score) {
        // The score goes in two parts that the game has to add up: 150 is sent as 149 + 1. The
        // callback may also run long after this has returned false, when a kept score is taken,
        // and raises ScoresTaken then.
        const int taken = ScoresTaken;
        Await(Manager().UpdateUserRank({{RANK_SCORE_TYPE::NORMAL_KILL, score - 1}, {RANK_SCORE_TYPE::BOSS_KILL, 1}},
                                       {{ITEMTYPE::INGAMEITEM_2, 4}}, [this] { ++ScoresTaken; }));
        return ScoresTaken > taken;
    }

    // My score on the board, as the back end tells it.
    int BoardScore() {
        // If the request fails, the test is marked as failed and the score that the game already
        // held is returned.
        EXPECT_TRUE(Await(Manager().GetRankList()));
        return Player().RankInfo().MyRank().score;
    }

    // Counts callbacks over the whole test; a relaunch does not set it back.
    int ScoresTaken = 0;

    // Takes the lines out of the file, each as "CATEGORY/ACTION {values}".
    std::vector<std::string> TakeLogs() {
        // Half a second lets pending lines reach the file. A missing file reads as no lines, and
        // removing it at the end leaves the next call only what is new.
        RunSeconds(0.5);
        std::vector<std::string> logs;
        std::istringstream lines(GetPlatform().GetDataFolder().Read(LogFile).value_or(""));
        for (std::string line; std::getline(lines, line);) {
            const auto log = Engine::ParseJson(line);
            logs.push_back(log.value("category", "") + "/" + log.value("action", "") + " " +
                           log.value("action_info", ""));
        }
        GetPlatform().GetDataFolder().Remove(LogFile);
        return logs;
    }
};

// Game stays apart from the test base, so that a test can also create one as a plain object, as
// the one with two players does.
class NetworkTest : public Test, public Game {};

TEST_F(NetworkTest, ASecondStartIsTheSameUserOnTheSamePort) {
    EXPECT_EQ(Await(Manager().Login()), Result::NotInitialized);
    ASSERT_EQ(LaunchEmbedded(), Result::Success);
    const auto user = Player().UserInfo().UserIdx();
    const std::string url = Ostrel::VantelRuntimeSetting::Current().ServerUrl;
    EXPECT_NE(user, 0);
    EXPECT_EQ(VantelAccount::UserModel()->UserIdx().Value(), user);
    EXPECT_EQ(VantelSystem::GetConfig<VantelConfig>()->Bundle_url().Value(), url + "/content");
    EXPECT_EQ(Manager().ServerInfo().value().bundle_version, Manager().BundleVersion());
    // This version has to outlast the restart and the next login, which must not put the server's
    // back in its place.
    Manager().SetBundleVersion("77");

    Restart();
    ASSERT_EQ(LaunchEmbedded(), Result::Success);
    EXPECT_EQ(VantelAccount::UserIdx(), user);
    EXPECT_EQ(Ostrel::VantelRuntimeSetting::Current().ServerUrl, url);
    EXPECT_EQ(Manager().BundleVersion(), "77");
}

TEST_F(NetworkTest, TheEmbeddedServerOffersTheShippedContentSoNothingIsDownloaded) {
    Await(Ostrel::AssetService::Initialize());
    ASSERT_EQ(LaunchEmbedded(), Result::Success);
    const std::string url = fmt::format("{}/zqk/Live/Android/1.0.0.{}/AssetBundles",
                                        VantelSystem::GetConfig<VantelConfig>()->Bundle_url().Value(),
                                        Manager().ServerInfo().value().bundle_version);
    ASSERT_TRUE(Await(Ostrel::AssetService::UpdateNewRemoteCatalogAsync(url, "catalog_1.0.0.json")));
    // Done at once after the catalog's update, because there is nothing to fetch.
    EXPECT_TRUE(Ostrel::AssetService::GetAllAssetDownloadHandle()->IsDone());
}

TEST(SharedServer, TwoPlayersSeeEachOtherAfterItRestarts) {
    const Engine::TemporaryFolder folder;
    Standins::ServerOptions options{.DataDirectory = folder.Path()};
    // A fixed time makes the season's end a known date, which the last line checks.
    options.Clock = [] { return std::chrono::sys_days(std::chrono::year(2027) / 1 / 4); };
    std::optional<Standins::Server> server(std::in_place, options);
    // The port that the first start was given goes into the options, so the server comes back at
    // the address that the second player holds.
    options.Port = server->Port();
    {
        // The first game ends with this block, before the second is built, as Manager and Player
        // have no way to say which of two games is meant.
        Game first;
        first.Launch(server->Url());
        Player().UserInfo().SetNickName("물약");
        ASSERT_TRUE(first.Submit(500));
    }
    Game second;
    second.Launch(server->Url());
    ASSERT_TRUE(second.Submit(200));

    // With the server gone the request fails. The data lies in the folder, which outlives the
    // server, so the next one knows both scores.
    server.reset();
    EXPECT_FALSE(second.Await(Manager().GetRankList()));
    server.emplace(options);
    ASSERT_TRUE(second.Await(Manager().GetRankList()));
    EXPECT_THAT(Player().RankInfo().RankingList(), ElementsAre(FieldsAre("물약", 1, 500, 1), FieldsAre(_, 2, 200, 2)));
    EXPECT_EQ(Player().RankInfo().MyRank().rank, 2);
    EXPECT_EQ(Player().RankInfo().ChallengeEndDate(), Engine::DateTime(2027, 1, 5, 9));
}

TEST_F(NetworkTest, APlayerIsNotLockedOutByAnotherServerOrALostDatabase) {
    ASSERT_EQ(LaunchEmbedded(), Result::Success);
    // Each server starts from an empty folder and does not know the account that the game has
    // saved, yet the login has to succeed.
    for (int count = 0; count < 2; ++count) {
        const Engine::TemporaryFolder folder;
        const Standins::Server other({.DataDirectory = folder.Path()});
        Restart();
        EXPECT_EQ(Launch(other.Url()), Result::Success);
    }
    // 8,192 letters are no database. The embedded server has to start all the same and take the
    // player in.
    GetPlatform().GetDataFolder().Replace("server/server.db", std::string(8192, 'x'));
    Restart();
    EXPECT_EQ(LaunchEmbedded(), Result::Success);
}

TEST_F(NetworkTest, LogsFromOfflineAndFromBeforeAKillArriveOnceEach) {
    SetOnline(false);
    EXPECT_EQ(LaunchEmbedded(), Result::NetworkNotReachable);
    for (int count = 0; count < 5; ++count)
        Manager().SendActionLog(CatetoryType::SHOP, ActionType::BUY);
    RunSeconds(0.5);
    const std::string unsent = GetPlatform().GetDataFolder().Read(LogFile).value();

    // The second time, it is as if the game had died between the server's answer and the removal of the lines.
    for (int run = 0; run < 2; ++run) {
        Restart();
        // Put back before the launch, so that the game finds the lines at its start. In the second
        // run the back end already has these five and has to recognise them.
        GetPlatform().GetDataFolder().Replace(LogFile, unsent);
        LaunchEmbedded();
        RunSeconds(11);
        EXPECT_THAT(TakeLogs(), IsEmpty());
    }
    // Read straight from the back end's file: 5 rows and not 10, although each line was there to
    // be sent twice.
    Standins::Database database(GetPlatform().GetDataFolder().PathOf("server/server.db"));
    EXPECT_THAT(database.Run("SELECT 1 FROM action_logs WHERE record ->> 'action' = 'BUY' AND "
                             "record ->> 'offline' = 1 AND record ->> 'useridx' = 1"),
                SizeIs(5));
}

TEST_F(NetworkTest, ReconnectsWhenTheNetworkAndThenTheServerComeBack) {
    Script server;
    // Two answers that are not JSON, each used up by one request, so the first tries after the
    // link returns fail as well.
    server.Once(Script::RoutingPath, Script::Respond("<html>"));
    server.Once(Script::RoutingPath, Script::Respond("<html>"));
    server.Always("log/client_actions", Script::Respond("", 500));
    SetOnline(false);
    Launch(server.Url());
    Manager().TryConnectSever();
    RunSeconds(1);
    SetOnline(true);
    RunSeconds(30);
    // Half a minute after the link came back there is still no login; it comes within the next
    // four seconds.
    EXPECT_EQ(VantelAccount::UserIdx(), 0);
    RunSeconds(4);
    EXPECT_EQ(Player().UserInfo().UserIdx(), Script::UserIdx);
    EXPECT_EQ(server.Requests("game/sync").back().Header("BundleVersion"), "3");
    EXPECT_THAT(TakeLogs(), ElementsAre(StartsWith("LOGIN/ENTER"), StartsWith("LOGIN/RECONNECT")));
}

TEST_F(NetworkTest, ObserversMayDieOrLeaveWhileTheyAreTold) {
    struct Observer : Engine::Object, VantelServiceManager::IConnectionStateChanged {
        void OnChanged(bool isOnline) override {
            Heard.push_back(isOnline);
            // Leaving from inside the call changes the manager's listeners while it is telling
            // them.
            if (Leaves)
                Manager().RemoveConnectStateChangedListener(this);
        }
        bool Leaves = false;
        std::vector<bool> Heard;
    };
    Observer leaving;
    Observer staying;
    leaving.Leaves = true;
    auto dying = std::make_unique<Observer>();
    // One observer is added twice, but hears each change once.
    for (Observer* observer : {dying.get(), &leaving, &staying, &staying})
        Manager().AddConnectStateChangedListener(observer);
    // Destroyed without being removed from the manager, which has to pass over it at the next
    // change.
    dying.reset();

    LaunchEmbedded();
    RunSeconds(1.1);
    SetOnline(false);
    RunSeconds(3);
    EXPECT_THAT(leaving.Heard, ElementsAre(true));
    EXPECT_THAT(staying.Heard, ElementsAre(true, false));
}

TEST_F(NetworkTest, RankingTakesWhatTheServerGivesAndKeepsOfflineScores) {
    Script server;
    Launch(server.Url());
    Player().UserInfo().SetNickName("Ann");
    EXPECT_TRUE(Submit(150));
    EXPECT_EQ(server.Requests("rank/add_rank").at(0).Body,
              R"({"rank_point":150,"nickname":"Ann","use_item1":0,"use_item2":4,"use_item3":0})");

    // An answer without content, or with a score of the wrong type, is refused. A null list is
    // taken, as an empty one.
    const std::pair<const char*, bool> answers[] = {{"{}", false},
                                                    {R"({"content":{"rank_list":[{"score":"x"}]}})", false},
                                                    {R"({"content":{"rank_list":null}})", true}};
    for (const auto& [answer, isStored] : answers) {
        server.Once("rank/get_rank_list", Script::Answer(answer));
        EXPECT_EQ(Await(Manager().GetRankList()), isStored) << answer;
    }
    // The answer that was taken holds no own row, which leaves the game's nickname with zeros.
    EXPECT_THAT(Player().RankInfo().MyRank(), FieldsAre("Ann", 0, 0, 0));

    SetOnline(false);
    EXPECT_FALSE(Submit(90));
    // The score has not gone out, but already shows as the player's own.
    EXPECT_EQ(Player().RankInfo().MyRank().score, 90);
}

// The game speaks to the embedded back end through a front that fails what it is told to.
class BehindAFront : public NetworkTest {
protected:
    BehindAFront() : front(Standins::StartEmbeddedServer().value()) { EXPECT_EQ(Launch(front.Url()), Result::Success); }

    // After a restart of the game, which stops its back end.
    void Relaunch(Engine::TimeSpan closedFor = {}) {
        // The front lives on with its orders and counts, so request counts run on across the
        // restart. The embedded server comes back on its old port, where the front still looks for
        // it.
        Restart(closedFor);
        ASSERT_TRUE(Standins::StartEmbeddedServer());
        ASSERT_EQ(Launch(front.Url()), Result::Success);
    }

    Testing::FailingFront front;
};

TEST_F(BehindAFront, AScoreThatFailsToGoIsSentOnceTheBackEndAnswersAgainInTheSameRunOrTheNext) {
    const std::string path = "rank/add_rank";
    ASSERT_EQ(BoardScore(), 0);
    front.Fail(path);
    EXPECT_FALSE(Submit(300));
    EXPECT_FALSE(Submit(200));
    // Three attempts for each of the two plays.
    EXPECT_EQ(front.Requests(path), 6);
    front.Heal(path);
    RunSeconds(10);
    // Healing alone sends nothing. The next try comes about half a minute after the failure: none
    // after 10 seconds, one after 35. It carries the 300 only.
    EXPECT_EQ(front.Requests(path), 6);
    RunSeconds(25);
    EXPECT_EQ(front.Requests(path), 7);
    // Each play's callback, when the better score was taken.
    EXPECT_EQ(ScoresTaken, 2);
    EXPECT_EQ(BoardScore(), 300);
    RunSeconds(60);
    EXPECT_EQ(front.Requests(path), 7);

    // The better one goes; a worse one is taken with it.
    front.Fail(path);
    EXPECT_FALSE(Submit(500));
    EXPECT_FALSE(Submit(400));
    RunSeconds(1);
    front.Heal(path);
    Relaunch();
    RunSeconds(1);
    // Seven from before, three failed attempts each for 500 and 400, and one after the relaunch,
    // which makes 14.
    EXPECT_EQ(front.Requests(path), 7 + 3 + 3 + 1);
    EXPECT_EQ(BoardScore(), 500);
    RunSeconds(60);
    EXPECT_EQ(front.Requests(path), 14);
}

TEST_F(BehindAFront, AnUnsentScoreDoesNotGoIntoTheNextSeason) {
    const std::string path = "rank/add_rank";
    ASSERT_EQ(BoardScore(), 0);
    front.Fail(path);
    EXPECT_FALSE(Submit(300));
    front.Heal(path);

    // After eight days the score's season is over when the game starts again. The count stays at
    // the three failed attempts, and the score is dropped instead of sent.
    Relaunch(Engine::TimeSpan::FromDays(8));
    RunSeconds(40);
    EXPECT_EQ(front.Requests(path), 3);
    EXPECT_EQ(BoardScore(), 0);
    EXPECT_FALSE(Player().RankInfo().UnsentRank());
}

TEST_F(BehindAFront, AnAnswerThatIsNotTheBackEndsEnvelopeIsAFailure) {
    const std::string path = "rank/add_rank";
    ASSERT_EQ(BoardScore(), 0);
    // As a proxy or a balancer in the middle of a deploy answers.
    const std::pair<int, const char*> answers[] = {
        {204, ""}, {200, ""}, {200, "null"}, {200, "[1]"}, {200, R"({"error":"Bad Gateway"})"}};
    int requests = 0;
    for (const auto& [status, body] : answers) {
        // Each of these answers has a status of success, so the body has to decide. With three
        // attempts per play the count goes 3, 6, 9, 12, 15.
        front.Fail(path, {.Status = status, .Body = body});
        EXPECT_FALSE(Submit(300)) << status << body;
        EXPECT_EQ(front.Requests(path), requests += 3);
        EXPECT_TRUE(Player().RankInfo().UnsentRank());
    }
    front.Fail("game/sync", {.Status = 200, .Body = R"({"error":"Bad Gateway"})"});
    // Spelled out here, because Relaunch expects a login that succeeds.
    Restart();
    ASSERT_TRUE(Standins::StartEmbeddedServer());
    EXPECT_EQ(Launch(front.Url()), Result::SyncError);

    front.Heal("game/sync");
    front.Heal(path);
    Relaunch();
    RunSeconds(1);
    EXPECT_EQ(BoardScore(), 300);
    EXPECT_FALSE(Player().RankInfo().UnsentRank());
}

// Every member of the envelope is optional, its system state too: such an answer is taken, or read as an error.
TEST_F(BehindAFront, AnAnswerWithoutTheSystemStateIsTheBackEndsWord) {
    const std::string path = "rank/add_rank";
    ASSERT_EQ(BoardScore(), 0);
    // The back end still gets each request and judges it; only this member is taken out of its
    // answer.
    front.Fail(path, {.DroppedMember = "system"});
    Player().UserInfo().SetNickName("Ann\tLee");
    EXPECT_FALSE(Submit(300));
    // One request and not three: a refused name is an answer, so it is not tried again at once.
    EXPECT_EQ(front.Requests(path), 1);
    ASSERT_TRUE(Player().RankInfo().UnsentRank());
    EXPECT_EQ(Player().RankInfo().UnsentRank()->refused_name, "Ann\tLee");

    Player().UserInfo().SetNickName("Ann Lee");
    RunSeconds(1);
    EXPECT_EQ(front.Requests(path), 2);
    EXPECT_EQ(ScoresTaken, 1);
    EXPECT_FALSE(Player().RankInfo().UnsentRank());
    // The answers still lack the member, and the score is taken all the same.
    EXPECT_TRUE(Submit(400));
    EXPECT_EQ(front.Requests(path), 3);
    EXPECT_EQ(BoardScore(), 400);
}

TEST_F(BehindAFront, ARankPlayThatEndsOfflineIsSentWhenTheLinkReturns) {
    ASSERT_EQ(BoardScore(), 0);
    SetOnline(false);
    EXPECT_FALSE(Submit(250));
    EXPECT_EQ(Player().RankInfo().MyRank().score, 250);
    RunSeconds(5);
    EXPECT_EQ(front.Requests("rank/add_rank"), 0);

    SetOnline(true);
    // The return of the link sends the score right away, without the half minute that follows a
    // failed attempt.
    RunSeconds(1);
    EXPECT_EQ(ScoresTaken, 1);
    EXPECT_EQ(front.Requests("rank/add_rank"), 1);
    EXPECT_EQ(BoardScore(), 250);
}

TEST_F(BehindAFront, AScoreRefusedForItsNameWaitsUntilTheNameChanges) {
    const std::string path = "rank/add_rank";
    // A name that an older rule allowed, and the back end now refuses.
    Player().UserInfo().SetNickName("Ann\tLee");
    EXPECT_FALSE(Submit(300));
    EXPECT_EQ(front.Requests(path), 1);
    ASSERT_TRUE(Player().RankInfo().UnsentRank());
    EXPECT_EQ(Player().RankInfo().UnsentRank()->refused_name, "Ann\tLee");
    // The score is held back, so there is nothing to send, but it still counts as waiting.
    EXPECT_FALSE(Player().RankInfo().UnsentRankToSend());
    ASSERT_TRUE(Player().RankInfo().WaitingRank());
    EXPECT_EQ(Player().RankInfo().WaitingRank()->rank_point, 300);
    Relaunch();
    // Longer than the wait between tries. The refused name is saved with the score, so even after
    // a restart the same name is not tried again.
    RunSeconds(40);
    EXPECT_EQ(front.Requests(path), 1);

    Player().UserInfo().SetNickName("Ann Lee");
    RunSeconds(1);
    EXPECT_EQ(front.Requests(path), 2);
    EXPECT_EQ(BoardScore(), 300);
    EXPECT_FALSE(Player().RankInfo().WaitingRank());
}

TEST_F(BehindAFront, AScoreRefusedForItsNameIsForgottenWithItsPlayWhenItsSeasonEnds) {
    const std::string path = "rank/add_rank";
    Player().UserInfo().SetNickName("Ann\tLee");
    EXPECT_FALSE(Submit(300));
    ShiftClock(Engine::TimeSpan::FromDays(8));
    RunSeconds(35);
    EXPECT_FALSE(Player().RankInfo().UnsentRank());

    // Another season's score, refused too, then taken under a new name: only its own play hears of it.
    EXPECT_FALSE(Submit(200));
    Player().UserInfo().SetNickName("Ann Lee");
    RunSeconds(1);
    // The refused 300, the refused 200, and the 200 under its new name. One callback and not two,
    // as that of the first play went with its score.
    EXPECT_EQ(front.Requests(path), 3);
    EXPECT_EQ(ScoresTaken, 1);
    EXPECT_EQ(BoardScore(), 200);
}

// Only the envelope's own token errors forget the token.
TEST_F(BehindAFront, AnHttp401IsAFailedAttemptLikeAnyOther) {
    const std::string path = "rank/add_rank";
    ASSERT_EQ(BoardScore(), 0);
    const int logins = front.Requests("account/login");
    const std::string token = Ostrel::VantelService::GetToken();
    const auto user = VantelAccount::UserIdx();
    front.Fail(path, {.Status = 401});
    EXPECT_FALSE(Submit(300));
    EXPECT_EQ(front.Requests(path), 3);
    EXPECT_EQ(Ostrel::VantelService::GetToken(), token);
    EXPECT_EQ(VantelAccount::UserIdx(), user);

    front.Heal(path);
    RunSeconds(35);
    // The kept score goes out in a fourth request, without a new login.
    EXPECT_EQ(front.Requests("account/login"), logins);
    EXPECT_EQ(front.Requests(path), 4);
    EXPECT_EQ(ScoresTaken, 1);
    EXPECT_EQ(BoardScore(), 300);
}

TEST_F(BehindAFront, AnOutsizedAnswerIsAnErrorThatIsNotReadToItsEnd) {
    ASSERT_TRUE(Await(Manager().GetRankList()));
    const std::string path = "rank/get_rank_list";
    // 120 << 20 bytes are 120 MiB.
    front.Fail(path, {.OutsizedBytes = std::int64_t{120} << 20});

    const Testing::LogCapture log;
    EXPECT_FALSE(Await(Manager().GetRankList()));
    // One request from the first line of the test and three attempts at the outsized answer.
    // Together those three leave a single warning.
    EXPECT_EQ(front.Requests(path), 4);
    // Each of the three attempts stops a little beyond the limit, by what the sockets had taken.
    EXPECT_LT(front.BytesSent(path), 3 * (Ostrel::VantelRuntimeSetting::LargestAnswerSize + (std::int64_t{8} << 20)));
    EXPECT_THAT(log.Warnings, ElementsAre(HasSubstr("larger than")));
    EXPECT_THAT(log.Errors, IsEmpty());

    front.Heal(path);
    EXPECT_TRUE(Await(Manager().GetRankList()));
}

TEST_F(NetworkTest, ALogCarriesTheResourcesFirstAndEachKeysFirstValue) {
    SetOnline(false);
    Launch("");
    // Set after the launch, because Launch resets the player. The coins appear as res1 and the two
    // added items in res5.
    Player().CurrencyInfo().SetCoin(12);
    Player().InventoryInfo().Apply(ITEMTYPE::INGAMEITEM_2, 2);
    const std::string base = R"({"res1":12,"res2":5,"res3":0.0,"res4":3,"res5":5,"res6":3)";

    // The 0 for res1 comes after the resources and is dropped, so the line keeps 12.
    Manager().SendActionLog(CatetoryType::SHOP, ActionType::ADS,
                            ActionInfo().Add(ActionInfoType::price, 0.99f).Add(ActionInfoType::res1, 0));
    Manager().SendItemActionLog(4, ITEMTYPE::INGAMEITEM_2, true, ActionType::USE, ItemUseType::Coin);
    EXPECT_THAT(TakeLogs(), ElementsAre("SHOP/ADS " + base + R"(,"price":0.99})",
                                        "INGAME_ITEM_2_ADS/USE " + base + R"(,"stage":4,"use_type":2})"));
}

TEST_F(NetworkTest, FunnelStepsPassTheirStageGateOnce) {
    SetOnline(false);
    Launch("");
    // The space after the number keeps step 1 from matching FUNNEL_10.
    const auto step = [](int number) { return StartsWith(fmt::format("FUNNEL/FUNNEL_{} ", number)); };
    // Sends three steps with that many stages cleared and returns the lines that passed. With one
    // stage cleared, 10 does not come again, 11 passes and 12 is too early; with two, 12 passes
    // and 11 is not repeated.
    const auto offer = [&](int cleared, ActionType early) {
        Player().SetClearStageIndex(cleared);
        for (const ActionType action : {early, ActionType::FUNNEL_11, ActionType::FUNNEL_12})
            Manager().SendFunnelLog(action);
        return TakeLogs();
    };
    EXPECT_THAT(offer(0, ActionType::FUNNEL_10), ElementsAre(step(10)));
    EXPECT_THAT(offer(1, ActionType::FUNNEL_10), ElementsAre(step(11)));
    EXPECT_THAT(offer(2, ActionType::FUNNEL_1), ElementsAre(step(12)));

    // Ten calls leave five lines; the other calls log nothing.
    for (const int stage : {1, 2, 3, 10, 11}) {
        Manager().SendStageFunnelLog(stage, true);
        Manager().SendStageFunnelLog(stage, false);
    }
    EXPECT_THAT(TakeLogs(), ElementsAre(step(19), step(20), step(21), step(34), step(35)));
}

}
}
