#include "engine/platform/SimulatedFaults.h"
#include "fuzz/Fuzzer.h"
#include "game/network/GameRequests.h"
#include "game/network/RankList.h"
#include "game/network/VantelModels.h"
#include "kit/backend/LogRequests.h"
#include "kit/backend/VantelLogProcessor.h"
#include "kit/backend/VantelService.h"
#include "standins/server/ServerApi.h"
#include "support/EngineTest.h"
#include "support/ScriptedServer.h"

namespace Fuzz {
namespace {

using namespace Engine;
using namespace Ostrel;
using Testing::ScriptedServer;

// The game's client before a scripted server, afresh for each input.
class ClientTarget : public Target {
protected:
    // A stopped client's loops end at their next frame, and until then hold it and its log processor: the earlier
    // client must be gone before the next one starts, or every input would leave one behind.
    void StartClient() {
        // The wait comes after Initialize, which lets go of the earlier client, and before the
        // next one is made. On the first input the weak pointer is still empty and counts as
        // expired, so the wait ends at once.
        VantelService::Initialize();
        Require(_engine.RunUntil([&] { return _handler.expired(); }), "a stopped client ends");
        const auto handler = std::make_shared<Network::VantelApiHandler>(
            VantelInitInfo{"zqk", "1.0.0", "7", {VANTEL_ZONE::DEV, _server.Url() + "/routing"}},
            std::make_shared<Network::VantelSystem>(std::make_shared<Network::VantelConfig>()),
            std::make_shared<Network::VantelAccount>());
        // Kept as a weak pointer: a shared one would hold the client itself, and the wait at the
        // next input could not end.
        _handler = handler;
        VantelService::Start(handler);
        // Requests of earlier inputs are dropped, so the scripted server's list does not grow with
        // the run.
        _server.ForgetRequests();
    }

    void Route() { _engine.Await(VantelService::VersionRouting(false)); }

    // An input may name any address, so no more than this many requests get out.
    static void AllowRequests(int count) { Service<SimulatedFaults>().Requests.FailAt(count + 1, true); }

    ScriptedServer _server;
    Testing::HeadlessEngine _engine;
    std::weak_ptr<Network::VantelApiHandler> _handler;
};

class RoutingTarget final : public ClientTarget {
    std::vector<std::string> Seeds() override {
        return {R"({"url":"http://127.0.0.1:1","service_zone":"LIVE"})", "<html>Sign in</html>"};
    }

    void Run(const std::string& input) override {
        StartClient();
        // The reply has to be in place before Route asks for it.
        _server.Always(ScriptedServer::RoutingPath, ScriptedServer::Respond(input));
        // The one request let out is the routing itself. FailAt gets 2, so a request to whatever
        // address the input names fails without leaving the process.
        AllowRequests(1);
        Route();
    }
};

class EnvelopeTarget final : public ClientTarget {
    std::vector<std::string> Seeds() override {
        // The first seed is a success with content, the second an error with its notices and
        // blocks, so that mutation starts from both shapes of an envelope.
        return {
            R"({"system":{"server_time":"2027-01-04T03:00:00Z","config":{"bundle_url":"x","revision":3}},)"
            R"("model":{"user":{"accountidx":1,"useridx":1}},"content":{"season_end_time":"2027-01-05T00:00:00Z",)"
            R"("my_rank":{"name":"a","rank":1,"score":5,"user_id":1},"rank_list":[{"name":"b","rank":2}]}})",
            R"({"error":{"key":"invalid_token","level":1,"action":2,"message":"m"},"pre_sync":{"a":1},)"
            R"("post_sync":{"a":1},"dev_info":[1],"system":{"block":{},"maintenance":{"a":1},"user_block":{"a":1}}})"};
    }

    void Run(const std::string& input) override {
        StartClient();
        // The body is handed to ProcessResponse directly, so no request at all is needed here.
        AllowRequests(0);
        const auto request = VantelService::Resolve<Network::RankList>();
        try {
            _engine.Await(request->ProcessResponse(input));
            // The results do not matter, only that reading them from a half-filled envelope throws
            // nothing but JsonError.
            std::ignore = request->ToString() + request->ErrorKey() + request->ErrorMessage();
            std::ignore = request->IsErrorOrBlock();
            std::ignore = request->ContentTo<Network::RankListResponse>();
        } catch (const JsonError&) {
            // The exchange turns this into a failed request.
            return;
        }
    }
};

// Uploads a log file of arbitrary bytes until it is empty.
class ActionLogTarget final : public ClientTarget {
    std::vector<std::string> Seeds() override {
        const std::string line = WriteJson(ActionLogRecord{.srl = "1", .category = "INGAME"}).dump() + "\n";
        // The second seed ends in a line cut off after at most 40 characters and without its line
        // break, as a write that was interrupted leaves it.
        return {line, line + line.substr(0, 40)};
    }

    // Any request logs in, as an upload needs. Whatever the file holds, its lines go: none may block the ones behind
    // it.
    void Run(const std::string& input) override {
        StartClient();
        Route();
        _engine.Await(VantelApiRequestExtensions::Request(VantelService::Resolve<Network::RankList>()));
        DataFolder& folder = _engine.GetPlatform().GetDataFolder();
        folder.Replace("Fuzzed.txt", input);
        const auto processor = std::make_shared<VantelLogProcessor>("Fuzzed.txt");
        processor->Initialize();
        // A second view of the same file, which counts the lines independently of the processor
        // that deletes them.
        const ActionLogFile file(folder, "Fuzzed.txt");
        // The count must fall with each round, which also bounds the loop: a file of 3 lines takes
        // at most 3 uploads, and one that stays at 3 aborts instead of looping forever.
        while (const std::size_t before = file.GetTotalLineCount()) {
            _engine.Await(processor->SendAndDeleteLogsAsync());
            Require(file.GetTotalLineCount() < before, "each upload shortens the file");
        }
        processor->Stop();
    }
};

// An endpoint on the first line, and the body after it.
class ServerTarget final : public Target {
public:
    // Each step needs the one before: the guest's authid buys the login, and the login's token
    // goes into the header of all later requests. The first two requests are sent while the token
    // is still empty.
    ServerTarget() {
        const Json guest = Ask("account/create_guest", R"({"create_guid":"fuzzer"})")["content"]["create_result"];
        const Json login = Ask("account/login", Json{{"authid", guest.at("authid")}}.dump());
        _token = login.at("content").at("login_result").at("token");
        Require(!Ask("game/sync", "{}").contains("error"), "the fuzzer is logged in");
    }

private:
    std::vector<std::string> Seeds() override {
        return {"account/server_info\n{}",
                "account/create_guest\n{\"create_guid\":\"a\"}",
                "account/login\n{\"authid\":\"a\"}",
                "account/terms_agreement\n{\"version\":1}",
                "game/update_play_state\n{\"is_play\":true,\"is_tutorial\":false}",
                "rank/add_rank\n{\"nickname\":\"a\",\"score\":5}",
                "rank/get_rank_list\n{}",
                "shop/ad\n{\"ad_placement_key\":\"a\"}",
                "log/client_actions\n{\"logs\":[{\"srl\":\"1\",\"category\":\"INGAME\"}]}",
                "log/client\n{\"category\":\"a\",\"message\":\"b\"}"};
    }

    void Run(const std::string& input) override {
        // Without a line break find gives npos, and the minimum turns that into the whole input as
        // endpoint with an empty body. For "a\n{}" the endpoint is "a" and the body "\n{}"; JSON
        // allows the leading line break.
        const std::size_t lineEnd = std::min(input.find('\n'), input.size());
        Require(Ask(input.substr(0, lineEnd), input.substr(lineEnd)).is_object(), "every answer is an envelope");
    }

    // An answer that is not JSON makes ParseJson throw, which leaves Run and so counts as a
    // finding.
    Json Ask(std::string endpoint, std::string body) {
        return ParseJson(_api.Answer({std::move(endpoint), std::move(body), "Bearer " + _token, "1", "http://127.0.0.1",
                                      std::chrono::system_clock::now()}));
    }

    // Declared before the server, which is given its path: members are built in this order and
    // destroyed in reverse.
    TemporaryFolder _folder;
    Standins::ServerApi _api{_folder.Path(), {}};
    std::string _token;
};

// Initializing this constant does the registering. The chain stops at the first name that is
// already taken.
const bool registered = Register<RoutingTarget>("routing") && Register<EnvelopeTarget>("envelope") &&
                        Register<ActionLogTarget>("action-log") && Register<ServerTarget>("server");

}
}
