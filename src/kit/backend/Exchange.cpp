#include "engine/core/Utf8.h"
#include "kit/backend/ApiRequest.h"
#include "kit/backend/DefaultApiService.h"
#include "kit/backend/Helpers.h"
#include "kit/backend/VantelRuntimeSetting.h"

namespace Ostrel {

Engine::Task<> DefaultApiService::ProcessApi(Entry entry, int requestId, Engine::CancellationToken cancellation) {
    bool isFinished = false;
    try {
        co_await Exchange(entry.ApiRequest, requestId, cancellation);
        isFinished = true;
    } catch (const Engine::CancelledError&) {
        Engine::Log::Info("[DefaultApiService] {} was cancelled", entry.ApiRequest->EndPoint());
    } catch (const std::exception&) {
        // Without the reason: a parser's message quotes the answer, which can hold a token.
        Engine::Log::Warning("[DefaultApiService] The answer to {} could not be used", entry.ApiRequest->EndPoint());
    }

    if (!isFinished) {
        Abandon(entry);
        co_return;
    }
    entry.OnDone.Complete();
    Engine::Guarded([&] { _dispatcher.Publish(entry.ApiRequest); });
}

Engine::Task<> DefaultApiService::Exchange(Record apiRequest, int requestId, Engine::CancellationToken cancellation) {
    const auto handler = _apiHandler;
    const std::string token = _token.Value();
    LastRequestInfo() = {.api = apiRequest->EndPoint()};
    const std::string body = co_await apiRequest->GenerateRequestData();

    auto verdict = NetworkErrorHandlingType::Retry;
    std::string answer;
    bool isAnyTooLarge = false;
    for (int attempt = 1; verdict == NetworkErrorHandlingType::Retry; ++attempt) {
        cancellation.ThrowIfCancelled();
        LastRequestInfo().retry = attempt;
        Engine::HttpRequest request = BuildRequest(*apiRequest, body, token, requestId, attempt);
        if (handler)
            co_await handler->OnSend(apiRequest);
        const auto response = co_await HttpHelper::SendWebRequestWithoutException(std::move(request), cancellation);

        KeepCookie(apiRequest->ServerUrl(), response);
        isAnyTooLarge = isAnyTooLarge || response.Result == Engine::HttpResult::TooLarge;
        answer = HttpHelper::BodyText(response);
        const bool networkError = response.Result == Engine::HttpResult::ConnectionError;
        const bool httpError = response.Result == Engine::HttpResult::ProtocolError;
        LastRequestInfo() = {apiRequest->EndPoint(), attempt,      answer,    response.Headers,
                             response.Status,        networkError, httpError, response.Error};
        cancellation.ThrowIfCancelled();

        const bool isEnvelope = response.Ok() && DefaultApiRequest::IsEnvelope(answer);
        const std::string error = response.Ok() && !isEnvelope ? "The answer is no envelope" : response.Error;
        if (isEnvelope)
            verdict = NetworkErrorHandlingType::None;
        else if (handler)
            verdict = co_await handler->OnError(apiRequest, response.Status, networkError, httpError, error);
        else
            throw std::runtime_error(error);
    }

    if (isAnyTooLarge)
        Engine::Log::Warning("[DefaultApiService] The answer to {} was larger than {} bytes", apiRequest->EndPoint(),
                             VantelRuntimeSetting::LargestAnswerSize);
    if (verdict == NetworkErrorHandlingType::None)
        co_await apiRequest->ProcessResponse(std::move(answer));
    if (handler)
        co_await handler->OnResponse(apiRequest);
}

Engine::HttpRequest DefaultApiService::BuildRequest(const IApiRequest& apiRequest, const std::string& body,
                                                    const std::string& token, int requestId, int attempt) const {
    const VantelRuntimeSetting& setting = VantelRuntimeSetting::Current();
    const bool isCompressed = body.size() > VantelRuntimeSetting::GZipCompressCheckSize;

    Engine::HttpRequest request{.Url = PathHelper::Combine(apiRequest.ServerUrl(), apiRequest.EndPoint()),
                                .TimeoutSeconds = static_cast<double>(std::max(apiRequest.Timeout(), 0))};
    if (!body.empty())
        request.Body = isCompressed ? ZipHelper::Zip(body) : body;

    const auto setUnlessEmpty = [&](const char* name, std::string value) {
        if (!value.empty())
            HttpHelper::SetRequestHeader(request.Headers, name, std::move(value));
    };
    HttpHelper::SetRequestDeclaredOnly(request);
    HttpHelper::SetRequestHeaderNoCache(request);
    for (const auto& [name, value] : _headers)
        HttpHelper::SetRequestHeader(request.Headers, name, value);
    if (const auto cookie = _cookies.find(apiRequest.ServerUrl()); cookie != _cookies.end())
        setUnlessEmpty("Cookie", cookie->second);
    setUnlessEmpty("Version", setting.Version);
    setUnlessEmpty("BundleVersion", setting.BundleVersion);
    setUnlessEmpty("Platform", std::to_string(static_cast<int>(setting.Platform)));
    setUnlessEmpty("Authorization", token);
    setUnlessEmpty("SeqID", requestId == 0 ? "" : std::to_string(requestId));
    setUnlessEmpty("SeqCount", std::to_string(attempt));
    setUnlessEmpty("Accept-Encoding", "gzip");
    setUnlessEmpty("Content-Type", apiRequest.ContentType());
    setUnlessEmpty("Content-Encoding", isCompressed ? "gzip" : "");
    setUnlessEmpty("RequestUID", NewGuid());
    return request;
}

// Each Set-Cookie header is a cookie of its own, and the balancer's need not come first.
void DefaultApiService::KeepCookie(const std::string& serverUrl, const Engine::HttpResponse& response) {
    bool isAnyCookie = false;
    std::optional<std::string> balancer;
    for (const std::string& header : response.HeaderValues("Set-Cookie")) {
        isAnyCookie = isAnyCookie || !header.empty();
        for (std::string& part : Engine::Utf8::Split(header, ';')) {
            if (part.starts_with("AWSALB=")) {
                balancer = std::move(part);
                break;
            }
        }
    }
    if (balancer)
        _cookies[serverUrl] = std::move(*balancer);
    else if (!isAnyCookie)
        _cookies.erase(serverUrl);
}

}
