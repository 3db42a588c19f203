#pragma once

#include "standins/server/ServerSettings.h"

#include <functional>
#include <memory>

namespace Standins {

struct ServerOptions {
    std::filesystem::path DataDirectory;
    // Published catalogs and bundles, served under "/content". Empty: none.
    std::filesystem::path ContentDirectory;
    // The package that the game ships with. It stands for the bundle version that clients come with, as long as the
    // settings name no other.
    std::filesystem::path ShippedPackage;
    std::string Host = "127.0.0.1";
    // 0: any free port.
    int Port = 0;
    // Takes any free port when `Port` is in use, where it would otherwise fail.
    bool MayMovePort = false;
    unsigned Threads = 4;
    ServerSettings Settings;
    // Both called on the server's threads. The second is what the allowances count on.
    std::function<std::chrono::system_clock::time_point()> Clock = std::chrono::system_clock::now;
    std::function<std::chrono::steady_clock::time_point()> SteadyClock = std::chrono::steady_clock::now;
};

// The stand-in back end. Serves HTTP on its own threads for as long as it lives.
class Server {
public:
    // Throws when the port or the database cannot be had.
    explicit Server(ServerOptions options);
    ~Server();

    int Port() const;
    std::string Url() const;

    // Takes no more requests, and waits up to `grace` for those under way. False when some are still under way: the
    // server must then not be destroyed, and the process should end without it.
    bool Stop(std::chrono::milliseconds grace);

private:
    class Router;

    std::unique_ptr<Router> _router;
};

}
