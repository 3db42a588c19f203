/*
 * Gathers what the server needs from the platform, starts it, and turns a failure into an empty
 * answer. The port is read before the start and stored after it, because only the running server
 * knows which one it got.
 */
#include "standins/server/EmbeddedServer.h"

#include "engine/async/Runtime.h"
#include "engine/content/Package.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "standins/server/Server.h"

#include <charconv>

namespace Standins {

namespace {

// The game stores addresses, so the server comes back on the same port if it can.
constexpr std::string_view PortFile = "server/port";
constexpr std::string_view SettingsFile = "server/settings.json";

// Gives 0, which leaves the choice of port to the system, when the file is absent, holds no
// number, or holds one too large for a port, such as 70000.
int RememberedPort(const Engine::DataFolder& folder) {
    const std::string text = folder.Read(PortFile).value_or("");
    std::uint16_t port = 0;
    std::from_chars(text.data(), text.data() + text.size(), port);
    return port;
}

ServerSettings ReadSettings(const Engine::DataFolder& folder) {
    ServerSettings settings;
    if (folder.Exists(SettingsFile))
        settings = ServerSettings::Load(folder.PathOf(SettingsFile));
    // The game's own zone, so that what it meant to report while offline still comes here.
    settings.FirstZone = "LOCAL";
    return settings;
}

std::chrono::system_clock::time_point ToTimePoint(Engine::DateTime utc) {
    const auto ticks = (utc - Engine::DateTime::UnixEpoch()).Ticks();
    return std::chrono::system_clock::time_point(
        std::chrono::milliseconds(ticks / Engine::TimeSpan::TicksPerMillisecond));
}

}

// The try spans the whole body, so a standard exception while the settings are read also leaves
// the game without a server instead of ending it.
std::optional<std::string> StartEmbeddedServer() try {
    auto& platform = Engine::Service<Engine::Platform>();
    Engine::DataFolder& folder = platform.GetDataFolder();
    const int port = RememberedPort(folder);
    const Server& server = Engine::Provide(std::make_shared<Server>(
        ServerOptions{.DataDirectory = folder.PathOf("server"),
                      .ContentDirectory = folder.PathOf("server/content"),
                      .ShippedPackage = Engine::DefaultPackageFolder(),
                      .Port = port,
                      .MayMovePort = true,
                      .Settings = ReadSettings(folder),
                      .Clock = [&clock = platform.GetClock()] { return ToTimePoint(clock.UtcNow()); }}));
    // A first run asks for 0, may get 50123, and stores that; a later run that gets 50123 again
    // writes nothing.
    if (server.Port() != port)
        Engine::Guarded([&] { folder.Replace(PortFile, std::to_string(server.Port())); });
    return server.Url();
} catch (const std::exception& error) {
    Engine::Log::Error("[Server] It could not start, so the game runs offline: {}", error.what());
    return std::nullopt;
}

}
