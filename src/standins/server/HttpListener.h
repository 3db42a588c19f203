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
    // Of the host that sent it.
    std::string Address;
    // The body was too large, or could not be read or inflated. `Body` is then empty.
    bool IsBodyRefused = false;
};

struct HttpReply {
    int Status = 200;
    std::string ContentType;
    std::string Body;
    // Sent in place of `Body`.
    std::optional<std::filesystem::path> File;
};

// Serves HTTP on threads of its own. Each request has a deadline for its head and a least pace for its body, and so
// does each answer; a connection with none under way is closed soon. A connection waiting for a client holds no thread.
class HttpListener {
public:
    // Called once for each whole request, in the order they came, on a few threads of the listener's that move no
    // bytes: a slow handler holds up the requests behind it, but no transfer.
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    // Bodies above `maxBodyBytes`, on the wire or inflated, are refused before they are read. Throws when the port
    // cannot be had; with `mayMovePort`, takes any free one instead. Port 0: any free one.
    HttpListener(const std::string& host, int port, bool mayMovePort, unsigned threads, std::size_t maxBodyBytes,
                 const ServerLimits& limits, Handler handler);
    ~HttpListener();

    int Port() const;

private:
    std::unique_ptr<class ListenerState> _state;
};

}
