/*
 * Passes calls on to the one API service of the run, which Initialize creates and the other
 * methods reach through Service(). Before Initialize, calls that need it do nothing or return
 * false, null or an empty token, so it must come before Start. Agreements and the play state are
 * written to the preferences first and then trigger a sync, which is sent only with a running
 * service and a token.
 */
#include "kit/backend/VantelService.h"

#include "kit/backend/AccountRequests.h"
#include "kit/backend/DefaultApiService.h"
#include "kit/backend/LogRequests.h"
#include "kit/backend/VantelPreferences.h"
#include "kit/backend/VantelServiceHelper.h"
#include "kit/backend/VantelSystemBase.h"

namespace Ostrel {

void VantelService::Initialize() {
    VantelRuntimeSetting::Current().Platform = OS_PLATFORM::AOS;
    // Each call counts as a launch, so a second Initialize in the same run adds one more.
    VantelPreferences::SetSessions(VantelPreferences::GetSessions() + 1);
    // Two services must not work on one log file.
    Stop();
    Service() = std::make_shared<DefaultApiService>();
}

bool VantelService::Running() {
    return Service() && Service()->Running();
}

bool VantelService::Start(std::shared_ptr<IApiHandler> apiHandler) {
    return Service() && Service()->Start(std::move(apiHandler));
}

void VantelService::Stop() {
    // The local copy keeps the service alive until the call returns, even if the shared slot is
    // given another one meanwhile.
    if (const auto service = Service())
        service->Stop();
}

void VantelService::SetBlock(bool value) {
    if (const auto service = Service())
        service->SetBlock(value);
}

void VantelService::SetToken(std::string value, std::string vcodeValue) {
    if (Service())
        Service()->SetToken(std::move(value), std::move(vcodeValue));
}

std::string VantelService::GetToken() {
    return Service() ? Service()->GetToken() : "";
}

void VantelService::SetHeader(std::string name, std::string value) {
    if (Service())
        Service()->SetHeader(std::move(name), std::move(value));
}

void VantelService::ClearHeader() {
    if (Service())
        Service()->ClearHeader();
}

void VantelService::SetBundleVersion(std::string version) {
    VantelRuntimeSetting::SetBundleVersion(std::move(version));
}

std::shared_ptr<DefaultApiRequest> VantelService::Resolve(const Engine::Type& type,
                                                          DefaultApiRequest::Callback errorHandler) {
    // Without a service the result is null, so a caller must test it or have seen Running() return
    // true.
    if (!Service())
        return nullptr;
    auto request = Service()->Resolve(type);
    request->ErrorHandler = std::move(errorHandler);
    return request;
}

Engine::Task<VersionRoutingOutcome> VantelService::VersionRouting(bool useHook) {
    return VantelVersionRouting::VersionRouting(useHook);
}

void VantelService::SendClientActionLog(std::int64_t useridx, std::string category, const JsonNode& category_info,
                                        std::string action, const JsonNode& action_info, int abtest,
                                        const JsonNode& extra) {
    // Asks only that a service exists. Neither Running() nor a login is tested here.
    if (const auto log = Resolve<ClientActionLog>())
        log->Request(useridx, std::move(category), category_info, std::move(action), action_info, abtest, extra)
            .Forget();
}

void VantelService::SendClientActionLogString(std::int64_t useridx, std::string category, std::string category_info,
                                              std::string action, std::string action_info, int abtest,
                                              std::string extra) {
    if (const auto log = Resolve<ClientActionLog>()) {
        log->RequestString(useridx, std::move(category), std::move(category_info), std::move(action),
                           std::move(action_info), abtest, std::move(extra))
            .Forget();
    }
}

void VantelService::SendTermsAgreement(int version) {
    // Written before the sync is tried: if that is skipped for want of a login, the stored state
    // and version remain. They go under the zone in force now, so ServiceZone must be set by this
    // time.
    VantelPreferences::TermsAgreementState.Set(VantelPreferences::REQUEST);
    VantelPreferences::TermsAgreementVersion.Set(version);
    SyncIfLoggedIn();
}

void VantelService::SendAppTrackingAgreement(int version) {
    VantelPreferences::AppTrackingAgreementState.Set(VantelPreferences::REQUEST);
    VantelPreferences::AppTrackingAgreementVersion.Set(version);
    SyncIfLoggedIn();
}

void VantelService::SendUpdatePlayState(bool isPlay, bool isTutorial) {
    // There is one slot per zone, so a second call before a sync replaces the values of the first.
    VantelPreferences::UpdatePlayStateRequestState.Set(VantelPreferences::REQUEST);
    VantelPreferences::UpdatePlayStateIsPlay.Set(isPlay);
    VantelPreferences::UpdatePlayStateIsTutorial.Set(isTutorial);
    SyncIfLoggedIn();
}

void VantelService::SendRegisterStat() {
    // Nothing is stored here, unlike for the agreements, so without a running service the call is
    // simply lost.
    if (Running())
        VantelServiceHelper::SendRegisterStat();
}

void VantelService::SendGetReward() {
    if (Running())
        VantelServiceHelper::SendGetReward();
}

// Returns a reference to the slot itself, so that Initialize can put a new service in it. Holder
// is local to the function, which makes this the one way to reach it.
std::shared_ptr<IApiService>& VantelService::Service() {
    struct Holder {
        std::shared_ptr<IApiService> apiServiceImpl;
    };
    return Engine::Service<Holder>().apiServiceImpl;
}

void VantelService::SyncIfLoggedIn() {
    // Running() also ensures that there is a service, without which Resolve would return null. An
    // empty token counts as not logged in.
    if (Running() && !GetToken().empty())
        Resolve<Sync>()->Request(VantelSystemBase::ConfigRevision()).Forget();
}

}
