#pragma once

#include "kit/backend/ApiRequest.h"

namespace Ostrel {

BOOST_DEFINE_ENUM_CLASS(LOG_LEVEL, VERBOSE, DEBUG, LOG, WARN, ERROR)

// One line of the action-log file, and one element of a batch.
struct ActionLogRecord {
    ENGINE_RECORD(ActionLogRecord);

    // Unique, so that the server can drop a line that is sent twice.
    std::string srl;
    std::int64_t useridx = 0;
    std::string device_id;
    int sessions = 0;
    std::string category;
    std::string category_info;
    std::string action;
    std::string action_info;
    int offline = 0;
    int abtest = 0;
    float playtimes = 0;
    std::string build_ver;
    std::string bundle_version;
    std::string extra;
    std::string created_date;
};

// Never sent by itself: the service hands it to the log processor.
struct ClientActionLog : VantelApiRequest, ActionLogRecord {
    ENGINE_OBJECT(ClientActionLog);

    Answer<ClientActionLog> Request(std::int64_t user, std::string categoryName, const JsonNode& categoryInfo,
                                    std::string actionName, const JsonNode& actionInfo, int testGroup,
                                    const JsonNode& extraInfo);
    Answer<ClientActionLog> RequestString(std::int64_t user, std::string categoryName, std::string categoryInfo,
                                          std::string actionName, std::string actionInfo, int testGroup,
                                          std::string extraInfo);
};

struct ClientActionLogs : VantelApiRequest {
    ENGINE_OBJECT(ClientActionLogs);

    // Records from before a login go out under the user who logged in last.
    Answer<ClientActionLogs> Request(std::vector<ActionLogRecord> records);

    std::vector<ActionLogRecord> logs;
};

// An error, a warning or an exception from the engine's log.
struct ClientLog : VantelApiRequest {
    ENGINE_OBJECT(ClientLog);

    Answer<ClientLog> Request(std::int64_t user, LOG_LEVEL logLevel, std::string key, std::string text,
                              std::string callStack);

    std::int64_t useridx = 0;
    std::string log_level, device_id, device, category, message, call_stack;
};

}
