#pragma once

#include "engine/core/Json.h"
#include "engine/platform/Http.h"

#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace Testing {

// A back end on loopback that answers with whatever bytes it is given, and keeps what it was sent, headers in order.
// Unless told otherwise it routes to itself, makes a guest, logs it in and answers with Envelope.
class ScriptedServer {
public:
    struct Received {
        // Empty when absent.
        std::string Header(std::string_view name) const;
        // Inflated if need be.
        Engine::Json Json() const;

        std::string Method;
        // Without the leading slash.
        std::string Path;
        Engine::HttpHeaders Headers;
        std::string Body;
    };

    struct Reply {
        // Written as they are, and then the connection is closed.
        std::string Bytes;
        bool Hangs = false;
    };

    static constexpr const char* RoutingPath = "routing/zqk/1.0.0/2/version_routing_info.json";
    // An answer of the back end's, with a system state that the client does not read.
    static constexpr const char* Envelope = R"({"system":{"server":"scripted"}})";
    static constexpr const char* AuthId = "secret-auth-id";
    static constexpr const char* Token = "secret-token";
    // Too large for 32 bits, and for a double.
    static constexpr std::int64_t UserIdx = 9'007'199'254'740'993;

    static Reply Respond(const std::string& body, int status = 200, const std::string& headerLines = "");
    // The back end's answer with these members, an object's text, and the system state of Envelope.
    static Reply Answer(const std::string& members);
    static Reply Hang() { return {.Hangs = true}; }
    static Reply Cut() { return {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"con"}; }

    ScriptedServer();
    ~ScriptedServer();

    const std::string& Url() const { return _url; }

    void Always(const std::string& path, Reply reply);
    // Ahead of what Always gave, one request for each call.
    void Once(const std::string& path, Reply reply);

    // All of them for an empty path.
    std::vector<Received> Requests(std::string_view path = {}) const;
    std::vector<std::string> Paths() const;
    void ForgetRequests();

private:
    void Serve();
    Reply Take(Received request);

    int _listener;
    std::string _url;
    mutable std::mutex _lock;
    std::map<std::string, Reply> _always;
    std::map<std::string, std::deque<Reply>> _once;
    std::vector<Received> _requests;
    std::thread _thread;
};

}
