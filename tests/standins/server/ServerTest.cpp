/*
 * Checks the server's answers over HTTP, one behaviour to a test: routing, accounts, tokens, the
 * weekly board, action logs, content files, settings, ports and a damaged database. Each test
 * begins with a server that the fixture has already started; a test that needs other options
 * changes them and calls Restart. Where an answer alone would not prove the effect, the test also
 * counts rows in the database or reads the files in the data directory.
 */
#include "ServerTest.h"

#include "engine/core/Bytes.h"
#include "support/LogCapture.h"

namespace Standins {
namespace {

using testing::HasSubstr;

TEST_F(ServerTest, RoutesToItselfAndPushesTheBundleAddressBeforeLogin) {
    EXPECT_EQ(Json::parse(Get("/zqk/1.0.0/2/version_routing_info.json").body)["url"], Running->Url());
    Json info = Post("account/server_info");
    // The fixture's clock, which stands still at noon, and not the machine's.
    EXPECT_EQ(info["system"]["server_time"], "2027-01-04T12:00:00.000Z");
    EXPECT_EQ(info["system"]["config"]["bundle_url"], Running->Url() + "/content");
    EXPECT_EQ(info["content"]["bundle_version"], "7");
    for (const std::string page : {"terms", "privacy", "gdpr", "ccpa", "policy", "faq", "store"})
        EXPECT_THAT(Get("/pages/" + page).body, HasSubstr("<h1>")) << page;
}

TEST_F(ServerTest, KeepsOneAccountForEachGuidAndNoSecretInTheClear) {
    const Player first = Join("the-first-guid");
    const Player again = Join("the-first-guid");
    EXPECT_EQ(again.Id, first.Id);
    EXPECT_NE(Join("").Id, Join("").Id);
    EXPECT_EQ(Post("account/login", {{"authid", again.AuthId}})["model"]["user"]["useridx"], first.Id);
    EXPECT_EQ(ErrorOf(Post("account/login", {{"authid", "guess"}})), "invalid_authid");

    const Player other = Join("other");
    // Reads the raw bytes of each file while the server runs, so whatever the database keeps
    // beside its main file is searched as well.
    for (const auto& entry : fs::directory_iterator(Options.DataDirectory)) {
        std::ostringstream bytes;
        bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        for (const std::string& secret : {other.AuthId, other.Token, std::string("the-first-guid")})
            EXPECT_EQ(bytes.str().find(secret), std::string::npos) << entry.path();
    }
}

TEST_F(ServerTest, LogsNoSecret) {
    const Testing::LogCapture log;
    const Player player = Join("the-secret-guid");
    // The JSON breaks off inside the string that holds the secret, so parsing fails right there;
    // an error message that quoted its input would give the secret away.
    PostRaw("account/login", R"({"authid": ")" + player.AuthId);
    // From here each secret is sent where it does not belong: the token as an authid, the authid
    // as a token, and both as fields of a score.
    Post("account/login", {{"authid", player.Token}});
    Post("game/sync", Json::object(), player.AuthId);
    Post("rank/add_rank", {{"rank_point", player.Token}, {"nickname", player.AuthId}}, player.Token);
    for (const auto* lines : {&log.Infos, &log.Warnings, &log.Errors}) {
        for (const std::string& line : *lines) {
            for (const std::string& secret : {player.AuthId, player.Token, std::string("the-secret-guid")})
                EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

TEST_F(ServerTest, RefusesAMissingOrWrongToken) {
    const Player player = Join("a");
    // Even the unknown endpoint is refused for its token first. Only a caller with a valid token
    // learns, in the last check, that it does not exist.
    for (const char* endpoint : {"game/sync", "rank/get_rank_list", "rank/add_rank", "shop/ad", "no/such"}) {
        EXPECT_EQ(ErrorOf(PostRaw(endpoint, "{}")), "invalid_token") << endpoint;
        EXPECT_EQ(ErrorOf(Post(endpoint, Json::object(), player.AuthId)), "invalid_token") << endpoint;
    }
    EXPECT_EQ(ErrorOf(Post("game/sync", Json::object(), player.Token)), "");
    EXPECT_EQ(ErrorOf(Post("no/such", Json::object(), player.Token)), "unknown_endpoint");
}

TEST_F(ServerTest, BoardHoldsBestScoresAcrossARestartUntilTheWeekEnds) {
    const Player ann = Join("a");
    const Player bob = Join("b");
    Score(ann, "Ann", 100);
    Score(bob, "Bob --", 300);
    Score(ann, "Ann", 300);
    Score(ann, "Anna", 50);
    // The board has to come from the database after this, not from the old server's memory.
    Restart();

    Json board = Board(ann);
    // Ann's best stays 300 although her last score was 50, while her name follows the last call.
    // Bob had 300 before her, so the tie leaves her second.
    const Json second{{"name", "Anna"}, {"rank", 2}, {"score", 300}, {"user_id", ann.Id}};
    ASSERT_EQ(board["rank_list"].size(), 2U);
    EXPECT_EQ(board["rank_list"][0]["name"], "Bob --");
    EXPECT_EQ(board["rank_list"][1], second);
    EXPECT_EQ(board["my_rank"], second);
    EXPECT_EQ(board["season_end_time"], "2027-01-05T00:00:00.000Z");
    // From Monday 12:00 to Tuesday 00:00 is 12 hours, 43200 seconds.
    EXPECT_EQ(board["ramin_end_time_sec"], 12 * 3600);

    // The very instant of the end belongs to the new week: the board is empty, rank 0 means no
    // score yet, and the next end is seven days on.
    Now = sys_days(2027y / 1 / 5);
    board = Board(ann);
    EXPECT_TRUE(board["rank_list"].empty());
    EXPECT_EQ(board["my_rank"]["rank"], 0);
    EXPECT_EQ(board["season_end_time"], "2027-01-12T00:00:00.000Z");
}

TEST_F(ServerTest, ShowsNoNameThatHidesOrReordersTextOrShowsNothing) {
    const Player player = Join("a");
    using namespace std::string_literals;
    // The suffix keeps the zero byte: "Ann\0"s has four characters, where a plain literal would be
    // cut to three. Among the others are a right-to-left override, a zero-width space, a Hangul
    // filler, which is a letter that shows as blank, a combining accent with no letter before it,
    // and a variation selector.
    for (const std::string& name : {"Ann\0"s, "\u202enuh"s, "A\u200bnn"s, "An\nn"s, "An\tn"s, "<b>"s, ""s, "  "s,
                                    " Ann"s, "\u3164\u3164"s, "\u0301Ann"s, "A\ufe0f"s})
        EXPECT_EQ(ErrorOf(Score(player, name, 5)), "invalid_request") << name;
    EXPECT_EQ(Rows("scores"), 0);
    // A combining mark is fine after a letter, and the wide space at the end of the last name is
    // kept, though a space or a mark at the start is refused above.
    for (const std::string name : {"Monster12345", "물약 장인", "שָׁלוֹם", "Zoe\u0308-_7\u3000"})
        EXPECT_EQ(ErrorOf(Score(player, name, 5)), "") << name;
    // As the game keeps it.
    EXPECT_EQ(Board(player)["my_rank"]["name"], "Zoe\u0308-_7\u3000");
}

TEST_F(ServerTest, TakesEachActionLogOnceAndABadBatchNotAtAll) {
    const auto send = [&](const char* logs) {
        return ErrorOf(Post("log/client_actions", {{"logs", Json::parse(logs)}}));
    };
    EXPECT_EQ(send(R"([{"srl":"a"},{"srl":"b"}])"), "");
    EXPECT_EQ(send(R"([{"srl":"b"},{"srl":"c"}])"), "");
    EXPECT_EQ(send(R"([{"srl":"d"},5])"), "invalid_request");
    // These are a, b and c. The second b is dropped without an error, and d is not kept because
    // the 5 beside it spoils its batch.
    EXPECT_EQ(Rows("action_logs"), 3);
}

TEST_F(ServerTest, BadBodiesGetAnErrorAndChangeNothing) {
    const httplib::Headers gzip{{"Content-Encoding", "gzip"}};
    const std::string good = R"({"create_guid":"a"})";
    // JSON allows spaces after a value, so the two padded bodies are refused for their size and
    // not their syntax: one has more than 2 MiB as sent, the other more than 32 MiB once inflated.
    // The nested one is balanced and valid but 50,000 arrays deep, which a recursive parser could
    // pay for with its stack. The last is plain text declared as gzip.
    const std::pair<std::string, httplib::Headers> cases[] = {
        {"", {}},
        {"<html>", {}},
        {"[]", {}},
        {R"({"create_guid":5})", {}},
        {R"({"create_guid":"a","x":)" + std::string(50'000, '[') + std::string(50'000, ']') + "}", {}},
        {good + std::string(2 << 20, ' '), {}},
        {Engine::Gzip(good + std::string(32 << 20, ' ')), gzip},
        {good, gzip},
    };
    // Cut to 30 characters, as some bodies are megabytes long.
    for (const auto& [body, headers] : cases)
        EXPECT_EQ(ErrorOf(PostRaw("account/create_guest", body, headers)), "invalid_request") << body.substr(0, 30);
    EXPECT_EQ(Rows("accounts"), 0);
    // The same body, properly packed, passes, so the refusals above are not due to the gzip header
    // itself.
    EXPECT_EQ(ErrorOf(PostRaw("account/create_guest", Engine::Gzip(good), gzip)), "");

    const Player player = Join("a");
    // The last one is 2147483648, one more than a signed 32-bit integer holds.
    for (const Json& score : {Json(-1), Json(1.5), Json("9"), Json(std::int64_t{1} << 31)})
        EXPECT_EQ(ErrorOf(Score(player, "Ann", score)), "invalid_request") << score;
    EXPECT_EQ(Rows("scores"), 0);
}

TEST_F(ServerTest, ServesContentButNothingOutsideItsFolders) {
    const std::string bundle = Engine::SecureRandomBytes(200'000);
    WriteFile("content/zqk/Dev/Linux/1.0.2/AssetBundles/a.bundle", bundle);
    WriteFile("package/catalog.json", "shipped");
    const fs::path secret = WriteFile("content-private/secret", "secret");
    // The link's own path lies inside the content folder and only its target lies outside, so
    // comparing path text would not catch it.
    fs::create_symlink(secret, Root / "content/link");
    Options.ShippedPackage = Root / "package";
    Restart();

    // The range reaches past the 200,000 bytes of the file, and the answer ends where the file
    // does.
    EXPECT_EQ(Get("/content/zqk/Dev/Linux/1.0.2/AssetBundles/a.bundle", {{"Range", "bytes=0-999999"}}).body, bundle);
    // The content folder has nothing for 1.0.1, so the catalog of the shipped package answers.
    EXPECT_EQ(Get("/content/zqk/Dev/Linux/1.0.1/AssetBundles/catalog_1.0.json").body, "shipped");
    // Parent steps, plain and percent-encoded, then an absolute path, which would replace the root
    // if simply joined to it, a link, a folder, and a parent step behind the part that leads to
    // the shipped package.
    for (const std::string& path :
         std::vector<std::string>{"../content-private/secret", "%2e%2e/content-private/secret", secret.string(), "link",
                                  "zqk", "x/AssetBundles/../content-private/secret"})
        EXPECT_EQ(Get("/content/" + path).status, 404) << path;
}

TEST_F(ServerTest, SettingsNameABundleVersionAnUpdateAndMaintenance) {
    Options.Settings = ServerSettings::Load(WriteFile(
        "s.json", R"({"bundle_version":"9","need_update_client":true,"maintenance":{"content":"Back soon"}})"));
    Restart();
    Json info = Post("account/server_info");
    EXPECT_EQ(info["content"]["bundle_version"], "9");
    EXPECT_EQ(info["content"]["need_update_client"], true);
    EXPECT_EQ(info["system"]["block"]["maintenance"]["content"], "Back soon");
    EXPECT_EQ(ErrorOf(Post("account/create_guest", {{"create_guid", "a"}})), "maintenance");

    // Broken JSON, a key that is not known and a day that does not exist: each makes Load throw
    // instead of falling back to a default.
    for (const char* text : {"{", R"({"bundel_version":"9"})", R"({"rank_reset_day":"Someday"})"})
        EXPECT_THROW(ServerSettings::Load(WriteFile("s.json", text)), std::runtime_error) << text;
}

TEST_F(ServerTest, NeverSharesAPort) {
    ServerOptions other{.DataDirectory = Root / "other", .Port = Running->Port()};
    EXPECT_THROW(Server{other}, std::runtime_error);
    other.MayMovePort = true;
    // This server is a temporary and stops at the end of the statement.
    EXPECT_NE(Server(other).Port(), Running->Port());
}

TEST_F(ServerTest, SetsADamagedDatabaseAside) {
    // Stopped first, so that the file is not in use while it is overwritten.
    Running.reset();
    WriteFile("data/server.db", std::string(8192, 'x'));
    Restart();
    // The new database is empty, so accounts count from 1 again.
    EXPECT_EQ(Join("a").Id, 1);
    EXPECT_EQ(fs::file_size(Root / "data/server.damaged-1.db"), 8192U);
}

}
}
