#pragma once

#include "kit/backend/ApiRequest.h"

namespace Ostrel {

enum class VERSION_ROUTING_RESULT {
    SUCCESS,
    VERSION_ROUTING_FAILED,
    SERVER_INFO_FAILED,
    VERSION_ROUTING_HOOK_SERVER_INFO_FAILED
};

struct ServerInfoResponse {
    ENGINE_RECORD(ServerInfoResponse);

    std::string bundle_version;
    std::string table_server_url;
    std::string table_version;
    int table_revision = 0;
    bool need_update_client = false;
    bool need_update_client_recommend = false;
    bool need_update_bundle = false;
};

struct VersionRoutingOutcome {
    VERSION_ROUTING_RESULT Result = VERSION_ROUTING_RESULT::VERSION_ROUTING_FAILED;
    std::optional<ServerInfoResponse> Info;
};

struct ServerInfo : VantelApiRequest {
    ENGINE_OBJECT(ServerInfo);
};

// Lets the server send this one device elsewhere.
struct VersionRoutingHook : VantelApiRequest {
    ENGINE_OBJECT(VersionRoutingHook);
    Answer<VersionRoutingHook> Request();

    std::string deviceid;
};

// Finds the game server for this version of the game, and asks it for its information.
namespace VantelVersionRouting {

// Every failure is a result, never an exception.
Engine::Task<VersionRoutingOutcome> VersionRouting(bool useHook);

int VersionRoutingTryCount();
int VersionRoutingSuccessCount();
bool HasAtLeastOneSuccess();

}

}
