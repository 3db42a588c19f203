/*
 * Follows a device from version routing through guest creation and login to the reports sent
 * afterwards. Routing finds the zone and the server info; the first queued request then creates a
 * guest if none is stored, logs in, sends the pending reports and finally goes out itself. Tests
 * break one step with a scripted reply and check what is kept for the next try. The outcome shows
 * in the order of paths at the server, in the preferences, which are kept per zone, and in the
 * shared runtime settings.
 */
#include "BackendTest.h"
#include "kit/backend/Device.h"
#include "kit/backend/VantelServiceHelper.h"
#include "support/LogCapture.h"

#include <fstream>

namespace Ostrel {
namespace {

using namespace testing;
using enum VERSION_ROUTING_RESULT;
using LoginTest = BackendTest;
using RoutingTest = BackendTest;

// Each reply is scripted once for one step, so the steps before it succeed and the result names
// the step that broke. The number of tries grows through the whole table, and the unknown zone
// leaves the setting at DEV.
TEST_F(RoutingTest, AnUnusableAnswerIsAResultAndCountsAsATry) {
    const std::tuple<const char*, Script::Reply, VERSION_ROUTING_RESULT> cases[] = {
        {Script::RoutingPath, Script::Respond("", 404), VERSION_ROUTING_FAILED},
        {Script::RoutingPath, Script::Respond("<html>Sign in</html>"), VERSION_ROUTING_FAILED},
        {Script::RoutingPath, Script::Respond("\x1f\x8b not gzip"), VERSION_ROUTING_FAILED},
        {Script::RoutingPath, Script::Respond(R"({"service_zone":"nowhere"})"), SERVER_INFO_FAILED},
        {"account/server_info", Script::Answer(R"({"content":{"table_revision":"x"}})"), SERVER_INFO_FAILED},
        {"account/server_info", Script::Answer(R"({"content":{"bundle_version":"3\n"}})"), SERVER_INFO_FAILED},
    };
    int tries = 0;
    for (const auto& [path, reply, result] : cases) {
        Server.Once(path, reply);
        EXPECT_EQ(Route().Result, result) << reply.Bytes;
        EXPECT_EQ(VantelVersionRouting::VersionRoutingTryCount(), ++tries);
    }
    EXPECT_FALSE(VantelVersionRouting::HasAtLeastOneSuccess());
    EXPECT_EQ(VantelRuntimeSetting::Current().ServiceZone, VANTEL_ZONE::DEV);
    // With the scripted failures used up, the same call succeeds, so a failed try does not stand
    // in the way of a later one.
    EXPECT_EQ(Route().Info.value().bundle_version, "3");
}

TEST_F(RoutingTest, GivesUpOnASilentServer) {
    // The exchange checks the default of 15 seconds and shortens it in one step. The bound of 10
    // seconds below lies between the two, so the test passes only if the shortened value is used.
    EXPECT_EQ(std::exchange(VantelRuntimeSetting::Current().RoutingTimeoutSeconds, 0.3), 15);
    Server.Once(Script::RoutingPath, Script::Hang());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Route().Result, VERSION_ROUTING_FAILED);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

// The address and the zone are switched before the new server is asked for its info, and its
// refusal does not switch them back.
TEST_F(RoutingTest, TheHookMovesTheDeviceEvenWhenTheNewServerFails) {
    Script other;
    Server.Always("account/version_routing_hook",
                  Script::Answer(R"({"content":{"hook":{"zone":"live","url":")" + other.Url() + R"("}}})"));
    other.Once("account/server_info", Script::Answer(R"({"error":{"key":"no","level":1}})"));
    EXPECT_EQ(Route(true).Result, VERSION_ROUTING_HOOK_SERVER_INFO_FAILED);
    EXPECT_EQ(VantelRuntimeSetting::Current().ServerUrl, other.Url());
    EXPECT_EQ(VantelRuntimeSetting::Current().ServiceZone, VANTEL_ZONE::LIVE);

    other.Once("account/server_info", Script::Answer(R"({"content":{"bundle_version":"other"}})"));
    EXPECT_EQ(Route(true).Info.value().bundle_version, "other");
}

TEST_F(LoginTest, TheFirstQueuedRequestRoutesMakesAGuestLogsInAndReports) {
    // Cutting the first routing makes Route fail, so the queued ping has to begin with routing
    // again.
    Server.Once(Script::RoutingPath, Script::Cut());
    Route();
    // Both reports are made before there is a login. They wait as pending and go out after it,
    // ahead of the ping.
    VantelService::SendTermsAgreement(1);
    VantelService::SendUpdatePlayState(true, false);
    Server.ForgetRequests();
    Send();

    EXPECT_THAT(Server.Paths(),
                ElementsAre(Script::RoutingPath, "account/server_info", "account/create_guest", "account/login",
                            "account/terms_agreement", "game/update_play_state", "game/ping"));
    EXPECT_THAT(
        Server.Requests("account/login").at(0).Body,
        MatchesRegex(
            R"(\{"authid":"secret-auth-id","deviceid":"[^"]+","device":"Headless","advertising_id":"","af_id":""\})"));
    EXPECT_EQ(Server.Requests("game/update_play_state").at(0).Body, R"({"is_play":true,"is_tutorial":false})");
    EXPECT_EQ(Server.Requests("account/terms_agreement").at(0).Header("SeqID"), "");
    // The ping is still number 1 although six requests went out before it.
    EXPECT_EQ(Server.Requests("game/ping").at(0).Header("SeqID"), "1");
    EXPECT_EQ(VantelPreferences::GetInt("DEV.TermsAgreementState"), VantelPreferences::COMPLETE);
    EXPECT_EQ(VantelPreferences::LastLoggedInUserIdx.Get(), Script::UserIdx);
    // Preferences are stored under the zone's name, so a login in DEV leaves LIVE without a user.
    EXPECT_EQ(VantelPreferences::LastLoggedInUserIdx.Get(VANTEL_ZONE::LIVE), 0);
}

TEST_F(LoginTest, TheOtherAccountRequestsSendTheirFieldsInOrder) {
    LogIn();
    // Awaits the answer first, so that the request is in the server's list, then takes the first
    // body sent to that end point.
    const auto sent = [&](const char* endPoint, const auto& answer) {
        Await(answer);
        return Server.Requests(endPoint).at(0).Body;
    };
    const std::string device = R"("deviceid":")" + Device::Id() + R"(","device":")" + Device::Model() + '"';

    // For APPLE the given id is replaced by "none", whereas the DEV platform below sends it as it
    // is.
    EXPECT_EQ(sent("account/create_platform",
                   VantelService::Resolve<CreatePlatform>()->Request(AUTH_PLATFORM::APPLE, "id", "t", "ad", "af", "e")),
              R"({"auth_platform":"APPLE","platform_id":"none","platform_token":"t",)" + device +
                  R"(,"advertising_id":"ad","af_id":"af","email":"e"})");
    EXPECT_EQ(
        sent("account/login_mapping", VantelService::Resolve<LoginMapping>()->Request(AUTH_PLATFORM::DEV, "id", "t")),
        R"({"auth_platform":"DEV","platform_id":"id","platform_token":"t"})");
    EXPECT_EQ(sent("account/delete_cancel", VantelService::Resolve(AccountDeleteCancel::StaticType(), {})->Request()),
              "{}");
    EXPECT_EQ(sent("achievement/get_reward", VantelService::Resolve<GetReward>()->Request({true, {{"wins", 2}}})),
              R"({"is_lobby":true,"achievements":[{"name":"wins","count":2}]})");
}

// The first creation is refused and the second returns an account index that cannot be read.
// Neither gives a token, and the third attempt must send the same body as the first, so the GUID
// has to outlive a failure.
TEST_F(LoginTest, AFailedCreationIsRepeatedUnderTheSameGuid) {
    Route();
    Server.Once("account/create_guest", Script::Answer(R"({"error":{"key":"busy","level":1}})"));
    Server.Once("account/create_guest", Script::Answer(R"({"content":{"create_result":{"accountidx":"x"}}})"));
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_EQ(VantelService::GetToken(), "");
        Send();
    }
    EXPECT_NE(VantelService::GetToken(), "");
    const auto sent = Server.Requests("account/create_guest");
    ASSERT_EQ(sent.size(), 3U);
    EXPECT_EQ(sent[0].Body, sent[2].Body);
}

// The refused ping is not sent again after a new login; it fails, and the user index falls back to
// 0. The following login is made with the stored account, which is why no guest is created at the
// end.
TEST_F(LoginTest, ARefusedTokenFailsItsRequestAndTheNextOneLogsInAgain) {
    LogIn();
    Server.Once("game/ping", Script::Answer(R"({"error":{"key":"expired_token","level":1}})"));
    EXPECT_TRUE(Send()->HasError("expired_token"));
    EXPECT_EQ(VantelAccountBase::UserIdx(), 0);

    // A token with a line break in it is not accepted, since it would be sent in the Authorization
    // header.
    Server.Once("account/login", Script::Answer(R"({"content":{"login_result":{"token":"a\r\nb","useridx":1}}})"));
    Send();
    EXPECT_EQ(VantelService::GetToken(), "");
    Send();
    EXPECT_EQ(VantelAccountBase::UserIdx(), Script::UserIdx);
    EXPECT_THAT(Server.Requests("account/create_guest"), IsEmpty());
}

TEST_F(LoginTest, AReportStaysPendingUntilItsLatestValuesAreAccepted) {
    LogIn();
    Server.Once("account/terms_agreement", Script::Answer(R"({"error":{"key":"no","level":1}})"));
    // Marks a play state report as pending from before, without going through SendUpdatePlayState.
    VantelPreferences::UpdatePlayStateRequestState.Set(VantelPreferences::REQUEST);
    VantelService::SendTermsAgreement(1);
    RunSeconds(1);
    EXPECT_THAT(Server.Paths(), ElementsAre("account/terms_agreement", "game/sync"));

    // The ping is begun but not awaited, so new values can arrive between the accepted terms and
    // the end of the pending play state report. Two reports follow, and the last one has to carry
    // the new values.
    const auto ping = Begin();
    ASSERT_TRUE(RunUntil([] { return VantelPreferences::TermsAgreementState.Get() == VantelPreferences::COMPLETE; }));
    VantelService::SendUpdatePlayState(true, true);
    RunSeconds(1);
    const auto reports = Server.Requests("game/update_play_state");
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_EQ(reports[1].Json()["is_play"], true);
}

TEST_F(LoginTest, SecretsReachNoLogAndNoPlainFile) {
    const Testing::LogCapture log;
    // Puts the login data where it was stored in plain form. Reading it returns the value and also
    // removes the plain entry.
    VantelPreferences::SetString("DEV.LastAccountAuthInfo", R"({"authid":"moved"})");
    EXPECT_EQ(VantelPreferences::GetLastAccountAuthInfo(), R"({"authid":"moved"})");
    EXPECT_FALSE(GetPlatform().PlainPreferences().HasKey("DEV.LastAccountAuthInfo"));
    VantelPreferences::RemoveLastAccountAuthInfo();

    Route();
    // The refused token provokes a warning, so the log checks below have a line to look at.
    Server.Once("account/login", Script::Answer(R"({"content":{"login_result":{"token":"secret-token\n"}}})"));
    Send();
    LogIn();
    RunSeconds(1);
    ASSERT_THAT(log.Warnings, Not(IsEmpty()));
    // The scripted token and auth id both begin with "secret-", so one search covers both.
    for (const auto* lines : {&log.Infos, &log.Warnings, &log.Errors})
        EXPECT_THAT(*lines, Each(Not(HasSubstr("secret-"))));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GetPlatform().GetDataFolder().Path())) {
        std::ostringstream bytes;
        bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        EXPECT_EQ(bytes.str().find(Script::AuthId), std::string::npos) << entry.path();
        EXPECT_EQ(bytes.str().find(Script::Token), std::string::npos) << entry.path();
    }
}

}
}
