/*
 * A small HTTP server on loopback that answers from a script and keeps the requests for the test
 * to inspect. One thread accepts a connection, reads one request, looks up its reply and sends it,
 * before it turns to the next connection. A reply queued for one use goes first, then the standing
 * one for the path, then the plain envelope. The script and the record are shared with the test's
 * thread under one lock.
 */
#include "support/ScriptedServer.h"

#include "engine/core/Bytes.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>

namespace Testing {

namespace {

// False when the peer has closed, on an error, or when the receive timeout set in Serve runs out.
bool ReadMore(int socket, std::string& bytes) {
    char buffer[4096];
    const auto count = recv(socket, buffer, sizeof buffer, 0);
    if (count > 0)
        bytes.append(buffer, static_cast<std::size_t>(count));
    return count > 0;
}

// Gives nothing if the connection ends or stalls before the head and the announced body are
// complete.
std::optional<ScriptedServer::Received> ReadRequest(int socket) {
    std::string bytes;
    std::size_t headEnd = 0;
    while ((headEnd = bytes.find("\r\n\r\n")) == std::string::npos) {
        if (!ReadMore(socket, bytes))
            return std::nullopt;
    }

    // Skips the four bytes of the blank line. What follows may be only the beginning of the body,
    // and the loop at the end fetches the rest.
    ScriptedServer::Received request{.Body = bytes.substr(headEnd + 4)};
    // Keeps the line break of the last header, so every line ends in a carriage return for
    // pop_back to remove.
    std::istringstream head(bytes.substr(0, headEnd + 2));
    std::string line;
    // The getline swallows the HTTP version, so that the loop starts at the first header.
    std::getline(head >> request.Method >> request.Path, line);
    request.Path.erase(0, 1);
    while (std::getline(head, line)) {
        line.pop_back();
        const auto colon = line.find(':');
        // The value starts after the colon and one space. For a bare "X:" that would be position 3
        // in a text of 2, which substr rejects, so it is capped to give an empty value.
        request.Headers.emplace_back(line.substr(0, colon), line.substr(std::min(colon + 2, line.size())));
    }
    // The leading zero makes a missing header read as 0 and leaves a number as it is: "012" is 12.
    while (request.Body.size() < std::stoul("0" + request.Header("Content-Length"))) {
        if (!ReadMore(socket, request.Body))
            return std::nullopt;
    }
    return request;
}

}

std::string ScriptedServer::Received::Header(std::string_view name) const {
    return Engine::HttpResponse{.Headers = Headers}.Header(name).value_or("");
}

Engine::Json ScriptedServer::Received::Json() const {
    // Takes a gzipped body as well as a plain one.
    return Engine::ParseJson(Engine::Gunzip(Body).value_or(Body));
}

// Each header line given must end with its own "\r\n", since the format adds only the blank line
// after them.
ScriptedServer::Reply ScriptedServer::Respond(const std::string& body, int status, const std::string& headerLines) {
    return {fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(),
                        headerLines, body)};
}

ScriptedServer::Reply ScriptedServer::Answer(const std::string& members) {
    Engine::Json answer = Engine::ParseJson(Envelope);
    // Members given here replace those of the same name in the envelope.
    answer.update(Engine::ParseJson(members));
    return Respond(answer.dump());
}

ScriptedServer::ScriptedServer() : _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port is left at zero, so the system picks a free one, and getsockname then writes it
    // into the address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(_listener, generic, size) != 0 || listen(_listener, 16) != 0 ||
        getsockname(_listener, generic, &size) != 0)
        throw std::runtime_error("The scripted server cannot listen");
    _url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));

    const auto content = [](const char* key, const Engine::Json& value) {
        return Answer(Engine::Json{{"content", {{key, value}}}}.dump());
    };
    // Routing leads back to this server, so the requests that follow come here too.
    Always(RoutingPath, Respond(Engine::Json{{"url", _url}}.dump()));
    Always("account/server_info", content("bundle_version", "3"));
    Always("account/create_guest", content("create_result", {{"authid", AuthId}, {"accountidx", UserIdx}}));
    Always("account/login", content("login_result", {{"token", Token}, {"useridx", UserIdx}, {"accountidx", UserIdx}}));
    // Started last, when the listener and the standard replies are in place.
    _thread = std::thread(&ScriptedServer::Serve, this);
}

ScriptedServer::~ScriptedServer() {
    // Wakes the thread from accept, which then fails and ends its loop. The socket is closed only
    // after the join, so its number cannot be reused while the thread still needs it.
    shutdown(_listener, SHUT_RDWR);
    _thread.join();
    close(_listener);
}

void ScriptedServer::Always(const std::string& path, Reply reply) {
    const std::scoped_lock lock(_lock);
    _always[path] = std::move(reply);
}

void ScriptedServer::Once(const std::string& path, Reply reply) {
    const std::scoped_lock lock(_lock);
    // Replies queued for one path are used in the order they were added.
    _once[path].push_back(std::move(reply));
}

std::vector<ScriptedServer::Received> ScriptedServer::Requests(std::string_view path) const {
    const std::scoped_lock lock(_lock);
    std::vector<Received> found = _requests;
    // An empty path keeps the requests of all paths.
    std::erase_if(found, [&](const Received& request) { return !path.empty() && request.Path != path; });
    return found;
}

std::vector<std::string> ScriptedServer::Paths() const {
    std::vector<std::string> paths;
    for (const Received& request : Requests())
        paths.push_back(request.Path);
    return paths;
}

void ScriptedServer::ForgetRequests() {
    const std::scoped_lock lock(_lock);
    _requests.clear();
}

void ScriptedServer::Serve() {
    std::vector<int> hanging;
    for (int peer = 0; (peer = accept(_listener, nullptr, nullptr)) >= 0;) {
        // Connections are served one at a time, so a silent client must not hold up the others for
        // good.
        const timeval patience{.tv_sec = 5};
        setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        auto request = ReadRequest(peer);
        const Reply reply = request ? Take(std::move(*request)) : Reply{};
        // MSG_NOSIGNAL keeps a client that has already hung up from ending the process with
        // SIGPIPE.
        send(peer, reply.Bytes.data(), reply.Bytes.size(), MSG_NOSIGNAL);
        if (reply.Hangs)
            hanging.push_back(peer);
        else
            close(peer);
    }
    std::ranges::for_each(hanging, close);
}

ScriptedServer::Reply ScriptedServer::Take(Received request) {
    const std::scoped_lock lock(_lock);
    // Recorded before the reply is sent, so a test that has its answer will find the request. The
    // reference stays valid because the lock keeps the list from changing.
    const std::string& path = _requests.emplace_back(std::move(request)).Path;
    if (auto& waiting = _once[path]; !waiting.empty()) {
        Reply reply = std::move(waiting.front());
        waiting.pop_front();
        return reply;
    }
    return _always.contains(path) ? _always[path] : Respond(Envelope);
}

}
