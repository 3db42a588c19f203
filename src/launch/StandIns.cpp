#include "engine/content/Content.h"
#include "engine/platform/Platform.h"
#include "launch/Launch.h"
#include "standins/server/Server.h"

#include <charconv>

namespace Launch {
namespace {

using namespace Engine;

std::chrono::system_clock::time_point ToSystemTime(DateTime utc) {
    const int64_t microseconds = (utc - DateTime::UnixEpoch()).Ticks() / 10;
    return std::chrono::system_clock::time_point(std::chrono::microseconds(microseconds));
}

std::string StartEmbeddedServer(Platform& platform) {
    // The game stores addresses, so the port should stay the same from run to run.
    constexpr std::string_view PortFile = "server/port";
    DataFolder& folder = platform.GetDataFolder();
    const std::string remembered = folder.Read(PortFile).value_or("");
    uint16_t port = 0;
    std::from_chars(remembered.data(), remembered.data() + remembered.size(), port);

    const auto& server = Provide(std::make_shared<Standins::Server>(
        Standins::ServerOptions{.DataDirectory = folder.PathOf("server"),
                                .ShippedPackage = Content::Get().PackageFolder(),
                                .Port = port,
                                .MayMovePort = true,
                                .Clock = [&clock = platform.GetClock()] { return ToSystemTime(clock.UtcNow()); }}));
    if (server.Port() != port)
        folder.Replace(PortFile, std::to_string(server.Port()));
    platform.SetReachability(Reachability::LocalNetwork);
    return server.Url();
}

void ConnectBackEnd(const Options& options) {
    Platform& platform = Service<Platform>();
    if (options.Offline) {
        platform.SetReachability(Reachability::None);
        return;
    }
    [[maybe_unused]] const std::string url =
        options.ServerUrl.empty() ? StartEmbeddedServer(platform) : options.ServerUrl;
}

} // namespace

void InstallStandIns(const Options& options) {
    ConnectBackEnd(options);
}

} // namespace Launch
