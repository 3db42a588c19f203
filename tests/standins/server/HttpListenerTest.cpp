#include "standins/server/HttpListener.h"

#include "RawClient.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Standins {
namespace {

using testing::HasSubstr;

// A host that keeps the handlers busy, as with bodies that are costly to inflate and read, waits for its own: it has
// one of them at a time, and another host is served beside it.
TEST(HttpListener, OneHostsRequestsTakeTurnsAndOthersGoOnBeside) {
    std::mutex lock;
    std::condition_variable changed;
    bool isReleased = false;
    int busy = 0;
    int mostBusy = 0;
    const HttpListener listener({}, [&](const HttpRequest& request) {
        if (request.HostKey == "127.0.0.2") {
            std::unique_lock held(lock);
            mostBusy = std::max(mostBusy, ++busy);
            changed.wait_for(held, 30s, [&] { return isReleased; });
            --busy;
        }
        return HttpReply{.Body = "served"};
    });
    const std::string request = "GET / HTTP/1.1\r\nHost: x\r\n\r\n";
    std::vector<RawClient> greedy;
    for (int i = 0; i < 8; ++i) {
        greedy.emplace_back("127.0.0.2", listener.Port());
        ASSERT_TRUE(greedy.back().Send(request));
    }
    RawClient honest("127.0.0.1", listener.Port());
    ASSERT_TRUE(honest.Send(request));
    EXPECT_THAT(honest.Read(10s, "served"), HasSubstr("served"));
    {
        const std::scoped_lock held(lock);
        isReleased = true;
    }
    changed.notify_all();
    for (RawClient& client : greedy)
        EXPECT_THAT(client.Read(10s, "served"), HasSubstr("served"));
    EXPECT_EQ(mostBusy, 1);
}

// Work that throws what no handler should, past the handler's own guard, costs its connection and no more: the host
// takes its turns again.
TEST(HttpListener, AHostIsServedAgainAfterItsWorkThrows) {
    const HttpListener listener({}, [](const HttpRequest& request) {
        if (request.Path == "/throw")
            throw 42;
        return HttpReply{.Body = "served"};
    });
    RawClient thrown("127.0.0.2", listener.Port());
    ASSERT_TRUE(thrown.Send("GET /throw HTTP/1.1\r\nHost: x\r\n\r\n"));
    EXPECT_EQ(thrown.Read(10s), "");
    EXPECT_TRUE(thrown.IsClosed);
    RawClient next("127.0.0.2", listener.Port());
    ASSERT_TRUE(next.Send("GET / HTTP/1.1\r\nHost: x\r\n\r\n"));
    EXPECT_THAT(next.Read(10s, "served"), HasSubstr("served"));
}

// Work under way holds a stop up for no longer than its grace, and work that has not begun never does.
TEST(HttpListener, AStopWaitsForWorkUnderWayOnlyUpToItsGrace) {
    std::mutex lock;
    std::condition_variable changed;
    bool isReleased = false;
    int begun = 0;
    HttpListener listener({}, [&](const HttpRequest&) {
        std::unique_lock held(lock);
        ++begun;
        changed.notify_all();
        changed.wait_for(held, 30s, [&] { return isReleased; });
        return HttpReply{.Body = "served"};
    });
    RawClient first("127.0.0.2", listener.Port());
    RawClient second("127.0.0.2", listener.Port());
    ASSERT_TRUE(first.Send("GET / HTTP/1.1\r\nHost: x\r\n\r\n"));
    {
        std::unique_lock held(lock);
        ASSERT_TRUE(changed.wait_for(held, 10s, [&] { return begun == 1; }));
    }
    ASSERT_TRUE(second.Send("GET / HTTP/1.1\r\nHost: x\r\n\r\n"));
    std::this_thread::sleep_for(100ms);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(listener.Stop(300ms));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    {
        const std::scoped_lock held(lock);
        isReleased = true;
    }
    changed.notify_all();
    EXPECT_TRUE(listener.Stop(10s));
    EXPECT_EQ(begun, 1);
}

}
}
