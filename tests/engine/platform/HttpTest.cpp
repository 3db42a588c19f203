/*
 * Runs a real HTTP server on the local machine and sends requests to it through the platform's
 * Http. The fixture starts the server on a free port, and its handlers echo, redirect or stall on
 * demand. A stalled answer keeps a transfer under way until the test releases, cancels or cuts it
 * off. Completions are delivered by running frames, which Await and RunUntil do, while Wait blocks
 * without them.
 */
#include "support/EngineTest.h"

#include <httplib.h>

#include <thread>

namespace Engine {
namespace {

using namespace testing;

class HttpTest : public Testing::EngineTest {
protected:
    HttpTest() {
        // A stalled answer occupies a thread until it is released, and a test may have two of
        // them, so the server needs threads to spare for other requests.
        server.new_task_queue = [] { return new httplib::ThreadPool(4); };
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            // Sends each request header back under a "Got-" name, which lets a test see what
            // really went over the wire.
            for (const auto& [name, value] : request.headers)
                response.set_header("Got-" + name, value);
            response.body = request.body;
        });
        server.Get("/ok", [](const auto&, httplib::Response& response) { response.body = "fine"; });
        server.Get("/moved", [](const auto&, httplib::Response& response) { response.set_redirect("/ok"); });
        server.Get("/escape",
                   [](const auto&, httplib::Response& response) { response.set_redirect("file:///etc/passwd"); });
        // Sends half of what it promised, and hangs up once released.
        server.Get("/stall", [this](const auto&, httplib::Response& response) {
            // Announces 8 bytes but delivers 4. Returning false then ends the answer early, which
            // the client must see as a broken connection.
            response.set_content_provider(8, "text/plain", [this](size_t, size_t, httplib::DataSink& sink) {
                sink.write("half", 4);
                released.wait(false);
                return false;
            });
        });
        // The port is bound before the thread starts, so base is complete before any request can
        // use it.
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        serving = std::jthread([this] { server.listen_after_bind(); });
        // Waits for the server to run, so that neither a request nor the stop in the destructor
        // can come before it.
        while (!server.is_running())
            std::this_thread::yield();
    }

    ~HttpTest() override {
        // Handlers still waiting must be released first, or the server could not finish and
        // joining its thread would hang.
        ReleaseStalled();
        // Closes the connections that are kept alive, which the server would wait for.
        Restart();
        server.stop();
    }

    void ReleaseStalled() {
        // The flag stays set, so later requests to /stall in the same test no longer block.
        released = true;
        released.notify_all();
    }

    std::shared_ptr<HttpTransfer> StartStalled(const CancellationToken& token = {}) {
        // By default a frame waits for running transfers to finish, which this one cannot do
        // before it is released.
        GetPlatform().SetWaitForTransfers(false);
        auto transfer = http.Start({.Url = base + "/stall"}, token);
        EXPECT_TRUE(RunUntil([&] { return transfer->BytesReceived() == 4; }));
        return transfer;
    }

    Http& http = GetPlatform().GetHttp();
    httplib::Server server;
    std::string base;
    std::atomic<bool> released = false;
    // Declared last and so destroyed first: the thread is joined while the server and the flag it
    // uses still exist.
    std::jthread serving;
};

TEST_F(HttpTest, SendsARawBodyAndOnlyTheGivenHeadersPastAnyProxy) {
    // Nothing is expected to answer at this proxy address, so a request that honoured the variable
    // would fail. The exceptions are cleared because they could exempt the local address and hide
    // that.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    // Zero bytes show that the body is sent by its length and not cut at the first one.
    const std::string body(2'000'000, '\0');
    const auto answer = http.Send({.Url = base + "/echo", .Body = body, .Headers = {{"SeqID", "7"}}});
    RunFrames();

    ASSERT_TRUE(answer.IsDone());
    const HttpResponse response = answer.Result();
    EXPECT_TRUE(response.Ok() && response.Body == body) << response.Error;
    EXPECT_EQ(response.Header("got-seqid"), "7");
    for (const char* unasked : {"Got-Accept", "Got-Expect", "Got-Content-Type", "Got-User-Agent"})
        EXPECT_FALSE(response.Header(unasked)) << unasked;
}

TEST_F(HttpTest, TellsConnectionErrorsFromProtocolErrors) {
    using enum HttpResult;
    // By default a redirect is not followed and comes back as a 302. When one is allowed, it still
    // may not lead to a file. A failed connection reports status 0, even for /stall, where the
    // answer had begun.
    const std::tuple<HttpRequest, HttpResult, int> cases[] = {
        {{.Url = base + "/missing"}, ProtocolError, 404},
        {{.Url = base + "/moved"}, ProtocolError, 302},
        {{.Url = base + "/moved", .RedirectLimit = 1}, Success, 200},
        {{.Url = base + "/escape", .RedirectLimit = 1}, ConnectionError, 0},
        {{.Url = base + "/stall", .TimeoutSeconds = 0.05}, ConnectionError, 0},
        {{.Url = base + "/ok", .Headers = {{"A", "b\r\nInjected: c"}}}, ConnectionError, 0},
        {{.Url = "http://127.0.0.1:1/"}, ConnectionError, 0},
        {{.Url = "file:///etc/passwd"}, ConnectionError, 0},
        {{.Url = "game/sync"}, ConnectionError, 0},
    };
    for (const auto& [request, result, status] : cases) {
        const HttpResponse response = Await(http.Send(request));
        EXPECT_EQ(std::pair(response.Result, response.Status), std::pair(result, status)) << request.Url;
        EXPECT_EQ(response.Error.empty(), result == Success) << request.Url;
    }
}

TEST_F(HttpTest, ABlockingWaitNeedsNoFrameAndRunsNoContinuation) {
    const auto stalled = StartStalled();
    const auto transfer = http.Start({.Url = base + "/ok"});
    EXPECT_EQ(transfer->Wait().Body, "fine");
    // The answer has already arrived, but whoever awaits the completion must not be resumed in the
    // middle of a blocking call; that is left to the next frame.
    EXPECT_FALSE(transfer->Completion().IsDone());
    RunFrames();
    EXPECT_TRUE(transfer->Completion().IsDone());

    EXPECT_EQ(stalled->BytesExpected(), 8);
    ReleaseStalled();
    EXPECT_EQ(stalled->Wait().Result, HttpResult::ConnectionError);
}

TEST_F(HttpTest, CancellingAndGoingOfflineEndTransfersUnderWay) {
    const CancellationSource cancellation;
    const auto cancelled = StartStalled(cancellation.Token());
    const auto cutOff = StartStalled();
    cancellation.Cancel();
    GetPlatform().SetReachability(Reachability::None);

    // Both transfers were ended before either is awaited. The cancelled one keeps its own result
    // although the network went away right after.
    EXPECT_EQ(Await(cancelled->Completion()).Result, HttpResult::Cancelled);
    EXPECT_EQ(Await(cutOff->Completion()).Result, HttpResult::ConnectionError);
    EXPECT_FALSE(Await(http.Send({.Url = base + "/ok"})).Ok());
    GetPlatform().SetReachability(Reachability::Carrier);
    EXPECT_TRUE(Await(http.Send({.Url = base + "/ok"})).Ok());
}

} // namespace
} // namespace Engine
