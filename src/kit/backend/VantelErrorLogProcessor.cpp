/*
 * Turns engine log messages into reports to the back end. While the component is enabled, its
 * listener posts messages to the runtime, and LogMessage then drops repeats by key, applies the
 * configured lists and hands what is left to RequestLog. The first instance registers itself in a
 * service and stays across scenes, so its set of keys covers the run.
 */
#include "kit/backend/VantelErrorLogProcessor.h"

#include "engine/async/Runtime.h"
#include "engine/core/Describe.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Node.h"
#include "kit/backend/Device.h"
#include "kit/backend/Helpers.h"
#include "kit/backend/VantelAccountBase.h"
#include "kit/backend/VantelRuntimeSetting.h"
#include "kit/backend/VantelService.h"
#include "kit/backend/VantelSystemBase.h"

#include <fmt/format.h>

ENGINE_DESCRIBE(Ostrel::VantelErrorLogProcessor, Engine::Component) {}

namespace Ostrel {

using Engine::LogLevel;

namespace {

constexpr std::size_t KeyPrefixLength = 5;

struct LiveReporter {
    Engine::Ref<VantelErrorLogProcessor> Instance;
};

// Entries are plain, case-sensitive substrings, and one hit in either text is enough.
bool AnyOccurs(const VantelConfigBase::TextList& entries, std::string_view message, std::string_view stackTrace) {
    return std::ranges::any_of(entries.Value(), [&](const std::string& entry) {
        return message.find(entry) != std::string_view::npos || stackTrace.find(entry) != std::string_view::npos;
    });
}

bool CheckChangeLogTypeErrorToWarning(const VantelConfigBase& config, std::string_view message,
                                      std::string_view stackTrace) {
    return AnyOccurs(config.ErrorToWarningLogs(), message, stackTrace);
}

bool CheckIgnoreSendLogs(const VantelConfigBase& config, std::string_view message, std::string_view stackTrace) {
    return AnyOccurs(config.IgnoreSendLogs(), message, stackTrace);
}

void RequestLog(LOG_LEVEL level, const std::string& key, const std::string& message, std::string_view stackTrace) {
    // Until version routing has succeeded once, a report is dropped, not queued. Its key is stored
    // by then, so a repeat is not sent later either.
    if (!VantelVersionRouting::HasAtLeastOneSuccess())
        return;
    const auto report = VantelService::Resolve<ClientLog>();
    report->Request(VantelAccountBase::UserIdx(), level, key, message, std::string(stackTrace)).Forget();
}

bool CheckIgnoreSendLogLevel(const VantelConfigBase& config, LOG_LEVEL level) {
    return std::ranges::any_of(config.IgnoreSendLogLevel().Value(),
                               [&](const std::string& entry) { return ParseEnum<LOG_LEVEL>(entry) == level; });
}

}

void VantelErrorLogProcessor::EnsureExists() {
    // Tests the reference that OnCreate fills, so with a live reporter this does nothing.
    if (!Engine::Service<LiveReporter>().Instance)
        Engine::Node::Create("VantelErrorLogProcessor").Add<VantelErrorLogProcessor>();
}

LOG_LEVEL VantelErrorLogProcessor::ConvertLogLevel(LogLevel type) {
    switch (type) {
    case LogLevel::Error:
    case LogLevel::Assert:
    case LogLevel::Exception:
        return LOG_LEVEL::ERROR;
    case LogLevel::Warning:
        return LOG_LEVEL::WARN;
    case LogLevel::Info:
        return LOG_LEVEL::LOG;
    }
    return LOG_LEVEL::DEBUG;
}

void VantelErrorLogProcessor::OnCreate() {
    auto& instance = Engine::Service<LiveReporter>().Instance;
    // A second reporter removes its own node and leaves the first registered, or two would handle
    // the same message.
    if (instance) {
        GetNode().Destroy();
        return;
    }
    instance = this;
    GetNode().KeepAcrossScenes();
}

void VantelErrorLogProcessor::OnEnable() {
    // A message can come from any thread, or from the middle of a request, so it is handled in the next frame.
    _listener.emplace([self = Engine::Ref(this)](const Engine::LogMessage& message) {
        // Dropped before anything is posted, so these levels leave no key.
        if (message.Level == LogLevel::Info || message.Level == LogLevel::Assert)
            return;
        // The message is captured by value, since it is used after the listener has returned. The
        // component may be gone by then, so the reference is tested first.
        Engine::Runtime::Post([self, message] {
            if (self)
                self->LogMessage(message.Text, message.Place, message.Level);
        });
    });
}

void VantelErrorLogProcessor::LogMessage(const std::string& message, std::string_view stackTrace, LogLevel type) {
    using namespace Engine::Utf8;
    // Returns before the key is stored, so a message dropped here can still be reported when it
    // comes again.
    if (!VantelService::Running() || !Device::IsReachable())
        return;

    // On platform 2, "Timeout" with a trace of 120 units and no exception so far gives
    // "2Timeo7120E0". Messages that agree in these parts count as one, even if their later text
    // differs. The trace is measured before it is cut, so two long traces can still differ by
    // length.
    const std::string key = fmt::format("{}{}{}{}E{:d}", static_cast<int>(VantelRuntimeSetting::Current().Platform),
                                        TruncateUtf16(message, KeyPrefixLength), Utf16Length(message),
                                        Utf16Length(stackTrace), _hasExceptionOccurred);
    stackTrace = TruncateUtf16(stackTrace, LimitLength);
    if (!_oldClientLogs.insert(key).second)
        return;
    // Set after the key is built: the first exception still has E0 and what follows has E1, so a
    // message seen before it can be reported once more.
    if (type == LogLevel::Exception)
        _hasExceptionOccurred = true;

    LOG_LEVEL level = ConvertLogLevel(type);
    if (const auto config = VantelSystemBase::Config()) {
        // The level is changed before it is checked, so an error turned into a warning is dropped
        // if WARN is ignored, but not if only ERROR is.
        if (CheckChangeLogTypeErrorToWarning(*config, message, stackTrace))
            level = LOG_LEVEL::WARN;
        if (CheckIgnoreSendLogLevel(*config, level) || CheckIgnoreSendLogs(*config, message, stackTrace))
            return;
    }
    RequestLog(level, key, message, stackTrace);
}

}
