/*
 * Records the calls made to an attribution SDK and a crash reporter as lines of JSON, and answers
 * them locally. Each of the two has its own journal, which appends during the call itself. Between
 * EnsureDefaultApp and DisposeDefaultApp the crash reporter also listens to the log, and adds a
 * line for each message of exception level.
 */
#include "standins/analytics/LocalAnalytics.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "kit/analytics/AnalyticsSdks.h"

#include <nlohmann/json.hpp>

namespace Standins {

using namespace Engine;

namespace {

// Any thread may write.
class Journal {
public:
    explicit Journal(std::string_view file) : _file(file) {}

    void Write(std::string_view call, const Json& arguments = Json::object()) const {
        // The arguments are merged beside the name, as in {"call":"setIsDebug","isDebug":true}, so
        // an argument must not itself be named `call`.
        Json line{{"call", call}};
        line.update(arguments);
        // Text that is not valid UTF-8 has its bad bytes replaced, since a strict dump would throw
        // an error that this catch does not take.
        try {
            _folder.Append(_file, line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
        } catch (const PlatformError& error) {
            Log::Warning("{} was not written: {}", _file, error.what());
        }
    }

private:
    DataFolder& _folder = Service<Platform>().GetDataFolder();
    // Only a view, so the name must outlive the journal; both users pass constants.
    std::string_view _file;
};

class LocalAttribution final : public Plugins::IAttributionSdk {
public:
    void setIsDebug(bool isDebug) override { _journal.Write("setIsDebug", {{"isDebug", isDebug}}); }
    // The key is a secret, and stays out of the file.
    void initSDK(const std::string& /*devKey*/, const std::string& appId) override {
        _journal.Write("initSDK", {{"appId", appId}});
    }
    void startSDK() override { _journal.Write("startSDK"); }

    void sendEvent(const std::string& name, const Plugins::EventValues& values) override {
        // Starts as an object so that an event without values is written with {} and not null.
        Json map = Json::object();
        for (const auto& [key, value] : values)
            map[key] = value;
        _journal.Write("sendEvent", {{"name", name}, {"values", std::move(map)}});
    }

    std::string getAppsFlyerId() override {
        _journal.Write("getAppsFlyerId");
        return "local-" + Service<Platform>().GetDevice().Id();
    }

private:
    Journal _journal{AttributionFile};
};

// While its app exists, it also records each exception that nobody caught.
class LocalCrashReports final : public Plugins::ICrashReportSdk {
public:
    void SetLogLevel(LogLevel level) override { _journal.Write("SetLogLevel", {{"level", level}}); }

    Task<DependencyStatus> CheckAndFixDependencies() override {
        _journal.Write("CheckAndFixDependencies");
        co_return DependencyStatus::Available;
    }

    void EnsureDefaultApp() override {
        _journal.Write("EnsureDefaultApp");
        // A failed write logs a warning, which the level check ignores, so it cannot set off
        // another record. A repeated call replaces the listener, and nothing is recorded twice.
        _exceptions.emplace([this](const LogMessage& message) {
            if (message.Level == Engine::LogLevel::Exception)
                _journal.Write("Report", {{"message", message.Text}, {"place", message.Place}});
        });
    }

    void DisposeDefaultApp() override {
        _exceptions.reset();
        _journal.Write("DisposeDefaultApp");
    }

    void SetUncaughtExceptionsFatal(bool fatal) override {
        _journal.Write("SetUncaughtExceptionsFatal", {{"fatal", fatal}});
    }

private:
    Journal _journal{CrashReportFile};
    // Declared after the journal, so it is destroyed first and never writes to one that is gone.
    std::optional<LogListener> _exceptions;
};

}

void InstallLocalAnalytics() {
    Provide<Plugins::IAttributionSdk>(std::make_shared<LocalAttribution>());
    Provide<Plugins::ICrashReportSdk>(std::make_shared<LocalCrashReports>());
}

}
