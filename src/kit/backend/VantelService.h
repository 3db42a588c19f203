#pragma once

#include "kit/backend/IApiService.h"
#include "kit/backend/VantelVersionRouting.h"

namespace Ostrel {

// The one door to the back-end client. Before Initialize, everything does nothing and answers null, false or "".
class VantelService {
public:
    // Counts a launch and makes a new service in place of any earlier one.
    static void Initialize();
    static bool Running();
    static bool Start(std::shared_ptr<IApiHandler> apiHandler);
    static void Stop();
    static void SetBlock(bool value);
    static void SetToken(std::string value, std::string vcodeValue);
    static std::string GetToken();
    static void SetHeader(std::string name, std::string value);
    static void ClearHeader();
    static void SetBundleVersion(std::string version);

    template <class T>
    static std::shared_ptr<T> Resolve(std::function<Engine::Task<>(std::shared_ptr<T>)> errorHandler = {}) {
        if (!Service())
            return nullptr;
        auto request = Service()->Resolve<T>();
        if (errorHandler) {
            request->ErrorHandler = [errorHandler](const std::shared_ptr<DefaultApiRequest>& failed) {
                return errorHandler(Engine::Hold(dynamic_cast<T&>(*failed)));
            };
        }
        return request;
    }
    static std::shared_ptr<DefaultApiRequest> Resolve(const Engine::Type& type,
                                                      DefaultApiRequest::Callback errorHandler);

    template <class T>
    static std::optional<Engine::Observable<std::shared_ptr<T>>> Receive() {
        return Service() ? std::optional(Service()->Receive<T>()) : std::nullopt;
    }

    static Engine::Task<VersionRoutingOutcome> VersionRouting(bool useHook);

    // A null node, or an empty text, is logged as "{}".
    static void SendClientActionLog(std::int64_t useridx, std::string category, const JsonNode& category_info,
                                    std::string action, const JsonNode& action_info, int abtest, const JsonNode& extra);
    static void SendClientActionLogString(std::int64_t useridx, std::string category, std::string category_info,
                                          std::string action, std::string action_info, int abtest, std::string extra);

    // Each is stored, and goes out ahead of the next queued request that has a token.
    static void SendTermsAgreement(int version);
    static void SendAppTrackingAgreement(int version);
    static void SendUpdatePlayState(bool isPlay, bool isTutorial);

    static void SendRegisterStat();
    static void SendGetReward();

private:
    static std::shared_ptr<IApiService>& Service();
    static void SyncIfLoggedIn();
};

}
