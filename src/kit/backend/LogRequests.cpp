#include "kit/backend/LogRequests.h"

#include "engine/async/Runtime.h"
#include "engine/core/Describe.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Platform.h"
#include "kit/backend/Device.h"
#include "kit/backend/Helpers.h"
#include "kit/backend/VantelPreferences.h"
#include "kit/backend/VantelSystemBase.h"

ENGINE_DESCRIBE(Ostrel::ActionLogRecord) {
    ENGINE_FIELDS(srl, useridx, device_id, sessions, category, category_info, action, action_info, offline, abtest,
                  playtimes, build_ver, bundle_version, extra, created_date);
}

ENGINE_DESCRIBE(Ostrel::ClientActionLog, Ostrel::ActionLogRecord) {
    type.Mark(LogApiAttribute("log/client_action"));
}

ENGINE_DESCRIBE(Ostrel::ClientActionLogs, Ostrel::DefaultApiRequest) {
    type.Mark(LogApiAttribute("log/client_actions"));
    ENGINE_FIELDS(logs);
}

ENGINE_DESCRIBE(Ostrel::ClientLog, Ostrel::DefaultApiRequest) {
    type.Mark(LogApiAttribute("log/client"));
    ENGINE_FIELDS(useridx, log_level, device_id, device, category, message, call_stack);
}

namespace Ostrel {

namespace {

std::string TextOf(const JsonNode& info) {
    return info.is_null() ? "" : JsonHelper::ToText(info);
}

std::string OrEmptyObject(std::string text) {
    return text.empty() ? std::string(JsonHelper::EmptyObjectJson) : std::move(text);
}

}

Answer<ClientActionLog> ClientActionLog::Request(std::int64_t user, std::string categoryName,
                                                 const JsonNode& categoryInfo, std::string actionName,
                                                 const JsonNode& actionInfo, int testGroup, const JsonNode& extraInfo) {
    return RequestString(user, std::move(categoryName), TextOf(categoryInfo), std::move(actionName), TextOf(actionInfo),
                         testGroup, TextOf(extraInfo));
}

Answer<ClientActionLog> ClientActionLog::RequestString(std::int64_t user, std::string categoryName,
                                                       std::string categoryInfo, std::string actionName,
                                                       std::string actionInfo, int testGroup, std::string extraInfo) {
    srl = NewGuid();
    useridx = user;
    device_id = Device::Id();
    sessions = VantelPreferences::GetSessions();
    category = std::move(categoryName);
    category_info = OrEmptyObject(std::move(categoryInfo));
    action = std::move(actionName);
    action_info = OrEmptyObject(std::move(actionInfo));
    offline = Device::IsReachable() ? 0 : 1;
    abtest = testGroup;
    playtimes = static_cast<float>(Engine::Service<Engine::Platform>().GetClock().SecondsSinceStart());
    build_ver = VantelRuntimeSetting::Current().Version;
    bundle_version = VantelRuntimeSetting::Current().BundleVersion;
    extra = OrEmptyObject(std::move(extraInfo));
    created_date = DateTimeHelper::ToIso8601UtcString(VantelSystemBase::ServerTimeUTC());
    return VantelApiRequestExtensions::Request(this);
}

Answer<ClientActionLogs> ClientActionLogs::Request(std::vector<ActionLogRecord> records) {
    logs = std::move(records);
    const std::int64_t lastUser = VantelPreferences::LastLoggedInUserIdx.Get();
    for (ActionLogRecord& log : logs) {
        if (log.useridx == 0)
            log.useridx = lastUser;
    }
    return VantelApiRequestExtensions::Request(this);
}

Answer<ClientLog> ClientLog::Request(std::int64_t user, LOG_LEVEL logLevel, std::string key, std::string text,
                                     std::string callStack) {
    useridx = user;
    log_level = Engine::Utf8::ToLower(Engine::EnumName(logLevel));
    device_id = Device::Id();
    device = Device::Model();
    category = std::move(key);
    message = std::move(text);
    call_stack = std::move(callStack);
    return VantelApiRequestExtensions::Request(this);
}

}
