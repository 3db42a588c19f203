/*
 * Runs a real Server inside the test process on a temporary folder and talks to it over HTTP. The
 * constructor ties the server's two clocks to `Now` and `Steady`, so its time stands still until a
 * test moves them, and starts it. Post adds the headers and goes through PostRaw; Join, Score and
 * Board are built on Post. A test that changes `Options` calls Restart to hand them to a new
 * server.
 */
#pragma once

#include "engine/platform/headless/TemporaryFolder.h"
#include "standins/server/Database.h"
#include "standins/server/Server.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace Standins {

namespace fs = std::filesystem;
using namespace std::chrono;
using Json = nlohmann::json;

class ServerTest : public testing::Test {
protected:
    struct Player {
        std::string AuthId;
        std::string Token;
        std::int64_t Id = 0;
    };

    ServerTest() {
        // The server may ask for the time on threads of its own, hence the atomic fields.
        Options.Clock = [this] { return Now.load(); };
        Options.SteadyClock = [this] { return Steady.load(); };
        Restart();
    }

    // The old server is gone before the new one is built, so the two do not hold the data
    // directory at once.
    void Restart() {
        Running.reset();
        Running.emplace(Options);
    }

    Json PostRaw(const std::string& endpoint, const std::string& body, const httplib::Headers& headers = {}) {
        const auto result = httplib::Client(Running->Url()).Post("/" + endpoint, headers, body, "application/json");
        // Shaped like a refusal, so a lost connection shows up as a readable mismatch in ErrorOf.
        if (!result)
            return {{"error", {{"key", "no answer"}}}};
        // Refusals come with status 200 too; their reason is in the body.
        EXPECT_EQ(result->status, 200);
        return Json::parse(result->body);
    }

    Json Post(const std::string& endpoint, const Json& body = Json::object(), const std::string& token = "") {
        return PostRaw(endpoint, body.dump(), {{"Authorization", "Bearer " + token}, {"BundleVersion", "7"}});
    }

    httplib::Response Get(const std::string& path, const httplib::Headers& headers = {}) {
        httplib::Client client(Running->Url());
        // Otherwise the client would encode the path itself, and `%2e%2e` would not arrive as
        // written.
        client.set_url_encode(false);
        return client.Get(path, headers).value();
    }

    // Takes two requests: the guid gives an authid, and logging in with that gives the token and
    // the id. If an answer lacks them, the conversion from JSON throws and the test fails here.
    Player Join(const std::string& guid) {
        const std::string authId =
            Post("account/create_guest", {{"create_guid", guid}})["content"]["create_result"]["authid"];
        Json login = Post("account/login", {{"authid", authId}})["content"]["login_result"];
        return {authId, login["token"], login["useridx"]};
    }

    Json Score(const Player& player, const std::string& name, const Json& score) {
        return Post("rank/add_rank", {{"rank_point", score}, {"nickname", name}}, player.Token);
    }

    Json Board(const Player& player) { return Post("rank/get_rank_list", Json::object(), player.Token)["content"]; }

    // Opens the file a second time, beside the running server, and so sees what is committed.
    // `table` goes into the SQL as it is and must be a plain table name.
    std::int64_t Rows(const std::string& table) {
        return Database(Options.DataDirectory / "server.db")
            .Run(("SELECT count(*) FROM " + table).c_str())[0]
            .Number(0);
    }

    fs::path WriteFile(const std::string& name, const std::string& bytes) {
        const fs::path file = Root / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    // Both clocks go on by `time`.
    void Pass(nanoseconds time) {
        Now = Now.load() + time;
        Steady = Steady.load() + time;
    }

    // Answers "" when the envelope holds no error, so a comparison with "" checks for success.
    static std::string ErrorOf(const Json& envelope) { return envelope.value("/error/key"_json_pointer, ""); }

    // The order of the fields matters: `Root` needs `Folder`, and `Options` needs `Root`.
    // `Running` is last and so destroyed first, while the clocks and the folder it uses still
    // exist.
    Engine::TemporaryFolder Folder;
    fs::path Root = Folder.Path();
    // A Monday.
    std::atomic<system_clock::time_point> Now{sys_days(2027y / 1 / 4) + 12h};
    std::atomic<steady_clock::time_point> Steady{steady_clock::time_point(100h)};
    ServerOptions Options{.DataDirectory = Root / "data", .ContentDirectory = Root / "content"};
    std::optional<Server> Running;
};

}
