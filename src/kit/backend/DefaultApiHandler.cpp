/*
 * The service calls this handler around each exchange, to stamp the send time, decide on a retry
 * and apply the reply. OnResponse first applies the pushed state, then either runs the error
 * handler or passes the model to the account and goes on to ProcessApiRequest, which stores the
 * token after a login. A record's first failed attempt stops the periodic sync, and a later
 * ordinary success starts it again. The service reference is held only between OnStart and OnStop;
 * without it the token, block and sync steps are skipped.
 */
#include "kit/backend/DefaultApiHandler.h"

#include "engine/async/Wait.h"
#include "engine/core/Utf8.h"
#include "kit/backend/AccountRequests.h"
#include "kit/backend/Device.h"
#include "kit/backend/Helpers.h"
#include "kit/backend/VantelPreferences.h"
#include "kit/backend/VantelScheduler.h"

namespace Ostrel {

namespace {

// The first send counts as an attempt, so a record gets at most two retries.
constexpr int MaxAttempts = 3;
constexpr float RetryDelaySeconds = 0.5f;

// Sync, account and log calls do not restart the periodic sync when they succeed. The end point is
// lowered first, so "Account/Login" is recognised too.
bool IsOrdinary(const DefaultApiRequest& record) {
    const std::string endPoint = Engine::Utf8::ToLower(record.EndPoint());
    return !dynamic_cast<const Sync*>(&record) && endPoint.find("account/") == std::string::npos &&
           endPoint.find("log/") == std::string::npos;
}

}

DefaultApiHandler::DefaultApiHandler(Ostrel::VantelInitInfo initInfo, std::shared_ptr<VantelSystemBase> system,
                                     std::shared_ptr<VantelAccountBase> account)
    : _initInfo(std::move(initInfo)), _system(std::move(system)), _account(std::move(account)) {}

void DefaultApiHandler::OnStart(IApiService& apiService) {
    UnsubscribeForSync();
    _apiService = apiService;
}

void DefaultApiHandler::OnStop() {
    UnsubscribeForSync();
    _apiService = nullptr;
}

Engine::Task<> DefaultApiHandler::OnSend(Record apiRequest) {
    auto* record = dynamic_cast<DefaultApiRequest*>(apiRequest.get());
    if (record && !record->SendTime)
        record->SendTime = VantelSystemBase::ServerTime();
    return {};
}

Engine::Task<NetworkErrorHandlingType> DefaultApiHandler::OnError(Record apiRequest, std::int64_t, bool, bool,
                                                                  std::string) {
    auto* record = dynamic_cast<DefaultApiRequest*>(apiRequest.get());
    if (!record)
        co_return NetworkErrorHandlingType::ErrorProceed;

    // The old count is compared, so only the first failure of a record stops the sync. Its later
    // failures leave alone a timer that another record has started meanwhile.
    if (record->ErrorCount++ == 0)
        UnsubscribeForSync();
    // The most specific cause is tested first. The first two are fatal and the last is not, which
    // decides whether the test below allows a retry.
    if (!Device::IsReachable())
        record->SetNotReachableError();
    else if (VantelRuntimeSetting::Current().ServerUrl.empty())
        record->SetInvalidServerUrlError();
    else
        record->SetDefaultNetworkError();

    // With a default network error, counts 1 and 2 lead to a wait and a retry, and count 3 ends
    // the attempts.
    if (record->FatalError || !record->Retry() || record->ErrorCount >= MaxAttempts)
        co_return NetworkErrorHandlingType::ErrorProceed;
    // Unscaled time keeps the wait at half a second even when game time is slowed or paused.
    co_await Engine::Delay(RetryDelaySeconds, Engine::TimeBase::Unscaled);
    co_return NetworkErrorHandlingType::Retry;
}

Engine::Task<> DefaultApiHandler::OnResponse(Record apiRequest) {
    const auto record = std::dynamic_pointer_cast<DefaultApiRequest>(apiRequest);
    if (!record)
        co_return;
    // Done before the error test, so a maintenance or block notice that comes with a refusal still
    // takes effect.
    ApplyPushedState(*record);

    // A copy is kept, so the callback stays alive during the await even if the record's own
    // handler is replaced.
    const auto errorHandler = record->ErrorHandler ? record->ErrorHandler : DefaultErrorHandler;
    if (record->IsError()) {
        // The login is dropped before the handler runs, so the handler already sees a logged-out
        // state. The empty token also allows CheckTryAutoLogin to arm a new login.
        if (record->ErrorKey() == "invalid_token" || record->ErrorKey() == "expired_token") {
            if (_apiService)
                _apiService->SetToken("", "");
            VantelAccountBase::SetUserIdx(0);
        }
        if (errorHandler)
            co_await errorHandler(record);
        co_return;
    }

    if (!record->Model.is_null())
        _account->ParseFromJson(record->Model);
    // A warning does not hold up the record, so its handler is not awaited, unlike that of an
    // error.
    if (record->IsWarning() && errorHandler)
        errorHandler(record).Forget();
    ProcessApiRequest(*record);
}

void DefaultApiHandler::OnLogout() {
    if (_apiService)
        _apiService->SetBlock(true);
}

void DefaultApiHandler::RequestSync() {
    if (!_apiService || _requestSyncFrame == Engine::Time::FrameCount())
        return;
    _requestSyncFrame = Engine::Time::FrameCount();
    _apiService->Resolve<Sync>()->Request(VantelSystemBase::ConfigRevision()).Forget();
}

void DefaultApiHandler::ApplyPushedState(const DefaultApiRequest& record) {
    // A system part in a reply from the Chat server is ignored.
    if (record.Server() == GameServer::Game && !record.System.is_null())
        _system->ParseFromJson(record.System);
    // Each member may carry a model of its own; members without one are passed over.
    if (record.PreSync.is_object()) {
        for (const JsonNode& member : record.PreSync) {
            if (const JsonNode& model = JsonHelper::GetValue(member, VantelRuntimeSetting::JsonModelKey);
                !model.is_null())
                _account->ParseFromJson(model);
        }
    }
    // Both notices come from the held state and not from this record, so one that is still held is
    // handed on again with each reply.
    if (const auto& notice = VantelSystemBase::Maintenance(); notice && DefaultMaintenanceHandler)
        DefaultMaintenanceHandler(*notice).Forget();
    if (const auto& notice = VantelSystemBase::Userblock(); notice && DefaultUserBlockHandler)
        DefaultUserBlockHandler(*notice).Forget();
}

void DefaultApiHandler::ProcessApiRequest(const DefaultApiRequest& record) {
    if (!_apiService)
        return;
    if (dynamic_cast<const Login*>(&record)) {
        const auto login = record.ContentTo<LoginResponse>("login_result");
        if (!login)
            return;
        // Held, such a token would fail every request before it is sent, and no server could ever refuse it.
        if (!HttpHelper::IsHeaderValue(login->token))
            throw Engine::JsonError("token: not fit for a header");
        VantelAccountBase::SetUserIdx(login->useridx);
        VantelPreferences::LastLoggedInUserIdx.Set(login->useridx);
        // Set after the user index, so whoever observes the token finds the new user already in
        // place.
        _apiService->SetToken("Bearer " + login->token, "");
        SubscribeForSync();
    } else if (IsOrdinary(record) && _disposablesForSync.Count() == 0) {
        // Subscribes only when no timer runs, or frequent successes would keep pushing the next
        // sync back.
        SubscribeForSync();
    }
}

void DefaultApiHandler::SubscribeForSync() {
    // Clearing first keeps it to one timer, and a new login starts a full interval again.
    UnsubscribeForSync();
    constexpr float Interval = VantelRuntimeSetting::IntervalRequestSync;
    // The callback captures a bare this, so the subscription must not outlive the handler.
    _disposablesForSync.Add(
        VantelAlarmService::Timer(Interval, Interval).Subscribe([this](std::int64_t count) { OnRequestSync(count); }));
}

}
