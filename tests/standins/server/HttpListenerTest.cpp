#include "standins/server/HttpListener.h"

#include "RawClient.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <mutex>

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

}
}
