/*
 * Records are accepted here and sent either directly or in turn through the serial queue. Request
 * hands client action logs to their own processor, tells the handler about other records, and then
 * awaits ProcessApi or queues an entry and waits for its OnDone. Start must come first, because
 * Request returns at once while the service is stopped or blocked. Entries that are dropped by
 * Stop, SetBlock or a queue that refuses them get a default network error and are completed, so
 * their callers do not wait for ever.
 */
#include "kit/backend/DefaultApiService.h"

#include "engine/platform/Platform.h"
#include "kit/backend/Helpers.h"
#include "kit/backend/LogRequests.h"
#include "kit/backend/VantelErrorLogProcessor.h"
#include "kit/backend/VantelLogProcessor.h"
#include "kit/backend/VantelRuntimeSetting.h"

namespace Ostrel {

DefaultApiService::~DefaultApiService() = default;

LastRequestInfoData& DefaultApiService::LastRequestInfo() {
    return Engine::Service<LastRequestInfoData>();
}

bool DefaultApiService::Start(std::shared_ptr<IApiHandler> apiHandler) {
    if (_running)
        return false;
    if (!apiHandler)
        throw std::invalid_argument("The API service needs a handler");

    // The loop holds the service until it is stopped.
    const auto self = Engine::Hold(*this);
    _queueProcesser.Start(std::bind_front(&DefaultApiService::ProcessQueueApi, self),
                          std::bind_front(&DefaultApiService::PrepareSendProtocols, self));
    // Must be set before InitVantelRuntimeConfig, which reads the init info from the handler.
    _apiHandler = std::move(apiHandler);
    InitVantelRuntimeConfig();
    _clientActionLogProcessor = std::make_shared<VantelLogProcessor>(
        Engine::Service<Engine::Platform>().GetDataFolder().Path() + "/ClientActionLog.txt");
    _clientActionLogProcessor->Initialize();
    VantelErrorLogProcessor::EnsureExists();
    // Runs before _running is set, so a request made directly inside OnStart is not sent.
    _apiHandler->OnStart(*this);
    _running = true;
    return true;
}

void DefaultApiService::Stop() {
    // Cleared first, so requests made by the callbacks below are turned away.
    _running = false;
    if (_clientActionLogProcessor)
        _clientActionLogProcessor->Stop();
    if (_apiHandler)
        _apiHandler->OnStop();
    for (const Entry& entry : _queueProcesser.Stop())
        Abandon(entry);
}

void DefaultApiService::Dispose() {
    // The flag is set before Stop runs, so a nested call does nothing.
    if (!std::exchange(_isDisposed, true))
        Stop();
}

void DefaultApiService::SetHandler(std::shared_ptr<IApiHandler> apiHandler) {
    // The old handler is stopped before the new one starts. While the service is not running, the
    // new one is only stored.
    if (_apiHandler)
        _apiHandler->OnStop();
    _apiHandler = std::move(apiHandler);
    if (_running && _apiHandler)
        _apiHandler->OnStart(*this);
}

void DefaultApiService::SetBlock(bool value) {
    _block = value;
    // The queue is emptied for either value, so lifting the block also cancels what is waiting.
    _queueProcesser.Clear([this](const Entry& entry) { CancelQueueApi(entry); });
}

void DefaultApiService::SetHeader(std::string name, std::string value) {
    HttpHelper::SetRequestHeader(_headers, std::move(name), std::move(value));
}

void DefaultApiService::SetToken(std::string value, std::string vcodeValue) {
    _tokenVcode = std::move(vcodeValue);
    _lastRequestId = 0;
    // Set last, so observers of the token find the matching vcode and the restarted request count.
    _token.SetValue(std::move(value));
}

Engine::Task<> DefaultApiService::Request(std::shared_ptr<IApiRequest> apiRequest) {
    if (!_running || _block)
        co_return;
    if (const auto* log = dynamic_cast<const ClientActionLog*>(apiRequest.get())) {
        _clientActionLogProcessor->EnqueueLog(*log);
        co_return;
    }
    // The local copy keeps the handler alive if SetHandler replaces it during the await.
    if (const auto handler = _apiHandler)
        co_await handler->OnRequest(apiRequest);

    const Entry entry{.ApiRequest = apiRequest};
    const auto* record = dynamic_cast<const DefaultApiRequest*>(apiRequest.get());
    const bool isAutoLogin = IsAutoLoginAPI(apiRequest.get());
    // During a login the queue waits for its prepare step, so login requests placed in it would
    // never get their turn.
    const bool passesQueue =
        (isAutoLogin && (_isTryAutoLogin || _autoLoginsUnderWay > 0)) || (record && record->IsQueueInsertionBlocked);
    if (passesQueue || !apiRequest->Enqueue()) {
        co_await ProcessApi(entry, 0, {});
        co_return;
    }

    // Only a record that finds the queue empty decides about the login; those that join behind it
    // leave the decision as it is.
    if (_queueProcesser.QueueCount() == 0 && !isAutoLogin)
        _isTryAutoLogin = CheckTryAutoLogin();
    if (!_queueProcesser.Enqueue(entry))
        Abandon(entry);
    co_await entry.OnDone;
}

void DefaultApiService::InitVantelRuntimeConfig() const {
    const VantelInitInfo& info = _apiHandler->VantelInitInfo();
    VantelRuntimeSetting& setting = VantelRuntimeSetting::Current();
    setting.GameCode = info.GameCode;
    setting.Version = info.Version;
    setting.BundleVersion = info.BundleVersion;
    setting.ServiceZone = info.VantelZoneInfo.zone;
    setting.RouteUrl = info.VantelZoneInfo.RouteUrl;
}

Engine::Task<> DefaultApiService::ProcessQueueApi(Entry entry, Engine::CancellationToken cancellation) {
    // Without a token the id is 0. With one, queued calls count 1, 2, 3 until SetToken starts
    // again, while direct calls pass 0.
    const int requestId = _token.Value().empty() ? 0 : ++_lastRequestId;
    return ProcessApi(std::move(entry), requestId, std::move(cancellation));
}

void DefaultApiService::CancelQueueApi(const Entry& entry) {
    if (_apiHandler)
        Engine::Guarded([&] { _apiHandler->OnCancel(entry.ApiRequest); });
    Abandon(entry);
}

void DefaultApiService::Abandon(const Entry& entry) {
    // The error must be in place before Complete, which lets the waiting caller go on and read the
    // record.
    if (auto* record = dynamic_cast<DefaultApiRequest*>(entry.ApiRequest.get()))
        record->SetDefaultNetworkError();
    entry.OnDone.Complete();
}

}
