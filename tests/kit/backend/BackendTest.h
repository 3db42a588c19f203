#pragma once

#include "engine/async/Time.h"
#include "engine/core/Log.h"
#include "kit/backend/AccountRequests.h"
#include "kit/backend/DefaultApiHandler.h"
#include "kit/backend/VantelPreferences.h"
#include "kit/backend/VantelService.h"
#include "support/EngineTest.h"
#include "support/ScriptedServer.h"

namespace Ostrel {

// An ordinary queued request, to "game/ping".
struct Ping : VantelApiRequest {
    ENGINE_OBJECT(Ping);

    std::string text;
};

// The same with a time-out of one second, and no retry.
struct HastyPing : Ping {
    ENGINE_OBJECT(HastyPing);
};

// A started client and a scripted server, which have not spoken yet.
class BackendTest : public Testing::EngineTest {
protected:
    using Script = Testing::ScriptedServer;

    BackendTest() { StartClient(); }

    void StartClient();
    VersionRoutingOutcome Route(bool useHook = false) { return Await(VantelService::VersionRouting(useHook)); }
    // Leaves the server with no memory of it.
    void LogIn();
    // Takes the answer as the server's next "system" member.
    void Push(const std::string& system);

    template <class T = Ping>
    static Answer<T> Begin(std::string text = {}) {
        const auto ping = VantelService::Resolve<T>();
        ping->text = std::move(text);
        return VantelApiRequestExtensions::Request(ping);
    }

    std::shared_ptr<Ping> Send(std::string text = {}) { return Await(Begin(std::move(text))); }

    Script Server;
    std::shared_ptr<DefaultApiHandler> Handler;
};

}
