#pragma once

#include "kit/backend/ApiRequest.h"
#include "kit/backend/VantelObservableDispatcher.h"

namespace Ostrel {

class VantelAccountBase;
class VantelSystemBase;
struct VantelInitInfo;

// After a failed attempt: read the answer anyway, send again, or finish without reading it.
enum class NetworkErrorHandlingType { None, Retry, ErrorProceed };

// The hooks around every exchange.
class IApiHandler : public Engine::Object {
public:
    using Record = std::shared_ptr<IApiRequest>;

    virtual VantelSystemBase& VantelSystem() const = 0;
    virtual VantelAccountBase& VantelAccount() const = 0;
    virtual const Ostrel::VantelInitInfo& VantelInitInfo() const = 0;

    virtual void OnStart(IApiService& apiService) = 0;
    virtual void OnStop() = 0;
    virtual Engine::Task<> OnRequest(Record apiRequest) = 0;
    virtual Engine::Task<> OnSend(Record apiRequest) = 0;
    virtual Engine::Task<NetworkErrorHandlingType> OnError(Record apiRequest, std::int64_t responseCode,
                                                           bool networkError, bool httpError, std::string error) = 0;
    virtual Engine::Task<> OnResponse(Record apiRequest) = 0;
    virtual void OnCancel(Record apiRequest) = 0;
};

class IApiService : public Engine::Object {
public:
    virtual bool Running() const = 0;
    // False when it runs already.
    virtual bool Start(std::shared_ptr<IApiHandler> apiHandler) = 0;
    virtual void Stop() = 0;
    virtual void SetHandler(std::shared_ptr<IApiHandler> apiHandler) = 0;
    // Either way it empties the queue.
    virtual void SetBlock(bool value) = 0;

    virtual void SetHeader(std::string name, std::string value) = 0;
    virtual void ClearHeader() = 0;
    virtual void SetToken(std::string value, std::string vcodeValue) = 0;
    virtual std::string GetToken() const = 0;

    // Always ends. A stopped or blocked service leaves the record untouched.
    virtual Engine::Task<> Request(std::shared_ptr<IApiRequest> apiRequest) = 0;

    std::shared_ptr<DefaultApiRequest> Resolve(const Engine::Type& type) {
        return DefaultApiRequest::CreateInstance(type, *this);
    }

    template <std::derived_from<DefaultApiRequest> T>
    std::shared_ptr<T> Resolve() {
        auto request = std::make_shared<T>();
        request->Initalize(*this);
        return request;
    }

    // Every finished record of exactly this class, successful or not.
    template <class T>
    Engine::Observable<std::shared_ptr<T>> Receive() {
        return _dispatcher.Receive<T>();
    }

protected:
    VantelObservableDispatcher _dispatcher;
};

}
