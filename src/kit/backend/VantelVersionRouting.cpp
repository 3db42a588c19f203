/*
 * Routes the game in up to three steps: a web request finds the server address and zone,
 * ServerInfo asks that server for its versions, and an optional hook may send this device to
 * another server, which is then asked again. The steps are joined by VantelRuntimeSetting, where
 * FollowRoute writes the address and zone, so their order matters. The outcome names the stage
 * that failed, and two shared counters record how the runs ended.
 */
#include "kit/backend/VantelVersionRouting.h"

#include "engine/async/Runtime.h"
#include "engine/core/Describe.h"
#include "kit/backend/Device.h"
#include "kit/backend/Helpers.h"
#include "kit/backend/VantelRuntimeSetting.h"
#include "kit/backend/VantelService.h"

ENGINE_DESCRIBE(Ostrel::ServerInfoResponse) {
    ENGINE_FIELDS(bundle_version, table_server_url, table_version, table_revision, need_update_client,
                  need_update_client_recommend, need_update_bundle);
}

ENGINE_DESCRIBE(Ostrel::ServerInfo, Ostrel::DefaultApiRequest) {
    type.Mark(GameApiAttribute("account/server_info"));
}

ENGINE_DESCRIBE(Ostrel::VersionRoutingHook, Ostrel::DefaultApiRequest) {
    type.Mark(GameApiAttribute("account/version_routing_hook"));
    ENGINE_FIELDS(deviceid);
}

namespace Ostrel {

namespace {

using enum VERSION_ROUTING_RESULT;

struct RoutingCounters {
    int Tries = 0;
    int Successes = 0;
};

// Throws, with nothing changed, when the members are not texts.
void FollowRoute(const JsonNode& route, std::string_view zoneKey) {
    // Both texts are read before the zone is set, and the zone goes into a local first, so a zone
    // of the wrong type throws while ServerUrl is still the old one.
    VantelRuntimeSetting& setting = VantelRuntimeSetting::Current();
    std::string zone;
    JsonHelper::ReadValue(route, zoneKey, zone);
    JsonHelper::ReadValue(route, "url", setting.ServerUrl);
    // A zone name that the enum does not know keeps the current zone, although the new address has
    // been taken.
    setting.ServiceZone = ParseEnum<VANTEL_ZONE>(zone).value_or(setting.ServiceZone);
}

Engine::Task<Engine::HttpResponse> RequestVersionRouting(std::string address) {
    constexpr int MaxRedirects = 8;
    Engine::HttpRequest request{.Url = std::move(address),
                                .TimeoutSeconds = VantelRuntimeSetting::Current().RoutingTimeoutSeconds,
                                .RedirectLimit = MaxRedirects};
    HttpHelper::SetRequestHeaderNoCache(request);
    return HttpHelper::SendWebRequestWithoutException(std::move(request));
}

Engine::Task<bool> VersionRoutingInternal() {
    const VantelRuntimeSetting& setting = VantelRuntimeSetting::Current();
    // The editor has no route of its own here and asks for the one of AOS.
    const OS_PLATFORM platform = setting.Platform == OS_PLATFORM::EDITOR ? OS_PLATFORM::AOS : setting.Platform;
    const Engine::HttpResponse response = co_await RequestVersionRouting(
        VantelRuntimeSetting::GetVersionRouting(setting.Version, static_cast<int>(platform)));
    if (!response.Ok())
        co_return false;
    try {
        FollowRoute(JsonHelper::Parse(HttpHelper::BodyText(response)), "service_zone");
        co_return true;
    } catch (const std::runtime_error&) {
        // Such as the sign-in page of a public network.
        co_return false;
    }
}

// The game stores the bundle version and sends it in a header. One that cannot be sent would fail every later request,
// in later runs too, and among them the one that could bring a better version.
std::optional<ServerInfoResponse> ReadServerInfo(const ServerInfo& answer) {
    // An answer without content gives an empty optional, which passes through unchecked and is not
    // an error.
    auto info = answer.ContentTo<ServerInfoResponse>();
    if (info && !HttpHelper::IsHeaderValue(info->bundle_version))
        throw Engine::JsonError("bundle_version: not fit for a header");
    return info;
}

Engine::Task<VersionRoutingOutcome> RequestServerInfo(bool useHook) {
    // The stage that the catch below reports. It changes once a hook route is about to be
    // followed, so a bad text in the first answer or in the hook's own answer still counts as
    // SERVER_INFO_FAILED.
    VERSION_ROUTING_RESULT failure = SERVER_INFO_FAILED;
    try {
        const auto first = VantelService::Resolve<ServerInfo>();
        if (!first)
            co_return {failure};
        co_await first->Request();
        if (first->IsError())
            co_return {failure};
        const VersionRoutingOutcome outcome{SUCCESS, ReadServerInfo(*first)};
        if (!useHook)
            co_return outcome;

        const auto hook = co_await VantelService::Resolve<VersionRoutingHook>()->Request();
        const JsonNode& route = JsonHelper::GetValue(hook->Content, "hook");
        // The hook is optional: if it fails, is blocked or names no route, the first server's
        // answer stands as a success.
        if (hook->IsErrorOrBlock() || route.is_null())
            co_return outcome;

        // From here on the first outcome is no longer returned, because it describes a server that
        // the settings may have left. A failure now has to be reported as one.
        failure = VERSION_ROUTING_HOOK_SERVER_INFO_FAILED;
        FollowRoute(route, "zone");
        // Needs a fresh request after FollowRoute, since the information wanted is that of the
        // server the hook chose.
        const auto second = co_await VantelApiRequestExtensions::Request(VantelService::Resolve<ServerInfo>());
        if (second->IsErrorOrBlock())
            co_return {failure};
        co_return {SUCCESS, ReadServerInfo(*second)};
    } catch (const Engine::JsonError&) {
        co_return {failure};
    }
}

}

Answer<VersionRoutingHook> VersionRoutingHook::Request() {
    // Filled in just before sending, so a value that the caller put there is replaced.
    deviceid = Device::Id();
    return VantelApiRequestExtensions::Request(this);
}

Engine::Task<VersionRoutingOutcome> VantelVersionRouting::VersionRouting(bool useHook) {
    // Stands as the result when no route is found, in which case the server is not asked at all.
    VersionRoutingOutcome outcome{VERSION_ROUTING_FAILED};
    if (co_await VersionRoutingInternal())
        outcome = co_await RequestServerInfo(useHook);
    // Counted after the awaits, so a run still under way is in neither number. One failed run and
    // then one good one give 2 tries and 1 success.
    auto& counters = Engine::Service<RoutingCounters>();
    ++counters.Tries;
    if (outcome.Result == SUCCESS)
        ++counters.Successes;
    co_return outcome;
}

int VantelVersionRouting::VersionRoutingTryCount() {
    return Engine::Service<RoutingCounters>().Tries;
}

int VantelVersionRouting::VersionRoutingSuccessCount() {
    return Engine::Service<RoutingCounters>().Successes;
}

// Stays true once a run has succeeded, even if later ones fail, because the counter only grows.
bool VantelVersionRouting::HasAtLeastOneSuccess() {
    return VersionRoutingSuccessCount() > 0;
}

}
