/*
 * Describes the two test requests to the engine and takes a client through start, routing and
 * login against the scripted server.
 */
#include "BackendTest.h"

#include "engine/core/Describe.h"

ENGINE_DESCRIBE(Ostrel::Ping, Ostrel::DefaultApiRequest) {
    type.Mark(GameApiAttribute("game/ping"));
    ENGINE_FIELDS(text);
}

ENGINE_DESCRIBE(Ostrel::HastyPing, Ostrel::Ping) {
    type.Mark(ApiAttribute{.EndPoint = "game/ping", .Enqueue = true, .Timeout = 1, .Retry = false});
}

namespace Ostrel {

void BackendTest::StartClient() {
    VantelService::Initialize();
    Handler = std::make_shared<DefaultApiHandler>(
        VantelInitInfo{"zqk", "1.0.0", "7", {VANTEL_ZONE::DEV, Server.Url() + "/routing"}},
        std::make_shared<VantelSystemBase>(std::make_shared<VantelConfigBase>()),
        std::make_shared<VantelAccountBase>());
    VantelService::Start(Handler);
}

void BackendTest::LogIn() {
    Route();
    Send();
    ASSERT_EQ(VantelAccountBase::UserIdx(), Script::UserIdx);
    Server.ForgetRequests();
}

void BackendTest::Push(const std::string& system) {
    // The argument is pasted in unquoted, so it must be a complete JSON value. The ping sent next
    // collects the answer, and the client has handled it on return.
    Server.Once("game/ping", Script::Respond(R"({"system":)" + system + "}"));
    Send();
}

}
