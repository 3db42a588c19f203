/*
 * Before queued requests go out, this code obtains a token if a login was asked for, and then
 * sends the account reports still marked as pending. Request arms the login through
 * CheckTryAutoLogin, and PrepareSendProtocols carries it out and disarms it. While it runs, a
 * counter lets the login's own requests go round the queue. Reports follow only if the login did
 * not fail and a token is held, and they stop at the first one that is not accepted.
 */
#include "kit/backend/AccountRequests.h"
#include "kit/backend/DefaultApiService.h"
#include "kit/backend/Device.h"
#include "kit/backend/VantelPreferences.h"
#include "kit/backend/VantelVersionRouting.h"

namespace Ostrel {

namespace {

using Preferences = VantelPreferences;

std::optional<CreateAuthResponse> ReadLoginRecord() {
    try {
        return JsonHelper::ToObject<std::optional<CreateAuthResponse>>(Preferences::GetLastAccountAuthInfo());
    } catch (const Engine::JsonError&) {
        // A stored record that cannot be converted is treated like a missing one, so AutoLogin
        // creates a new guest.
        return std::nullopt;
    }
}

// Answers whether the reports after this one may follow.
template <class Report, class... Values>
Engine::Task<bool> SendIfPending(std::shared_ptr<Report> report, Preferences::Zoned<int> state,
                                 Preferences::Zoned<Values>... values) {
    // A report that is not pending counts as done, so the ones after it may still go.
    if (state.Get() != Preferences::REQUEST)
        co_return true;
    // If a version goes out as 3 and is set to 4 during the await, the two tuples differ and the
    // state stays REQUEST for a later prepare step.
    const std::tuple<Values...> sent(values.Get()...);
    // The queue is waiting for this very step, so a queued report would wait for itself.
    report->IsQueueInsertionBlocked = true;
    co_await report->Request(values.Get()...);
    // Values that changed meanwhile are still to be reported.
    if (report->IsAccepted() && sent == std::tuple<Values...>(values.Get()...))
        state.Set(Preferences::COMPLETE);
    co_return report->IsAccepted();
}

}

// Request uses this both to let these kinds pass the queue during a login and to keep them from
// arming another one.
bool DefaultApiService::IsAutoLoginAPI(const IApiRequest* apiRequest) {
    return dynamic_cast<const ServerInfo*>(apiRequest) || dynamic_cast<const VersionRoutingHook*>(apiRequest) ||
           dynamic_cast<const CreateGuest*>(apiRequest) || dynamic_cast<const Login*>(apiRequest);
}

bool DefaultApiService::CheckTryAutoLogin() const {
    return VantelRuntimeSetting::Current().UseAutoLogin && VantelVersionRouting::VersionRoutingTryCount() > 0 &&
           Device::IsReachable() && GetToken().empty();
}

Engine::Task<> DefaultApiService::PrepareSendProtocols() {
    bool mayReport = true;
    // Tested again because the token or the network may have changed since Request armed the
    // login.
    if (_isTryAutoLogin && Device::IsReachable() && GetToken().empty()) {
        ++_autoLoginsUnderWay;
        try {
            mayReport = co_await AutoLogin();
        } catch (const std::exception&) {
            Engine::Log::Warning("[DefaultApiService] The new guest's login record could not be read");
            mayReport = false;
        }
        // Lowered after the catch block, so a standard exception from AutoLogin cannot leave the
        // counter raised.
        --_autoLoginsUnderWay;
    }
    // Cleared whether or not the login worked; another try needs Request to arm it again.
    _isTryAutoLogin = false;
    if (mayReport && Device::IsReachable() && !GetToken().empty())
        co_await SendPendingReports();
}

Engine::Task<bool> DefaultApiService::AutoLogin() {
    if (!VantelVersionRouting::HasAtLeastOneSuccess()) {
        const VersionRoutingOutcome routing = co_await VantelVersionRouting::VersionRouting(false);
        if (routing.Result != VERSION_ROUTING_RESULT::SUCCESS)
            co_return false;
    }

    const std::string advertisingId = Preferences::AdvertisingID.Get();
    const std::string attributionId = Preferences::AppsflyerID.Get();
    auto account = ReadLoginRecord();
    if (!account) {
        const auto created = co_await Resolve<CreateGuest>()->Request(advertisingId, attributionId);
        if (!created->IsAccepted())
            co_return false;
        // Throws when create_result does not fit its type, which PrepareSendProtocols catches and
        // counts as a failed login.
        account = created->ContentTo<CreateAuthResponse>("create_result");
        // Saved before the login is tried, so that after a failed login the next try finds this
        // guest instead of creating another.
        Preferences::SetLastAccountAuthInfo(account ? JsonHelper::ToJson(*account) : "");
        if (!account)
            co_return true;
    }
    const auto login = co_await Resolve<Login>()->Request(account->authid, advertisingId, attributionId);
    co_return login->IsAccepted();
}

Engine::Task<> DefaultApiService::SendPendingReports() {
    if (!co_await SendIfPending(Resolve<TermsAgreement>(), Preferences::TermsAgreementState,
                                Preferences::TermsAgreementVersion))
        co_return;
    if (!co_await SendIfPending(Resolve<AppTrackingAgreement>(), Preferences::AppTrackingAgreementState,
                                Preferences::AppTrackingAgreementVersion))
        co_return;
    co_await SendIfPending(Resolve<UpdatePlayState>(), Preferences::UpdatePlayStateRequestState,
                           Preferences::UpdatePlayStateIsPlay, Preferences::UpdatePlayStateIsTutorial);
}

}
