/*
 * Tests the two ways in which the client reports to the server: action logs, which are kept in a
 * file and uploaded in batches, and engine errors, which are sent one by one. Action log tests
 * compare the lines left in the file with the batches received, since a line may leave the file
 * only once it was accepted or found unusable. Error tests write to the engine's log and read back
 * the level and key of what arrives. Both take new settings from answers to a ping.
 */
#include "BackendTest.h"
#include "kit/backend/ActionLogFile.h"

namespace Ostrel {
namespace {

using namespace testing;

constexpr const char* FileName = "ClientActionLog.txt";
constexpr const char* Upload = "log/client_actions";

class ActionLogTest : public BackendTest {
protected:
    static void Log(int count, const std::string& extra = {}) {
        for (int number = 0; number < count; ++number)
            VantelService::SendClientActionLogString(0, "TEST", "", std::to_string(number), "", 0, extra);
    }

    Engine::DataFolder& Folder() { return GetPlatform().GetDataFolder(); }
    // Opens the file anew, so lines that the client still holds in memory are not counted.
    std::size_t Lines() { return ActionLogFile(Folder(), FileName).GetTotalLineCount(); }

    std::vector<std::size_t> BatchSizes() const {
        std::vector<std::size_t> sizes;
        for (const auto& request : Server.Requests(Upload))
            sizes.push_back(request.Json()["logs"].size());
        return sizes;
    }

    // Each uploaded log's serial, as often as it came.
    std::multiset<std::string> Received() const {
        std::multiset<std::string> serials;
        for (const auto& request : Server.Requests(Upload)) {
            const Engine::Json batch = request.Json();
            for (const Engine::Json& log : batch["logs"])
                serials.insert(log["srl"].get<std::string>());
        }
        return serials;
    }
};

TEST_F(ActionLogTest, WaitsForALoginThenUploadsInBatchesUnderThatUser) {
    Log(150);
    Route();
    // Longer than the ten seconds between uploads. Without a user nothing is sent, so all 150
    // lines are still in the file, with 0 as their user.
    RunSeconds(11);
    EXPECT_EQ(Lines(), 150U);
    EXPECT_THAT(
        Folder().Read(FileName).value().substr(0, 400),
        ContainsRegex(R"(^\{"srl":"[-0-9a-f]{36}","useridx":0,"device_id":"[^"]+","sessions":1,"category":"TEST",)"
                      R"("category_info":"\{\}","action":"0","action_info":"\{\}","offline":0,"abtest":0,)"
                      R"("playtimes":0.0,"build_ver":"1.0.0","bundle_version":"7","extra":"\{\}",)"
                      R"("created_date":"2027-01-04T03:00:00.000Z"\})"));

    LogIn();
    RunSeconds(21);
    // Two intervals fit into 21 seconds: one takes the full batch of 100 and the next the
    // remaining 50. The user's number is filled in on upload, although the lines were written
    // before the login.
    ASSERT_THAT(BatchSizes(), ElementsAre(100, 50));
    const Engine::Json first = Server.Requests(Upload)[1].Json()["logs"][0];
    EXPECT_EQ(first["action"], "100");
    EXPECT_EQ(first["useridx"].get<std::int64_t>(), Script::UserIdx);
    EXPECT_EQ(Lines(), 0U);
}

TEST_F(ActionLogTest, KeepsABatchThatWasRefusedOrSkipped) {
    LogIn();
    Log(3);
    // An error status and a success with an unreadable body both count as refusals, so the same
    // three lines are sent again.
    Server.Once(Upload, Script::Respond("", 500));
    Server.Once(Upload, Script::Respond("<html>"));
    RunSeconds(21);
    EXPECT_THAT(BatchSizes(), ElementsAre(3, 3));

    VantelService::SetBlock(true);
    RunSeconds(11);
    EXPECT_EQ(Lines(), 3U);
    VantelService::SetBlock(false);
    RunSeconds(11);
    EXPECT_EQ(Lines(), 0U);
}

TEST_F(ActionLogTest, DropsLinesThatAreTornOrTooLongInUtf16Units) {
    LogIn();
    // Builds a line of exactly that many UTF-16 units, its newline not counted. The empty frame
    // has 12, so 2048 takes 2036 characters of one unit but three UTF-8 bytes each: 6120 bytes,
    // which a limit counted in bytes would treat differently.
    const auto lineOf = [](std::size_t units) {
        std::string text;
        for (std::size_t unit = std::string_view(R"({"extra":""})").size(); unit < units; ++unit)
            text += "물";
        return R"({"extra":")" + text + "\"}\n";
    };
    Folder().Replace(FileName, lineOf(2048) + lineOf(2049) + R"({"srl":"cut sho)");
    // Written after a tail without a newline, this line must still arrive by itself. With the line
    // of 2048 units it makes the batch of two; the other two lines are dropped.
    Log(1);
    RunSeconds(11);
    EXPECT_THAT(BatchSizes(), ElementsAre(2));
    EXPECT_EQ(Lines(), 0U);
}

TEST_F(ActionLogTest, SavesOnPauseAndOnQuitAndOutlastsAFullDisk) {
    Log(1);
    GetPlatform().SetPaused(true);
    EXPECT_EQ(Lines(), 1U);
    GetPlatform().SetPaused(false);

    // With no room to write, the line has to wait in memory until a later save, here together with
    // the third one.
    Folder().SimulateFreeBytes(0);
    Log(1);
    RunSeconds(1);
    Folder().SimulateFreeBytes(std::nullopt);
    Log(1);
    Restart();
    EXPECT_EQ(Lines(), 3U);
}

TEST_F(ActionLogTest, TheFileIsTrimmedBeyondItsSlackAndToleratesThatDuringAnUpload) {
    ActionLogFile file(Folder(), "other.txt");
    for (int number = 0; number < 210; ++number)
        file.Enqueue(std::to_string(number));
    file.Save(10);
    const auto uploaded = file.ReadFirst(205);
    EXPECT_EQ(file.GetTotalLineCount(), 210U);

    file.Enqueue("210");
    file.Save(10);
    EXPECT_THAT(file.ReadFirst(1), ElementsAre("201"));
    file.RemoveFirst(uploaded);
    EXPECT_THAT(file.ReadFirst(2), ElementsAre("205", "206"));
}

// Frames do not wait for the workers here, so under ThreadSanitizer this is the test that matters.
TEST_F(ActionLogTest, EveryLineArrivesOnceWhileTheWorkersRaceTheFrames) {
    LogIn();
    Push(R"({"bulk_client_log_config":{"send_interval_secs":1,"send_log_count":200}})");
    RunSeconds(10);
    GetPlatform().SetWaitForTransfers(false);
    constexpr std::size_t Total = 600;
    for (std::size_t logged = 0; logged < Total; logged += 2) {
        Log(2);
        RunFrames();
        if (logged % 100 == 0) {
            GetPlatform().SetPaused(true);
            GetPlatform().SetPaused(false);
            // The limit changes with each push but stays far above the 600 lines, so the file is
            // rewritten under load without reason to drop a line.
            Push(R"({"bulk_client_log_config":{"log_max_count":)" + std::to_string(3000 + logged) + "}}");
        }
    }
    GetPlatform().SetWaitForTransfers(true);
    RunSeconds(5);

    const std::multiset<std::string> received = Received();
    EXPECT_EQ(received.size(), Total);
    EXPECT_EQ(std::set(received.begin(), received.end()).size(), Total);
}

class PushedLogSettings : public ActionLogTest, public WithParamInterface<const char*> {};

TEST_P(PushedLogSettings, NeitherStopTheUploadsNorDropLinesUnsent) {
    LogIn();
    Push(R"({"bulk_client_log_config":)" + std::string(GetParam()) + "}");
    RunSeconds(1);
    Server.ForgetRequests();
    constexpr int Seconds = 20;
    // One line a frame at sixty frames a second makes 1200 lines. At the end, those received and
    // those still in the file must add up to that number.
    for (int frame = 0; frame < Seconds * 60; ++frame) {
        Log(1);
        RunFrames();
    }
    EXPECT_LE(Server.Requests(Upload).size(), Seconds + 1U) << "at most one upload a second";
    RunSeconds(11);

    const std::multiset<std::string> received = Received();
    EXPECT_THAT(received, Not(IsEmpty()));
    EXPECT_EQ(std::set(received.begin(), received.end()).size(), received.size());
    EXPECT_EQ(received.size() + Lines(), Seconds * 60U) << "what left the file was sent";
}

INSTANTIATE_TEST_SUITE_P(Pushes, PushedLogSettings,
                         Values(R"({"send_interval_secs":0})", R"({"send_interval_secs":-3})",
                                R"({"send_log_count":1000000000})", R"({"send_log_size":1})", R"({"send_log_count":0})",
                                R"({"log_max_count":-1})"));

class ErrorLogTest : public BackendTest {
protected:
    ErrorLogTest() { LogIn(); }

    // Each as "level key".
    std::vector<std::string> Report(Engine::LogLevel level, const std::string& text, const std::string& place = {}) {
        // Forgets earlier requests first, so the result holds just what this one entry caused.
        Server.ForgetRequests();
        Engine::Log::Write({level, text, place});
        RunFrames(5);
        std::vector<std::string> reports;
        for (const auto& request : Server.Requests("log/client"))
            reports.push_back(request.Json().value("log_level", "") + " " + request.Json().value("category", ""));
        return reports;
    }
};

using enum Engine::LogLevel;

TEST_F(ErrorLogTest, ReportsEachKeyOnceBeforeAndOnceAfterTheFirstException) {
    // After the leading 2, the key holds the text's first five units, its length, the place's
    // length and the number of exceptions so far: "Broke", 12, 0 and E0.
    EXPECT_THAT(Report(Error, "Broken thing"), ElementsAre("error 2Broke120E0"));
    EXPECT_THAT(Report(Error, "Broken thing"), IsEmpty());
    EXPECT_THAT(Report(Info, "Info"), IsEmpty());
    EXPECT_THAT(Report(Assert, "Assert"), IsEmpty());

    // The text has six UTF-16 units, as the emoji takes two. Cutting at five would split it, so
    // the key keeps four characters. The exception itself still counts under E0, and later entries
    // under E1.
    EXPECT_THAT(Report(Exception, "물약물약😀", std::string(5000, 's')), ElementsAre("error 2물약물약65000E0"));
    EXPECT_EQ(Server.Requests("log/client").at(0).Json()["call_stack"], std::string(4096, 's'));
    EXPECT_THAT(Report(Error, "Broken thing"), ElementsAre("error 2Broke120E1"));
}

TEST_F(ErrorLogTest, ObeysTheServersLists) {
    Push(R"({"config":{"error_to_warning_logs":["mild"],"ignore_send_logs":["Noisy"]}})");
    EXPECT_THAT(Report(Error, "A mild one"), ElementsAre(StartsWith("warn ")));
    EXPECT_THAT(Report(Error, "Bad", "in Noisy.cpp"), IsEmpty());
    // The first push stays in force: the mild error is lowered to a warning and then dropped by
    // its level. The unknown "?" in the list does no harm.
    Push(R"({"config":{"ignore_send_log_level":["?","Warn"]}})");
    EXPECT_THAT(Report(Error, "Another mild one"), IsEmpty());
    EXPECT_THAT(Report(Error, "Severe"), SizeIs(1));
}

TEST_F(ErrorLogTest, SurvivesOtherThreadsBadBytesAndItsOwnFailures) {
    // Handling this answer fails, and that failure is itself logged and reported. Its own answer
    // fails in the same way, but the key has then been used, so the chain stops at two requests.
    Server.Always("log/client", Script::Respond(R"({"system":{"server_time":"soon"}})"));
    std::jthread worker([] { Engine::Log::Error("From a worker \xff"); });
    RunFrames(5);
    worker.join();
    RunSeconds(2);
    EXPECT_THAT(Server.Requests("log/client"), SizeIs(2)) << "the error, and once that its answer was of no use";
}

}
}
