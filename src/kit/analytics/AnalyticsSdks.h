#pragma once

#include "engine/async/Task.h"

#include <string>
#include <utility>
#include <vector>

// All that is needed of the attribution SDK and of the crash reporter. Each is an Engine::Service.
namespace Plugins {

using EventValues = std::vector<std::pair<std::string, std::string>>;

class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual void setIsDebug(bool isDebug) = 0;
    virtual void initSDK(const std::string& devKey, const std::string& appId) = 0;
    virtual void startSDK() = 0;
    virtual void sendEvent(const std::string& name, const EventValues& values) = 0;
    virtual std::string getAppsFlyerId() = 0;
};

class ICrashReportSdk {
public:
    enum class LogLevel { Info, Warning, Error };
    enum class DependencyStatus { Available, Unavailable };

    virtual ~ICrashReportSdk() = default;

    virtual void SetLogLevel(LogLevel level) = 0;
    virtual Engine::Task<DependencyStatus> CheckAndFixDependencies() = 0;
    virtual void EnsureDefaultApp() = 0;
    // Does nothing when there is none.
    virtual void DisposeDefaultApp() = 0;
    virtual void SetUncaughtExceptionsFatal(bool fatal) = 0;
};

}
