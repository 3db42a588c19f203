/*
 * Brings up the crash reporter in two stages and records the outcome in one state field.
 * InitializeAsync runs the dependency check first and configures the default app only after the
 * check succeeds; OnQuit reads the same state to decide whether there is an app to dispose.
 */
#include "game/economy/FirebasePlugin.h"

#include "engine/async/Wait.h"
#include "kit/analytics/AnalyticsSdks.h"

namespace Plugins {

namespace {
constexpr float CheckTimeoutSec = 10;
}

Engine::Task<Result> FirebasePlugin::InitializeAsync() {
    auto* sdk = Engine::FindService<ICrashReportSdk>();
    if (!sdk)
        co_return Result(ResultCode::NotSupported);

    const Result result = co_await CheckDependencies();
    if (result.IsSuccess()) {
        sdk->EnsureDefaultApp();
        sdk->SetUncaughtExceptionsFatal(true);
    }
    co_return result;
}

Engine::Task<Result> FirebasePlugin::CheckDependencies() {
    // The check runs once per object. Later calls answer from the state, so a call made while the
    // first is still Processing gets Failed.
    if (_currentInitState != InitState::None)
        co_return Result(IsInitialized() ? ResultCode::Success : ResultCode::Failed);

    _currentInitState = InitState::Processing;
    auto& sdk = Engine::Service<ICrashReportSdk>();
    sdk.SetLogLevel(ICrashReportSdk::LogLevel::Error);
    const auto check = sdk.CheckAndFixDependencies();
    if (!co_await Engine::EndsWithin(check, CheckTimeoutSec, Engine::TimeBase::Unscaled))
        co_return Result(ResultCode::Failed);

    // The status travels as the payload, which sets this failure apart from a timeout, whose
    // result carries none.
    if (const auto status = check.Result(); status != ICrashReportSdk::DependencyStatus::Available) {
        _currentInitState = InitState::Failed;
        co_return Result(ResultCode::Failed, status);
    }
    _currentInitState = InitState::Success;
    co_return Result(ResultCode::Success);
}

void FirebasePlugin::OnQuit() {
    SingletonMono::OnQuit();
    if (IsInitialized())
        Engine::Service<ICrashReportSdk>().DisposeDefaultApp();
}

}
