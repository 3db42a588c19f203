/*
 * Plays clients that are slow, silent, greedy or malformed against a running server, and checks
 * that they are cut off or refused while an honest player is still served. Each RawClient has a
 * source address of its own choosing, so limits per host can be tried from several hosts. The
 * fixture sets tight limits; a test that needs others changes `Options` and restarts before it
 * connects. Allowances by the hour are tested by moving the fixture's clocks, while timeouts of
 * connections run in real time.
 */
#include "RawClient.h"
#include "ServerTest.h"
#include "engine/core/Bytes.h"

#include <thread>

using testing::HasSubstr;
using testing::Not;

// Unfriendly clients come from 127.0.0.2 and up, which Linux answers on loopback as it does 127.0.0.1, the address of
// the honest player.
namespace Standins {
namespace {

std::string HostOf(int number) {
    return fmt::format("127.0.0.{}", number);
}

class UnfriendlyClients : public ServerTest {
protected:
    UnfriendlyClients() {
        // The timeouts are short because the tests wait them out in real time.
        Options.Settings.Limits = {.Transport = {.IdleTimeout = 300ms,
                                                 .HeaderTimeout = 300ms,
                                                 .MinBytesPerSecond = 1000,
                                                 .ConnectionsPerHost = 8},
                                   .Allowances = {.LogBytesPerHour = 4000, .GuestsPerHour = 3}};
        // The base constructor has already started a server with the default limits.
        Restart();
    }

    RawClient Connect(int host, bool isBlocking = true) const { return {HostOf(host), Running->Port(), isBlocking}; }

    // How long the honest player takes to join, log in and see the board.
    milliseconds TimeToPlay() {
        // Covers three requests: creating the guest, the login and the board.
        const auto start = steady_clock::now();
        EXPECT_EQ(ErrorOf(Post("rank/get_rank_list", Json::object(), Join("honest").Token)), "");
        return duration_cast<milliseconds>(steady_clock::now() - start);
    }

    // The length is only announced. A caller may promise a million bytes and send none of them.
    static std::string Head(std::size_t bodyBytes, const std::string& endpoint = "account/login",
                            const std::string& token = "") {
        return fmt::format("POST /{} HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n",
                           endpoint, token, bodyBytes);
    }

    // One request on a connection of its own.
    Json PostFrom(int host, const std::string& endpoint, const std::string& body, const std::string& token = "") const {
        RawClient client = Connect(host);
        client.Send(Head(body.size(), endpoint, token) + body);
        // The envelope ends in two braces. Without them as a mark, Read would wait out its two
        // seconds on a connection that the server keeps open.
        const std::string answer = client.Read(2s, "}}");
        const auto start = answer.find("\r\n\r\n");
        const Json envelope =
            start == std::string::npos ? Json() : Json::parse(answer.substr(start + 4), nullptr, false);
        return envelope.is_object() ? envelope : Json{{"error", {{"key", "no answer"}}}};
    }

    // Sends each client one byte more every 50 ms, for at most `length`. Answers how many the server has closed.
    static std::size_t Dribble(std::vector<RawClient>& clients, const std::string& bytes, milliseconds length) {
        std::vector<std::size_t> sent(clients.size());
        std::vector<bool> isOpen(clients.size(), true);
        // One byte in 50 ms is about 20 bytes a second, far below the 1000 that the fixture
        // demands.
        for (const auto end = steady_clock::now() + length; steady_clock::now() < end;) {
            // Each client goes through `bytes` at its own place and starts over at the end. After
            // a failed Send it is not tried again and counts as closed. The first write after the
            // server has closed can still succeed, so the count may lag by a round.
            for (std::size_t i = 0; i < clients.size(); ++i)
                isOpen[i] = isOpen[i] && clients[i].Send(bytes.substr(sent[i]++ % bytes.size(), 1));
            std::this_thread::sleep_for(50ms);
        }
        return std::ranges::count(isOpen, false);
    }
};

TEST_F(UnfriendlyClients, SlowOnesAreCutOffAndHoldNoOneUp) {
    std::vector<RawClient> slow;
    // Eight connections from each of two hosts, just what ConnectionsPerHost allows, so none is
    // turned away for its number.
    for (int i = 0; i < 16; ++i)
        slow.push_back(Connect(2 + i % 2));
    // These have sent a whole head and then dribble their body; the first eight dribble the head
    // itself. That tries the limits on both stages.
    for (int i = 8; i < 16; ++i)
        ASSERT_TRUE(slow[i].Send(Head(1'000'000)));
    std::size_t closed = 0;
    // Runs on a thread of its own, so that the honest player is timed while the slow ones are
    // still connected. `closed` may be read only after the join.
    std::jthread dribbling([&] { closed = Dribble(slow, Head(1'000'000) + "{}", 3s); });
    std::this_thread::sleep_for(100ms);
    EXPECT_LT(TimeToPlay(), 1500ms);
    dribbling.join();
    EXPECT_EQ(closed, slow.size());

    // Refused from its head alone.
    RawClient greedy = Connect(4);
    // Promises 1 GiB and sends none of it, so the answer cannot depend on the body.
    ASSERT_TRUE(greedy.Send(Head(std::size_t{1} << 30)));
    EXPECT_THAT(greedy.Read(1s), HasSubstr("invalid_request"));
    EXPECT_TRUE(greedy.IsClosed);
}

TEST_F(UnfriendlyClients, AChunksEndlessSizeLineIsCutOffLongBeforeItsDeadline) {
    // The test sends for one second and reads for one more, so a deadline of five cannot be what
    // closes the connection.
    Options.Settings.Limits.Transport.HeaderTimeout = 5s;
    Restart();
    // Not blocking, so that Send returns even when the server has stopped reading and the buffers
    // are full.
    RawClient greedy = Connect(2, false);
    ASSERT_TRUE(greedy.IsConnectedWithin(1s));
    // The semicolon opens a chunk extension, and no line end follows: all that is sent below makes
    // this one size line longer.
    greedy.Send("POST /account/login HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n1;");
    const std::string extension(16 << 10, 'a');
    for (const auto end = steady_clock::now() + 1s; steady_clock::now() < end;)
        greedy.Send(extension);
    greedy.Read(1s);
    EXPECT_TRUE(greedy.IsClosed);
}

TEST_F(UnfriendlyClients, IdleOnesAreClosedAndHoldNoOneUp) {
    std::vector<RawClient> idle;
    // Ten hosts with twelve connections each make 120, of which 80 are within the limit and 40
    // beyond it.
    for (int host = 2; host < 12; ++host) {
        for (int i = 0; i < 12; ++i)
            idle.push_back(Connect(host));
    }
    EXPECT_LT(TimeToPlay(), 1000ms);
    // Those beyond the eight of each host at once, the others when they have been idle too long.
    for (RawClient& client : idle) {
        client.Read(1s);
        EXPECT_TRUE(client.IsClosed);
    }

    // An honest one is served again and again on one connection, and then closed too.
    RawClient player = Connect(1);
    // An unknown authid gives a fixed answer without an account having to exist.
    const std::string login = R"({"authid":"x"})";
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(player.Send(Head(login.size()) + login));
        EXPECT_THAT(player.Read(1s, "}}"), HasSubstr("invalid_authid"));
        EXPECT_FALSE(player.IsClosed);
    }
    // No further request is sent, so the idle timeout of 300 ms ends the connection well within
    // the second.
    player.Read(1s);
    EXPECT_TRUE(player.IsClosed);
}

TEST_F(UnfriendlyClients, ABurstOfConnectionsIsQueued) {
    std::vector<RawClient> burst;
    // Ten from each of fifty addresses. The system completes a handshake for the listening socket
    // before the server accepts it, so more than eight from a host still count as established
    // here.
    for (int i = 0; i < 500; ++i)
        burst.push_back(Connect(2 + i % 50, false));
    // Before a lost handshake is tried again.
    const auto end = steady_clock::now() + 500ms;
    // All clients share one end, so the whole count takes about half a second at most. The lower
    // bound of 0 matters because poll takes a negative timeout as no limit.
    const auto established = std::ranges::count_if(burst, [&](const RawClient& client) {
        return client.IsConnectedWithin(std::max(duration_cast<milliseconds>(end - steady_clock::now()), 0ms));
    });
    EXPECT_EQ(established, std::ssize(burst));
}

TEST_F(UnfriendlyClients, OneAddressWritesLittleWithoutAToken) {
    // Numbers are padded to six digits, so all batches have the same size and the allowance can be
    // reckoned in batches.
    const auto batch = [](int first) {
        Json logs = Json::array();
        for (int i = first; i < first + 10; ++i)
            logs.push_back({{"srl", fmt::format("{:06}", i)}, {"action", std::string(50, 'x')}});
        return Json{{"logs", logs}}.dump();
    };
    // Three and a half batches: three pass and the fourth does not fit.
    Options.Settings.Limits.Allowances.LogBytesPerHour = batch(0).size() * 7 / 2;
    Restart();
    const auto sendFrom = [&](int host, int first, const std::string& token = "") {
        return ErrorOf(PostFrom(host, "log/client_actions", batch(first), token));
    };
    for (int first = 0; first < 30; first += 10)
        EXPECT_EQ(sendFrom(2, first), "") << first;
    EXPECT_EQ(sendFrom(2, 30), "too_many_requests");
    // Another host has its own allowance, and this takes one batch of it.
    EXPECT_EQ(sendFrom(3, 40), "");

    // A player has an allowance of his own, wherever he is.
    const Player player = Join("a");
    // Host 2 has too little left for a batch, yet these pass; host 3 still has room, yet the
    // fourth is refused. So with a token the account is charged and not the address.
    for (int first = 100; first < 130; first += 10)
        EXPECT_EQ(sendFrom(2, first, player.Token), "") << first;
    EXPECT_EQ(sendFrom(3, 130, player.Token), "too_many_requests");
    // Three batches from host 2, one from host 3 and three from the player, ten records each. The
    // refused ones left nothing.
    EXPECT_EQ(Rows("action_logs"), 70);

    // A third of the hour gives back a third of the allowance.
    Pass(20min);
    // Twenty minutes give back 3.5 / 3, about 1.17 batches. Even with the half that was left over,
    // that is enough for one batch and not for two.
    EXPECT_EQ(sendFrom(2, 200), "");
    EXPECT_EQ(sendFrom(2, 210), "too_many_requests");
}

TEST_F(UnfriendlyClients, OneAddressMakesAFewAccountsAnHour) {
    const auto createFrom = [&](int host) {
        return ErrorOf(PostFrom(host, "account/create_guest", R"({"create_guid":""})"));
    };
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(createFrom(2), "") << i;
    EXPECT_EQ(createFrom(2), "too_many_requests");
    EXPECT_EQ(createFrom(3), "");
    // Three from host 2 and one from host 3; the refused request made no account.
    EXPECT_EQ(Rows("accounts"), 4);
    // A third of an hour gives back one of the three guests.
    Pass(20min);
    EXPECT_EQ(createFrom(2), "");
    EXPECT_EQ(createFrom(2), "too_many_requests");

    // Setting the wall clock, back or on, gives a host neither less nor more.
    Now = Now.load() - 5h;
    Steady = Steady.load() + 20min;
    EXPECT_EQ(createFrom(2), "");
    EXPECT_EQ(createFrom(2), "too_many_requests");
    // Two days on the wall clock alone give nothing back; only the steady clock counts.
    Now = Now.load() + 48h;
    EXPECT_EQ(createFrom(2), "too_many_requests");
    Steady = Steady.load() + 20min;
    EXPECT_EQ(createFrom(2), "");
}

TEST_F(UnfriendlyClients, OneAccountCountsAFewAdPlacements) {
    const Player player = Join("a");
    const auto show = [&](const std::string& placement) {
        return ErrorOf(Post("shop/ad", {{"ad_placement_key", placement}}, player.Token));
    };
    // Sixty-four different keys, each padded with zeros to 128 characters.
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(show(fmt::format("{:0128}", i)), "") << i;
    EXPECT_EQ(show("one more"), "too_many_requests");
    // This key is already counted, so it passes though the account is full, and adds no row.
    EXPECT_EQ(show(fmt::format("{:0128}", 7)), "");
    EXPECT_EQ(Rows("ads"), 64);
    // The bound is for one account, so another player can still add a placement.
    EXPECT_EQ(ErrorOf(Post("shop/ad", {{"ad_placement_key", "Reward"}}, Join("b").Token)), "");
}

TEST_F(UnfriendlyClients, AClientThatTakesNoneOfAnAnswerIsCutOffAtThePace) {
    Options.Settings.Limits.Transport.MinBytesPerSecond = 16 << 10;
    Restart();
    // At 16 KiB a second, 8 MiB would be allowed 512 seconds.
    const std::size_t size = std::size_t{8} << 20;
    WriteFile("content/big.bundle", std::string(size, 'b'));
    // With a small receive buffer the system takes in little on the client's behalf, so the
    // server's sending soon stalls while the test sleeps.
    RawClient reader(HostOf(2), Running->Port(), true, 4096);
    ASSERT_TRUE(reader.Send("GET /content/big.bundle HTTP/1.1\r\nHost: x\r\n\r\n"));
    // Its size alone would give it more than eight minutes.
    std::this_thread::sleep_for(2s);
    // Takes what was already under way and then meets the end. Getting less than the whole file
    // shows that the server gave up rather than finished.
    const std::string taken = reader.Read(3s);
    EXPECT_TRUE(reader.IsClosed);
    EXPECT_LT(taken.size(), size);
}

TEST_F(UnfriendlyClients, WhatIsNotHttpIsAnsweredWithItsStatusAndClosed) {
    // Each request breaks one rule. A Content-Length beside chunked encoding is refused because
    // the two could disagree on where the body ends. The 501 is for an encoding that is well
    // formed but not supported, unlike the 400s.
    const std::pair<std::string, std::string_view> cases[] = {
        {"GET / HTTP/1.1\r\nHost: x\r\nCookie: " + std::string(10'000, 'c') + "\r\n\r\n", "431"},
        {"POST /account/login HTTP/1.1\r\nHost: x\r\nContent-Length: ten\r\n\r\n", "400"},
        {"POST /account/login HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n", "400"},
        {"GET / HTTP/1.1\nHost: x\n\n", "400"},
        {"GET / HTTP/one\r\nHost: x\r\n\r\n", "400"},
        {"GET / HTTP/2.0\r\nHost: x\r\n\r\n", "400"},
        {"GET / HTTP/1.2\r\nHost: x\r\n\r\n", "400"},
        {"POST /account/login HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: gzip, chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n",
         "501"},
        {"POST /account/login HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", "400"},
    };
    for (const auto& [request, status] : cases) {
        // Closed at the end of each turn, so the nine cases do not add up against the eight
        // connections a host may have.
        RawClient client = Connect(2);
        ASSERT_TRUE(client.Send(request));
        EXPECT_THAT(client.Read(1s), testing::StartsWith(fmt::format("HTTP/1.1 {} ", status))) << request;
        EXPECT_TRUE(client.IsClosed) << request;
    }

    // Answered at once, and then served.
    RawClient waiting = Connect(2);
    const std::string login = R"({"authid":"x"})";
    // Sends the head alone. The interim answer has to come before a single byte of the body.
    ASSERT_TRUE(waiting.Send(
        fmt::format("POST /account/login HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: {}\r\n\r\n",
                    login.size())));
    // Compared as a whole, so nothing else may come with it; the final answer follows the body.
    EXPECT_EQ(waiting.Read(2s, "\r\n\r\n"), "HTTP/1.1 100 Continue\r\n\r\n");
    ASSERT_TRUE(waiting.Send(login));
    EXPECT_THAT(waiting.Read(5s, "}}"), HasSubstr("invalid_authid"));

    // An HTTP/1.0 client knows no interim answer: it gets only the final one.
    RawClient older = Connect(2);
    ASSERT_TRUE(older.Send(
        fmt::format("POST /account/login HTTP/1.0\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: {}\r\n\r\n",
                    login.size())));
    ASSERT_TRUE(older.Send(login));
    const std::string answer = older.Read(5s, "}}");
    EXPECT_THAT(answer, testing::Not(HasSubstr("100 Continue")));
    EXPECT_THAT(answer, HasSubstr("invalid_authid"));
}

// A megabyte of empty objects, which inflates from a few kilobytes, once plain and once gzip'd: each is answered as
// soon as it is read, in one pass, and the honest player beside them.
TEST_F(UnfriendlyClients, ABodyOfManySmallValuesIsReadInOnePass) {
    const std::string objects = [] {
        std::string text = "[{}";
        // Each step adds three bytes and the closing bracket one more, hence the 4. The text ends
        // at exactly 1 MiB, with 349,525 objects.
        while (text.size() + 4 <= (std::size_t{1} << 20))
            text += ",{}";
        return text + "]";
    }();
    const std::string packed = Engine::Gzip(objects);
    // Makes sure that the packed body really is tiny beside what it inflates to.
    ASSERT_LT(packed.size(), 16U << 10);
    std::vector<RawClient> clients;
    // Pointers, so that the megabyte is not copied into the pairs.
    for (const auto& [body, encoding] : {std::pair{&objects, ""}, std::pair{&packed, "Content-Encoding: gzip\r\n"}}) {
        clients.push_back(Connect(2 + static_cast<int>(clients.size())));
        ASSERT_TRUE(clients.back().Send(
            fmt::format("POST /account/create_guest HTTP/1.1\r\nHost: x\r\n{}Content-Length: {}\r\n\r\n", encoding,
                        body->size()) +
            *body));
    }
    // Measured right after both bodies are sent, before either answer is read.
    EXPECT_LT(TimeToPlay(), 1500ms);
    // Seconds only under the sanitizers on a busy machine; the square of the objects' number would take hours.
    for (RawClient& client : clients)
        EXPECT_THAT(client.Read(30s, "}}"), HasSubstr("invalid_request"));
}

// A batch refused for its last record is refused before the store is touched, even while the store could not write,
// and its bytes are paid for all the same.
TEST_F(UnfriendlyClients, ARefusedLogBatchIsPaidForAndNeverReachesTheStore) {
    Json logs = Json::array();
    for (int i = 0; i < 2'000; ++i)
        logs.push_back({{"srl", fmt::format("{:06}", i)}});
    // A number is no record. Being last, it is met only after the 2,000 good ones.
    logs.push_back(5);
    const std::string refused = Json{{"logs", logs}}.dump();
    // One and a half batches: the first try leaves half, so the same batch does not fit again.
    Options.Settings.Limits.Allowances.LogBytesPerHour = refused.size() * 3 / 2;
    Restart();
    {
        Database writer(Options.DataDirectory / "server.db");
        // Takes SQLite's write lock. A server that tried to store the batch would have to wait or
        // fail, and the answer would not be the plain refusal expected here.
        writer.RunScript("BEGIN IMMEDIATE");
        EXPECT_EQ(ErrorOf(PostFrom(2, "log/client_actions", refused)), "invalid_request");
        writer.RunScript("ROLLBACK");
    }
    // Had the refused batch cost nothing, this would be "invalid_request" once more.
    EXPECT_EQ(ErrorOf(PostFrom(2, "log/client_actions", refused)), "too_many_requests");
    // A good batch from another host is stored, now that the lock is released, and is the one row
    // counted below.
    EXPECT_EQ(ErrorOf(PostFrom(3, "log/client_actions", R"({"logs":[{"srl":"a"}]})")), "");
    EXPECT_EQ(Rows("action_logs"), 1);
}

// The newest are kept, of both logs, whoever sent them, and a lower bound holds from the next start.
TEST_F(UnfriendlyClients, TheLogsKeepToTheirBoundInBytes) {
    Options.Settings.Limits.LogBytes = 64 << 10;
    // 1 GiB, so that the allowance does not refuse anything before the bound on the store is
    // reached.
    Options.Settings.Limits.Allowances.LogBytesPerHour = 1 << 30;
    Restart();
    const auto batch = [](int first) {
        Json logs = Json::array();
        for (int i = first; i < first + 10; ++i)
            logs.push_back({{"srl", fmt::format("{:06}", i)}, {"action", std::string(300, 'x')}});
        return Json{{"logs", logs}}.dump();
    };
    // 400 records of over 300 bytes and 40 reports of over 2000 make some 200,000 bytes, about
    // three times the bound. Seven hosts send the records and five the reports.
    for (int first = 0; first < 400; first += 10) {
        ASSERT_EQ(ErrorOf(PostFrom(2 + first % 7, "log/client_actions", batch(first))), "") << first;
        const std::string report = Json{{"message", std::string(2000, 'e')}, {"n", first}}.dump();
        ASSERT_EQ(ErrorOf(PostFrom(2 + first % 5, "log/client", report)), "") << first;
    }
    const auto held = [&] {
        Database database(Options.DataDirectory / "server.db");
        const auto count = [&](const char* sql) { return database.Run(sql).at(0).Number(0); };
        // The sum over an empty table is NULL, hence coalesce. The padded numbers sort as text
        // just as they do as numbers, so the comparisons pick the last batch and the first ten.
        return std::tuple{count("SELECT coalesce(sum(length(srl) + length(record)), 0) FROM action_logs") +
                              count("SELECT coalesce(sum(length(record)), 0) FROM error_logs"),
                          count("SELECT count(*) FROM action_logs WHERE srl >= '000390'"),
                          count("SELECT count(*) FROM action_logs WHERE srl < '000100'"),
                          count("SELECT count(*) FROM error_logs WHERE record LIKE '%\"n\":390%'")};
    };
    const auto [bytes, newest, oldest, newestReport] = held();
    EXPECT_LE(bytes, 64 << 10);
    // More than half of the bound is still in use, so making room does not throw away far more
    // than it must.
    EXPECT_GT(bytes, 32 << 10);
    EXPECT_EQ(newest, 10);
    EXPECT_EQ(oldest, 0);
    EXPECT_EQ(newestReport, 1);

    Options.Settings.Limits.LogBytes = 8 << 10;
    // Nothing is sent after this, so the start itself has to trim the logs. The last ten records
    // take somewhat over 3000 bytes and still fit in the 8192.
    Restart();
    const auto [fewerBytes, stillNewest, _, __] = held();
    EXPECT_LE(fewerBytes, 8 << 10);
    EXPECT_EQ(stillNewest, 10);
}

}
}
