#include "engine/async/Runtime.h"
#include "engine/platform/Platform.h"
#include "kit/backend/ServerAddress.h"
#include "launch/Launch.h"
#include "standins/ads/SimulatedAds.h"
#include "standins/analytics/LocalAnalytics.h"
#include "standins/server/EmbeddedServer.h"
#include "standins/store/SimulatedStore.h"

namespace Launch {

namespace {

bool IsOnThisMachine(std::string_view url) {
    // The colon is part of each prefix: a longer host name that begins the same way does not
    // match, nor does an address without a port.
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:") ||
           url.starts_with("http://[::1]:");
}

void InstallBackEnd(const Options& options) {
    auto& platform = Engine::Service<Engine::Platform>();
    std::string url = options.ServerUrl;
    if (!options.Offline && url.empty())
        url = Standins::StartEmbeddedServer().value_or("");
    while (url.ends_with('/'))
        url.pop_back();

    // Tested after the slashes are gone. Any other address leaves the reachability as it was.
    if (url.empty())
        platform.SetReachability(Engine::Reachability::None);
    else if (IsOnThisMachine(url))
        platform.SetReachability(Engine::Reachability::LocalNetwork);
    Engine::Service<Ostrel::ServerAddress>().Url = url;
}

} // namespace

void InstallStandIns(const Options& options) {
    InstallBackEnd(options);
    Standins::InstallLocalAnalytics();
    Standins::InstallSimulatedAds();
    Standins::InstallSimulatedStore();
}

} // namespace Launch
