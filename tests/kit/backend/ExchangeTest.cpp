/*
 * Drives the request queue against a scripted local server and checks both ends: the headers and
 * bodies that arrive there, and the records handed back to the callers. A test scripts replies
 * with Once or Always, then calls Send, which returns the finished record, or Begin, which leaves
 * the request pending for a later Await. LogIn usually comes first, so that the server's list
 * holds just the requests under test. Requests go out in turn, so a failing or hanging one holds
 * back those behind it, and several tests check that the queue moves on afterwards.
 */
#include "BackendTest.h"
#include "engine/core/Bytes.h"
#include "kit/backend/Helpers.h"

namespace Ostrel {
namespace {

using namespace testing;
using ExchangeTest = BackendTest;

// The limit applies to the whole body, not to the text in it. The empty JSON frame takes 11
// characters, so 3061 letters give exactly 3072 bytes, which go out plain, and one letter more
// gives 3073, which are gzipped.
TEST_F(ExchangeTest, SendsItsHeadersInOrderAndCompressesAboveTheLimit) {
    LogIn();
    VantelService::SetHeader("Custom", "x");
    // Just the first ping is answered with a cookie. The second ping sends it back and is answered
    // without one, so the third has none to send.
    Server.Once("game/ping", Script::Respond(Script::Envelope, 200, "Set-Cookie: AWSALB=abc; Path=/\r\n"));
    const std::size_t overhead = std::string_view(R"({"text":""})").size();
    Send(std::string(3072 - overhead, 'a'));
    Send(std::string(3073 - overhead, 'a'));
    Send();

    auto sent = Server.Requests("game/ping");
    ASSERT_EQ(sent.size(), 3U);
    EXPECT_EQ(sent[0].Body.size(), 3072U);
    EXPECT_EQ(sent[0].Header("Content-Encoding"), "");
    EXPECT_EQ(Engine::Gunzip(sent[1].Body).value_or("").size(), 3073U);
    // ElementsAre fixes the order as well as the set, so a header that is added, dropped or moved
    // fails here.
    EXPECT_THAT(sent[1].Headers,
                ElementsAre(Key("Host"), Pair("Cache-Control", "max-age=0, no-cache, no-store"),
                            Pair("Pragma", "no-cache"), Pair("Custom", "x"), Pair("Cookie", "AWSALB=abc"),
                            Pair("Version", "1.0.0"), Pair("BundleVersion", "7"), Pair("Platform", "2"),
                            Pair("Authorization", "Bearer secret-token"), Pair("SeqID", "3"), Pair("SeqCount", "1"),
                            Pair("Accept-Encoding", "gzip"), Pair("Content-Type", "application/json"),
                            Pair("Content-Encoding", "gzip"), Pair("RequestUID", MatchesRegex("[-0-9a-f]{36}")),
                            Key("Content-Length")));
    EXPECT_EQ(sent[2].Header("Cookie"), "") << "an answer without a cookie wipes it";
}

// The cookie's name has to match exactly: AWSALBCORS merely starts with it, and the session cookie
// merely has it in its value. The third answer therefore sets no AWSALB and the earlier pqr stays
// in use, unlike an answer with no Set-Cookie at all, which clears the cookie. When an answer sets
// it twice, the later value wins.
TEST_F(ExchangeTest, TakesTheBalancersCookieFromWhicheverSetCookieHoldsIt) {
    LogIn();
    const std::pair<const char*, const char*> answersAndCookies[] = {
        {"Set-Cookie: AWSALBCORS=mno; Path=/; SameSite=None; Secure\r\nSet-Cookie: AWSALB=mno; Path=/\r\n",
         "AWSALB=mno"},
        {"Set-Cookie: AWSALB=pqr; Path=/\r\nSet-Cookie: AWSALBCORS=pqr; Path=/; SameSite=None; Secure\r\n",
         "AWSALB=pqr"},
        {"Set-Cookie: AWSALBCORS=stu; Path=/; Secure\r\nSet-Cookie: session=AWSALB=1\r\n", "AWSALB=pqr"},
        {"Set-Cookie: AWSALB=old; Path=/\r\nSet-Cookie: AWSALB=new; Path=/\r\n", "AWSALB=new"},
    };
    for (const auto& [headers, cookie] : answersAndCookies) {
        Server.Once("game/ping", Script::Respond(Script::Envelope, 200, headers));
        Send();
    }
    // The last answer's cookie shows only on a further request, hence one ping more than there are
    // answers.
    Send();

    const auto sent = Server.Requests("game/ping");
    ASSERT_EQ(sent.size(), std::size(answersAndCookies) + 1);
    for (std::size_t answer = 0; answer < std::size(answersAndCookies); ++answer)
        EXPECT_EQ(sent[answer + 1].Header("Cookie"), answersAndCookies[answer].second)
            << answersAndCookies[answer].first;
}

// Two failed attempts mean two waits of half a second, so about 1.0 to 1.2 seconds pass. With the
// time scale at zero, a wait measured in scaled time would not end.
TEST_F(ExchangeTest, RetriesHalfASecondApartInUnscaledTimeWithTheSameSequenceId) {
    LogIn();
    Engine::Time::SetScale(0);
    Server.Once("game/ping", Script::Respond("", 404));
    Server.Once("game/ping", Script::Cut());
    Server.Once("game/ping", Script::Respond(Engine::Gzip(R"({"system":{"server":"scripted"},"content":5})")));
    const double start = Engine::Time::UnscaledNow();
    const auto ping = Send();

    EXPECT_NEAR(Engine::Time::UnscaledNow() - start, 1.1, 0.1);
    EXPECT_FALSE(ping->IsError());
    EXPECT_EQ(ping->ErrorCount, 2);
    EXPECT_EQ(ping->ContentTo<int>(), 5);
    const auto sent = Server.Requests("game/ping");
    ASSERT_EQ(sent.size(), 3U);
    // SeqCount is the number of the attempt and RequestUID is new for a retry, while SeqID stays
    // with the request.
    EXPECT_EQ(sent[2].Header("SeqCount"), "3");
    EXPECT_EQ(sent[2].Header("SeqID"), sent[0].Header("SeqID"));
    EXPECT_NE(sent[2].Header("RequestUID"), sent[0].Header("RequestUID"));
}

TEST_F(ExchangeTest, EveryCallerIsAnsweredByAFaultyServerAndTheQueueGoesOn) {
    LogIn();
    // Three attempts are the first try and two retries. A count of one belongs to answers that
    // fail later, such as an envelope of the right shape with a member that cannot be converted,
    // where asking again is not tried.
    const std::pair<Script::Reply, std::size_t> faultsAndAttempts[] = {
        {{}, 3},
        {Script::Cut(), 3},
        {Script::Respond("{}", 500), 3},
        {Script::Respond("{}", 302, "Location: /elsewhere\r\n"), 3},
        // Answers that are no envelope, as a proxy's or a balancer's, are retried as the failures above are.
        {Script::Respond("", 204), 3},
        {Script::Respond(" "), 3},
        {Script::Respond("null"), 3},
        {Script::Respond("[1]"), 3},
        {Script::Respond(R"("Bad Gateway")"), 3},
        {Script::Respond(R"({"error":"Bad Gateway"})"), 3},
        {Script::Respond(R"({"error":["busy"],"content":{"x":1}})"), 3},
        {Script::Respond("<html>Sign in</html>"), 3},
        // An answer that cannot be inflated is not read again.
        {Script::Respond("\x1f\x8b not gzip"), 1},
        {Script::Respond(std::string(100'000, '[')), 3},
        {Script::Respond(R"({"system":{"server_time":"soon"}})"), 1},
        {Script::Respond(R"({"system":{"server_time":"9999-12-31T23:59:59Z"}})"), 1},
        {Script::Respond(R"({"system":{"config":{"revision":"many"}}})"), 1},
    };
    for (const auto& [fault, attempts] : faultsAndAttempts) {
        // One of the replies is 100,000 brackets long, so the trace shows only its start.
        SCOPED_TRACE(fault.Bytes.substr(0, 120));
        Server.ForgetRequests();
        Server.Always("game/ping", fault);
        const auto failing = Begin();
        // Queued before the ping has failed, so it is accepted only if the failure lets the queue
        // go on.
        const auto next = VantelService::Resolve<Sync>()->Request(0);
        EXPECT_EQ(Await(failing)->ErrorKey(), "default_network_error");
        EXPECT_TRUE(Await(next)->IsAccepted());
        EXPECT_EQ(Server.Requests("game/ping").size(), attempts);
    }
}

// With waiting for transfers off, frames run while the reply is outstanding, and more than five
// must pass before the request gives up. The odd capitals show that HasError ignores case.
TEST_F(ExchangeTest, FramesGoOnWhileTheServerHangs) {
    LogIn();
    GetPlatform().SetWaitForTransfers(false);
    Server.Once("game/ping", Script::Hang());
    const auto start = Engine::Time::FrameCount();
    EXPECT_TRUE(Await(Begin<HastyPing>())->HasError("DEFAULT_network_error"));
    EXPECT_GT(Engine::Time::FrameCount() - start, 5);
    EXPECT_TRUE(Send()->IsAccepted());
}

TEST_F(ExchangeTest, FailsLocallyWithoutAUsableAddressOrANetwork) {
    EXPECT_EQ(Send()->ErrorKey(), "invalid_server_url");
    for (const std::string& url :
         {std::string("file:///etc"), Server.Url().substr(7), std::string("http://127.0.0.1:1")}) {
        VantelRuntimeSetting::Current().ServerUrl = url;
        EXPECT_EQ(Send()->ErrorKey(), "default_network_error") << url;
    }
    VantelRuntimeSetting::Current().ServerUrl = Server.Url();
    // The bundle version travels as a header, and a line break in it would start another one, so
    // the request has to fail before it is sent.
    VantelService::SetBundleVersion("1\r\nInjected: 1");
    EXPECT_TRUE(Send()->IsError());

    GetPlatform().SetReachability(Engine::Reachability::None);
    const auto offline = Send();
    EXPECT_EQ(offline->ErrorKey(), "not_reachable_network");
    EXPECT_EQ(offline->ErrorLevel(), 2);
    EXPECT_EQ(offline->ErrorCount, 1);
    // Covers all the sends above: none of them may have reached the server.
    EXPECT_THAT(Server.Paths(), IsEmpty());
}

TEST_F(ExchangeTest, StoppingOrBlockingReleasesWhoeverWaits) {
    LogIn();
    const auto dropped = Begin();
    VantelService::SetBlock(false);
    // Result is read without running a frame, so SetBlock itself must have completed the dropped
    // request.
    EXPECT_EQ(dropped.Result()->ErrorKey(), "default_network_error");

    GetPlatform().SetWaitForTransfers(false);
    Server.Once("game/ping", Script::Hang());
    const auto inFlight = Begin();
    const auto waiting = Begin();
    // Stop has to meet one request on the wire and one still queued, so wait until the server has
    // seen the first.
    ASSERT_TRUE(RunUntil([&] { return !Server.Paths().empty(); }));
    VantelService::Stop();
    EXPECT_EQ(Await(inFlight, 1)->ErrorKey(), "default_network_error");
    EXPECT_EQ(Await(waiting, 1)->ErrorKey(), "default_network_error");

    // While the service is stopped, a request still completes, but as neither an error nor an
    // accepted answer.
    const auto skipped = Send();
    EXPECT_FALSE(skipped->IsError() || skipped->IsAccepted());
    EXPECT_TRUE(VantelService::Start(Handler));
    EXPECT_FALSE(VantelService::Start(Handler));
    EXPECT_TRUE(Send()->IsAccepted());
}

TEST_F(ExchangeTest, AQueueEmptiedDuringTheLoginStillServesTheNextRequest) {
    Route();
    const auto dropped = Begin();
    // The GUID is stored on the way to creating the guest, so a value here means that the login is
    // under way when the queue is emptied.
    ASSERT_TRUE(RunUntil([&] { return !VantelPreferences::CreateGuestGUID.Get().empty(); }));
    VantelService::SetBlock(false);
    EXPECT_TRUE(dropped.Result()->IsError());
    RunSeconds(1);
    EXPECT_TRUE(Send()->IsAccepted());
}

// Checks how lenient the envelope is: a member that is null, empty or of another shape counts as
// absent, and the answer is still accepted at the first attempt.
TEST_F(ExchangeTest, ReadsTheEnvelope) {
    LogIn();
    const auto answer = [&](const std::string& text) {
        Server.Once("game/ping", Script::Respond(text));
        return Send();
    };
    // Every member is optional, the system state too.
    for (const char* empty : {"{}", R"({"system":{"server_time":null},"error":{},"content":0})",
                              R"({"error":"","content":[],"pre_sync":[1]})", R"({"system":{},"post_sync":"x"})"}) {
        const auto ping = answer(empty);
        EXPECT_TRUE(ping->IsAccepted() && !ping->IsWarning() && !ping->ContentTo<int>("x")) << empty;
        EXPECT_EQ(ping->ErrorCount, 0) << empty;
    }

    // Level 0 makes a warning: HasError is false even for the matching key, the content stays
    // readable and the token survives. The same key at level 1 ends the login, as LoginTest shows.
    const auto warning = answer(R"({"error":{"key":"expired_token","level":0},"content":{"x":1}})");
    EXPECT_TRUE(warning->IsWarning() && !warning->HasError("expired_token"));
    EXPECT_EQ(warning->ContentTo<int>("x"), 1);
    EXPECT_NE(VantelService::GetToken(), "");

    int handled = 0;
    // The comma operator counts the call and then returns an empty task for the service to await.
    Handler->DefaultErrorHandler = [&](auto) { return ++handled, Engine::Task<>(); };
    // The level is read from a string, the unusable action becomes 0, and the content is dropped
    // because this is an error.
    const auto error = answer(R"({"error":{"key":"no","level":"1","action":[]},"dev_info":"why","content":{"x":1}})");
    EXPECT_TRUE(error->HasError("no") && error->Content.is_null());
    EXPECT_EQ(error->ErrorAction(), 0);
    EXPECT_EQ(error->DevInfos, "why");
    EXPECT_EQ(handled, 1);
}

// The expected text holds one entry: the Ping reaches its own observers but not those of
// DefaultApiRequest, and the HastyPing reaches neither.
TEST_F(ExchangeTest, PublishesARecordToObserversOfItsExactClass) {
    LogIn();
    std::string seen;
    VantelService::Receive<Ping>()->Subscribe([&](const auto& ping) { seen += "ping:" + ping->text; });
    VantelService::Receive<DefaultApiRequest>()->Subscribe([&](const auto&) { seen += "base"; });
    Send("a");
    Await(Begin<HastyPing>("b"));
    EXPECT_EQ(seen, "ping:a");
}

TEST_F(ExchangeTest, AForeignRecordIsNotRetried) {
    // Implements the bare interface with no attribute and no data, so the service cannot lean on
    // anything that DefaultApiRequest provides.
    struct Foreign final : IApiRequest {
        const ApiAttribute* Attribute() const override { return nullptr; }
        std::string ServerUrl() const override { return Url; }
        std::string ContentType() const override { return {}; }
        Engine::Task<std::string> GenerateRequestData() override { return {}; }
        Engine::Task<> ProcessResponse(std::string) override { return {}; }
        std::string Url;
    };
    const auto foreign = std::make_shared<Foreign>();
    foreign->Url = Server.Url() + "/foreign";
    Server.Always("foreign", Script::Respond("", 500));
    Await(VantelService::Resolve<Ping>()->ApiService->Request(foreign), 2);
    // A single matcher also proves a single attempt, although the server answers 500.
    EXPECT_THAT(Server.Requests(), ElementsAre(Field(&Script::Received::Method, "GET")));
}

// A later part that starts with a slash replaces what came before it, and a dot is accepted only
// in the last part of a path. Building a query skips empty values; parsing one skips names without
// a value and keeps the last duplicate.
TEST(BackendHelpers, JoinPathsAndQueries) {
    EXPECT_EQ(PathHelper::Combine("http://a", "game/sync"), "http://a/game/sync");
    EXPECT_EQ(PathHelper::Combine("http://a/", "game\\sync"), "http://a/game/sync");
    EXPECT_EQ(PathHelper::Combine("a", "/b", "c"), "/b/c");
    EXPECT_TRUE(PathHelper::ValidatePath("a/b.txt"));
    EXPECT_FALSE(PathHelper::ValidatePath("a.b/c"));
    EXPECT_EQ(UriQueryBuilder("u").AppendQueryParameter("a", "").AppendQueryParameter("b", "x y").Build(), "u?b=x%20y");
    EXPECT_THAT(UriQueryHelper::ParseQueryParameters("u?a=1&b&a=2"), ElementsAre(Pair("a", "2")));
    EXPECT_EQ(ZipHelper::UnzipFromBase64(ZipHelper::ZipToBase64("물약")), "물약");
}

}
}
