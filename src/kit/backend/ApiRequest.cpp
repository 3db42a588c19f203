/*
 * Each record turns its own described fields into a JSON body, and takes the reply apart into
 * members that the error queries then read. GenerateRequestData gives the body text, and
 * ProcessResponse fills the system, sync and error members first, and the model and content only
 * when the error level is 0. Failures that happen without a usable reply are written into the same
 * Error member by the three setters, so callers look in one place for both kinds. Request does
 * nothing until a service has been set, which CreateInstance does through Initalize.
 */
#include "kit/backend/ApiRequest.h"

#include "engine/core/Describe.h"
#include "engine/core/Utf8.h"
#include "kit/backend/IApiService.h"
#include "kit/backend/VantelRuntimeSetting.h"
#include "kit/backend/VantelSystemBase.h"

#include <fmt/format.h>

ENGINE_DESCRIBE(Ostrel::VantelError) {
    ENGINE_FIELDS(key, level, action, message);
}

// No fields are listed here, so the service reference, the flags and the reply members stay out of
// the body. Only what a derived class describes is sent.
ENGINE_DESCRIBE(Ostrel::DefaultApiRequest, Engine::Object) {}

namespace Ostrel {

namespace {

JsonNode MemberOrNone(const JsonNode& envelope, std::string_view key) {
    const JsonNode& member = JsonHelper::GetValue(envelope, key);
    return JsonHelper::IsEmptyOrDefault(member) ? JsonNode() : member;
}

// An error record is read on every query, so one of the wrong shape must not throw.
template <class T>
T ReadOrDefault(const JsonNode& error, std::string_view key) {
    try {
        return JsonHelper::ToObject<T>(JsonHelper::GetValue(error, key));
    } catch (const Engine::JsonError&) {
        // When the conversion throws, an int reads as 0 and a string as empty. A record whose
        // level cannot be converted therefore counts as a warning, not as an error.
        return T{};
    }
}

}

ApiAttribute GameApiAttribute(std::string endPoint, bool silent, bool retry, bool ignoreCache) {
    return {.EndPoint = std::move(endPoint),
            .Enqueue = true,
            .Timeout = 15,
            .Retry = retry,
            .IgnoreCache = ignoreCache,
            .Silent = silent};
}

// These calls skip the queue, so they do not wait behind game calls, and one attempt may take 30
// seconds instead of 15.
ApiAttribute LogApiAttribute(std::string endPoint, bool silent, bool retry, bool ignoreCache) {
    return {.EndPoint = std::move(endPoint),
            .Enqueue = false,
            .Timeout = 30,
            .Retry = retry,
            .IgnoreCache = ignoreCache,
            .Silent = silent};
}

std::shared_ptr<DefaultApiRequest> DefaultApiRequest::CreateInstance(const Engine::Type& type,
                                                                     IApiService& apiService) {
    // The cast gives null for an object of another class as well as for no object, so one test
    // covers both.
    auto request = std::dynamic_pointer_cast<DefaultApiRequest>(type.CreateObject());
    if (!request)
        throw std::invalid_argument(fmt::format("{} is not a request class", type.Name));
    request->Initalize(apiService);
    return request;
}

void DefaultApiRequest::Initalize(IApiService& apiService) {
    ApiService = apiService;
}

Engine::Task<> DefaultApiRequest::Request() {
    // Engine::Hold passes shared ownership, so the record stays alive during the exchange even if
    // the caller drops its own pointer.
    return ApiService ? ApiService->Request(Engine::Hold(*this)) : Engine::Task<>();
}

std::string DefaultApiRequest::ServerUrl() const {
    return VantelRuntimeSetting::Current().ServerUrl;
}

Engine::Task<std::string> DefaultApiRequest::GenerateRequestData() {
    co_return BodyText();
}

Engine::Task<> DefaultApiRequest::ProcessResponse(std::string text) {
    using Setting = VantelRuntimeSetting;
    // Blank text is replaced by an empty object, so the lookups below find nothing and the record
    // still counts as answered.
    Response = JsonHelper::Parse(Engine::Utf8::Trim(text).empty() ? JsonHelper::EmptyObjectJson : text);
    // Set after the parse, so text that makes Parse throw does not mark the record as answered.
    _isAnswered = true;
    // System and PreSync are read before the error test because DefaultApiHandler applies them
    // even when the call was refused.
    System = MemberOrNone(Response, Setting::JsonSystemKey);
    PreSync = MemberOrNone(Response, Setting::JsonPreSyncKey);
    PostSync = MemberOrNone(Response, Setting::JsonPostSyncKey);
    Error = MemberOrNone(Response, Setting::JsonErrorKey);
    if (!Error.is_null())
        DevInfos = MemberOrNone(Response, Setting::JsonDevInfoKey);
    // {"error":{"key":"x","level":1}} stops here, and Model and Content of a fresh record stay
    // null. With level 0 the same record is a warning, and the rest is read.
    if (IsError())
        co_return;
    Model = MemberOrNone(Response, Setting::JsonModelKey);
    Content = MemberOrNone(Response, Setting::JsonContentKey);
}

bool DefaultApiRequest::IsEnvelope(std::string_view text) {
    using Setting = VantelRuntimeSetting;
    JsonNode answer;
    try {
        answer = JsonHelper::Parse(text);
    } catch (const Engine::JsonError&) {
        return false;
    }
    // Every member is optional, so "{}" is one too. A proxy's error is a text, where the back end's is a record.
    const JsonNode& error = JsonHelper::GetValue(answer, Setting::JsonErrorKey);
    return answer.is_object() && (JsonHelper::IsEmptyOrDefault(error) || error.is_object());
}

std::string DefaultApiRequest::ToString() const {
    std::string text = BodyText();
    // Removes the space between a closing and an opening bracket: "(a) (b)" becomes "(a)(b)". The
    // search can resume at the same index because the match there is gone after the erase.
    for (auto found = text.find(") ("); found != std::string::npos; found = text.find(") (", found))
        text.erase(found + 1, 1);
    return text;
}

int DefaultApiRequest::ErrorLevel() const {
    return ReadOrDefault<int>(Error, "level");
}

int DefaultApiRequest::ErrorAction() const {
    return ReadOrDefault<int>(Error, "action");
}

std::string DefaultApiRequest::ErrorKey() const {
    return ReadOrDefault<std::string>(Error, "key");
}

std::string DefaultApiRequest::ErrorMessage() const {
    return ReadOrDefault<std::string>(Error, "message");
}

bool DefaultApiRequest::IsBlock() const {
    return VantelSystemBase::IsMaintenance() || VantelSystemBase::IsUserBlock();
}

bool DefaultApiRequest::HasError(std::string_view key) const {
    // An empty key is refused first, or it would match an error record that has no key.
    return IsError() && !key.empty() && Engine::Utf8::EqualsIgnoreCase(ErrorKey(), key);
}

void DefaultApiRequest::SetNotReachableError() {
    SetLocalError("not_reachable_network", VANTEL_ERROR_LEVEL::FATAL);
}

void DefaultApiRequest::SetInvalidServerUrlError() {
    SetLocalError("invalid_server_url", VANTEL_ERROR_LEVEL::FATAL);
}

void DefaultApiRequest::SetDefaultNetworkError() {
    SetLocalError("default_network_error", VANTEL_ERROR_LEVEL::ERROR);
}

std::string DefaultApiRequest::BodyText() const {
    // GetType gives the concrete class, so the fields of a derived request are written although
    // this method belongs to the base.
    return JsonHelper::ToText(Engine::WriteJson(GetType(), GetType().InstanceOf(*this), Engine::EnumStyle::Number));
}

void DefaultApiRequest::SetLocalError(const char* key, VANTEL_ERROR_LEVEL level) {
    // The level is written as a number because ErrorLevel reads an int. ERROR becomes 1 and FATAL
    // 2, so both make IsError true.
    Error = Engine::WriteJson(VantelError{.key = key, .level = level, .message = key}, Engine::EnumStyle::Number);
    // Once set, the flag stays: a later ERROR does not clear it, and OnError in DefaultApiHandler
    // stops retrying when it sees it.
    FatalError = FatalError || level == VANTEL_ERROR_LEVEL::FATAL;
}

}
