#pragma once

#include "engine/async/Task.h"
#include "kit/common/JsonHelper.h"

namespace Ostrel {

class IApiService;

enum class GameServer { Game, Chat };

BOOST_DEFINE_ENUM_CLASS(VANTEL_ERROR_LEVEL, WARN, ERROR, FATAL)
BOOST_DEFINE_ENUM_CLASS(VANTEL_ERROR_ACTION, NONE, NOTICE, LOGOUT, TOAST, SYNC, VERSION_CHECK, DEL_CACHE)

struct VantelError {
    ENGINE_RECORD(VantelError);

    std::string key;
    VANTEL_ERROR_LEVEL level = VANTEL_ERROR_LEVEL::WARN;
    VANTEL_ERROR_ACTION action = VANTEL_ERROR_ACTION::NONE;
    std::string message;
};

// Where and how a request class is sent. The class's description carries it: type.Mark(GameApiAttribute("game/sync")).
struct ApiAttribute {
    std::string EndPoint;
    bool Enqueue = false;
    // Seconds for one attempt; below 1 there is no limit.
    int Timeout = 0;
    bool Retry = true;
    bool IgnoreCache = false;
    bool Silent = false;
    GameServer Server = GameServer::Game;
};

ApiAttribute GameApiAttribute(std::string endPoint, bool silent = false, bool retry = true, bool ignoreCache = false);
ApiAttribute LogApiAttribute(std::string endPoint, bool silent = true, bool retry = false, bool ignoreCache = true);

// What the HTTP exchange needs of a request.
class IApiRequest : public Engine::Object {
public:
    // Null for a class that declares none.
    virtual const ApiAttribute* Attribute() const = 0;
    virtual std::string ServerUrl() const = 0;
    virtual std::string ContentType() const = 0;
    // An empty body is sent as a GET.
    virtual Engine::Task<std::string> GenerateRequestData() = 0;
    virtual Engine::Task<> ProcessResponse(std::string text) = 0;

    std::string EndPoint() const { return Attribute() ? Attribute()->EndPoint : std::string(); }
    bool Enqueue() const { return Attribute() && Attribute()->Enqueue; }
    int Timeout() const { return Attribute() ? Attribute()->Timeout : 0; }
    bool Retry() const { return !Attribute() || Attribute()->Retry; }
    bool Silent() const { return Attribute() && Attribute()->Silent; }
    GameServer Server() const { return Attribute() ? Attribute()->Server : GameServer::Game; }
};

// One call to the back end. The described fields of the concrete class are its body, and after the exchange it holds
// the answer. Failures never throw: they stand on the record.
class DefaultApiRequest : public IApiRequest {
public:
    ENGINE_OBJECT(DefaultApiRequest);
    using Callback = std::function<Engine::Task<>(std::shared_ptr<DefaultApiRequest>)>;

    // Throws for a type that is no request.
    static std::shared_ptr<DefaultApiRequest> CreateInstance(const Engine::Type& type, IApiService& apiService);
    virtual void Initalize(IApiService& apiService);
    Engine::Task<> Request();

    const ApiAttribute* Attribute() const override { return GetType().Marks.Find<ApiAttribute>(); }
    std::string ServerUrl() const override;
    std::string ContentType() const override { return "application/json"; }
    Engine::Task<std::string> GenerateRequestData() override;
    Engine::Task<> ProcessResponse(std::string text) override;
    std::string ToString() const;
    // Whether an answer is an envelope: one JSON object, whose error, if it has one, is a record. An empty body,
    // "null", an array, a text, a page or a proxy's {"error":"Bad Gateway"} is not, and counts as a failed attempt.
    static bool IsEnvelope(std::string_view text);

    int ErrorLevel() const;
    int ErrorAction() const;
    std::string ErrorKey() const;
    std::string ErrorMessage() const;
    bool IsError() const { return ErrorLevel() != 0; }
    bool IsWarning() const { return !Error.is_null() && !IsError(); }
    // Any notice that is held, whichever answer brought it.
    bool IsBlock() const;
    bool IsErrorOrBlock() const { return IsBlock() || IsError(); }
    // A record that a stopped or blocked service skipped shows no error, yet was not accepted.
    bool IsAccepted() const { return _isAnswered && !IsErrorOrBlock(); }
    bool HasError(std::string_view key) const;

    // Nothing when it is absent; throws Engine::JsonError when it does not fit.
    template <class T>
    std::optional<T> ContentTo() const {
        return JsonHelper::ToObject<std::optional<T>>(Content);
    }
    template <class T>
    std::optional<T> ContentTo(std::string_view childKey) const {
        return JsonHelper::ToObject<std::optional<T>>(JsonHelper::GetValue(Content, childKey));
    }

    void SetNotReachableError();
    void SetInvalidServerUrlError();
    void SetDefaultNetworkError();

    Engine::Ref<IApiService> ApiService;
    // Sends it directly even if its class is queued.
    bool IsQueueInsertionBlocked = false;
    // By the server clock, at the first attempt.
    std::optional<Engine::DateTime> SendTime;
    Callback ErrorHandler;
    bool FatalError = false;
    int ErrorCount = 0;

    // The envelope and its members; an absent or empty member is null.
    JsonNode Response, System, PreSync, PostSync, Error, Model, Content, DevInfos;

private:
    std::string BodyText() const;
    void SetLocalError(const char* key, VANTEL_ERROR_LEVEL level);

    bool _isAnswered = false;
};

class VantelApiRequest : public DefaultApiRequest {};

// A record that has been sent; awaiting it gives the same record, answered.
template <class T>
using Answer = Engine::Task<std::shared_ptr<T>>;

namespace VantelApiRequestExtensions {

template <class T>
Answer<T> Request(std::shared_ptr<T> request) {
    co_await request->DefaultApiRequest::Request();
    co_return request;
}

template <class T>
Answer<T> Request(T* request) {
    return Request(Engine::Hold(*request));
}

}

}
