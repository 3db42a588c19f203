#pragma once

#include "engine/platform/Http.h"
#include "kit/backend/IApiService.h"
#include "kit/backend/QueueProcesser.h"

namespace Ostrel {

class VantelLogProcessor;

// The latest attempt of any exchange, for diagnosis. It can hold a token, so it must never be logged.
struct LastRequestInfoData {
    std::string api;
    int retry = 0;
    std::string response;
    Engine::HttpHeaders responseHeaders;
    std::int64_t responseCode = 0;
    bool networkError = false;
    bool httpError = false;
    std::string error;
};

// Sends each record directly or through the serial queue, whose prepare step logs in and sends the pending reports.
// It must be owned by a shared_ptr.
class DefaultApiService final : public IApiService {
public:
    ~DefaultApiService() override;

    static LastRequestInfoData& LastRequestInfo();
    static bool IsAutoLoginAPI(const IApiRequest* apiRequest);

    bool Running() const override { return _running; }
    bool Start(std::shared_ptr<IApiHandler> apiHandler) override;
    void Stop() override;
    // Stops it, the first time only.
    void Dispose();
    void SetHandler(std::shared_ptr<IApiHandler> apiHandler) override;
    bool Block() const { return _block; }
    void SetBlock(bool value) override;

    void SetHeader(std::string name, std::string value) override;
    void ClearHeader() override { _headers.clear(); }
    void SetToken(std::string value, std::string vcodeValue) override;
    std::string GetToken() const override { return _token.Value(); }
    const Engine::ReactiveProperty<std::string>& Token() const { return _token; }
    const std::string& TokenVcode() const { return _tokenVcode; }

    Engine::Task<> Request(std::shared_ptr<IApiRequest> apiRequest) override;

private:
    using Record = std::shared_ptr<IApiRequest>;

    struct Entry {
        Record ApiRequest;
        Engine::CompletionSource<> OnDone;
    };

    void InitVantelRuntimeConfig() const;
    Engine::Task<> ProcessQueueApi(Entry entry, Engine::CancellationToken cancellation);
    void CancelQueueApi(const Entry& entry);
    static void Abandon(const Entry& entry);

    // In Exchange.cpp.
    Engine::Task<> ProcessApi(Entry entry, int requestId, Engine::CancellationToken cancellation);
    Engine::Task<> Exchange(Record apiRequest, int requestId, Engine::CancellationToken cancellation);
    Engine::HttpRequest BuildRequest(const IApiRequest& apiRequest, const std::string& body, const std::string& token,
                                     int requestId, int attempt) const;
    void KeepCookie(const std::string& serverUrl, const Engine::HttpResponse& response);

    // In AutoLogin.cpp.
    bool CheckTryAutoLogin() const;
    Engine::Task<> PrepareSendProtocols();
    Engine::Task<bool> AutoLogin();
    Engine::Task<> SendPendingReports();

    Engine::ReactiveProperty<std::string> _token;
    std::string _tokenVcode;
    bool _running = false;
    bool _block = false;
    bool _isDisposed = false;
    QueueProcesser<Entry> _queueProcesser;
    std::shared_ptr<IApiHandler> _apiHandler;
    std::shared_ptr<VantelLogProcessor> _clientActionLogProcessor;
    Engine::HttpHeaders _headers;
    // By server URL.
    std::map<std::string, std::string> _cookies;
    int _lastRequestId = 0;
    // The next prepare step is to log in.
    bool _isTryAutoLogin = false;
    // While there is one, its requests must pass the queue, which is waiting for them.
    int _autoLoginsUnderWay = 0;
};

}
