#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "kit/backend/LogRequests.h"

#include <unordered_set>

namespace Ostrel {

// Reports each distinct error, warning and exception of a run to the back end once, as the server's lists allow.
class VantelErrorLogProcessor final : public Engine::Component {
public:
    ENGINE_OBJECT(VantelErrorLogProcessor);

    static void EnsureExists();
    static LOG_LEVEL ConvertLogLevel(Engine::LogLevel type);

private:
    // In UTF-16 units.
    static constexpr std::size_t LimitLength = 4096;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _listener.reset(); }

    void LogMessage(const std::string& message, std::string_view stackTrace, Engine::LogLevel type);

    std::optional<Engine::LogListener> _listener;
    bool _hasExceptionOccurred = false;
    // The keys that have been handled.
    std::unordered_set<std::string> _oldClientLogs;
};

}
