#pragma once

#include "standins/server/ServerSettings.h"

#include <functional>
#include <memory>
#include <optional>

namespace Standins {

class ListenerState;

struct HttpRequest {
    std::string Method;
    // Decoded, without the query.
    std::string Path;
    std::string Host;
    std::string Authorization;
    std::string BundleVersion;
    std::string ContentType;
    // Inflated.
    std::string Body;
    // The host that sent it, under which its limits are counted: an IPv4 address, or an IPv6 /64.
    std::string HostKey;
    // The body was too large, or could not be inflated. `Body` is then empty.
    bool IsBodyRefused = false;
};

struct HttpReply {
    int Status = 200;
    std::string ContentType;
    std::string Body;
    // Sent in place of `Body`.
    std::optional<std::filesystem::path> File;
};

struct HttpListenerSettings {
    std::string Host = "127.0.0.1";
    // 0: any free one.
    int Port = 0;
    // Takes any free port when `Port` is in use, where it would otherwise fail.
    bool MayMovePort = false;
    // Those that move bytes.
    unsigned Threads = 4;
    // Bodies above this, on the wire or inflated, are refused: from their head when it declares more, and otherwise
    // as soon as they are seen to be larger.
    std::size_t MaxBodyBytes = std::size_t{1} << 20;
    ServerLimits::TransportLimits Limits;
};

// Serves HTTP on threads of its own. Each request has a deadline for its head and a least pace for its body, and each
// answer a least pace at which the client takes it; a connection with none under way is closed soon. A connection
// waiting for a client holds no thread. A request that is not HTTP is answered with its status, and closed.
class HttpListener {
public:
    // Called once for each whole request, on a few threads of the listener's that move no bytes, so that a slow
    // handler holds up no transfer. One host's requests are handled one at a time, in the order they came, and the
    // hosts that have some waiting take turns: a host that sends costly requests waits for its own.
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    // Throws when the port cannot be had.
    HttpListener(HttpListenerSettings settings, Handler handler);
    ~HttpListener();

    int Port() const;

    // Moves no more bytes and takes no more requests, and waits up to `grace` for the handlers under way. False when
    // some are still under way: the listener must then not be destroyed, since they still use it.
    bool Stop(std::chrono::milliseconds grace);

private:
    std::unique_ptr<class ListenerState> _state;
};

}
