/*
 * Runs an HTTP server on a thread of its own that relays GET and POST requests to a back end,
 * unless a failure is set for the path. For each request the handler counts it and copies the
 * failure under the lock, then answers without the lock. That answer is an endless-looking body, a
 * fixed status, or the back end's own reply, with one member removed if asked. Tests change
 * failures and read counters from their own thread through the same lock.
 */
#include "support/FailingFront.h"

#include "engine/core/Json.h"

#include <httplib.h>

#include <cctype>

namespace Testing {

namespace {

// Of a type that the library would not compress on its own.
constexpr const char* Opaque = "application/octet-stream";

// Headers that belong to one connection or are set anew on each side are held back. The name is
// lowered first, as header names ignore case: "Content-Length" and "content-length" are both
// dropped.
bool IsPassedOn(std::string name) {
    for (char& letter : name)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name != "content-length" && name != "transfer-encoding" && name != "connection" &&
           name != "accept-encoding" && name != "content-type";
}

httplib::Headers PassedOn(const httplib::Headers& headers) {
    httplib::Headers kept;
    for (const auto& [name, value] : headers)
        if (IsPassedOn(name))
            kept.emplace(name, value);
    return kept;
}

}

FailingFront::FailingFront(std::string backEndUrl)
    : _backEnd(std::move(backEndUrl)), _server(std::make_unique<httplib::Server>()) {
    // Runs on the server's threads, so the maps are touched only under the lock. An outsized body
    // takes precedence over the other kinds of failure.
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        // Turns "/account/login" into "account/login", the form that Fail and the counters use.
        const std::string path = request.path.substr(1);
        std::optional<Failure> failure;
        std::shared_ptr<std::atomic<std::int64_t>> sent;
        {
            const std::scoped_lock lock(_lock);
            ++_requests[path];
            if (const auto found = _failures.find(path); found != _failures.end())
                failure = found->second;
            auto& counter = _sent[path];
            counter = counter ? counter : std::make_shared<std::atomic<std::int64_t>>(0);
            // The body is produced after this handler has returned and without the lock, so the
            // provider shares ownership of an atomic counter.
            sent = counter;
        }
        if (failure && failure->OutsizedBytes > 0) {
            const std::int64_t total = failure->OutsizedBytes;
            response.set_chunked_content_provider(Opaque, [sent, total](std::size_t offset, httplib::DataSink& sink) {
                static const std::string chunk(std::size_t{64} << 10, ' ');
                // The last piece is cut to fit: a total of 100000 goes out as 65536 and then 34464
                // bytes, and the next call finds nothing left and ends the body.
                const auto size = std::min<std::int64_t>(std::ssize(chunk), total - static_cast<std::int64_t>(offset));
                if (size <= 0) {
                    sink.done();
                    return true;
                }
                if (!sink.write(chunk.data(), static_cast<std::size_t>(size)))
                    return false;
                *sent += size;
                return true;
            });
            return;
        }
        if (failure && failure->DroppedMember.empty()) {
            response.status = failure->Status;
            if (!failure->Body.empty())
                response.set_content(failure->Body, "application/json");
            return;
        }

        httplib::Client backEnd(_backEnd);
        // The body must stay as the back end sent it, since it is handed back without being
        // unpacked.
        backEnd.set_decompress(false);
        backEnd.set_read_timeout(30);
        httplib::Headers headers = PassedOn(request.headers);
        // The library may have inflated it already.
        if (!request.body.starts_with("\x1f\x8b"))
            headers.erase("Content-Encoding");
        // The target, unlike the path, still has the query string.
        const auto answer = request.method == "POST" ? backEnd.Post(request.target, headers, request.body,
                                                                    request.get_header_value("Content-Type"))
                                                     : backEnd.Get(request.target, headers);
        if (!answer) {
            response.status = 502;
            return;
        }
        response.status = answer->status;
        response.headers = PassedOn(answer->headers);
        std::string body = answer->body;
        // The back end sends its answers uncompressed.
        if (failure) {
            Engine::Json envelope = Engine::ParseJson(body);
            envelope.erase(failure->DroppedMember);
            // The text is now shorter, which is harmless because set_content states the length
            // afresh and the old header was not passed on.
            body = envelope.dump();
        }
        response.set_content(body, Opaque);
    };
    _server->Get(".*", handle);
    _server->Post(".*", handle);
    // Binding comes before listening, so the port that the system picked is known before the
    // thread starts.
    _url = "http://127.0.0.1:" + std::to_string(_server->bind_to_any_port("127.0.0.1"));
    _thread = std::jthread([this] { _server->listen_after_bind(); });
    // The constructor returns only once the server is running, so its URL can be used at once.
    while (!_server->is_running())
        std::this_thread::yield();
}

// Stopping ends the listening call. The thread is the last member, so it is destroyed, and thereby
// joined, before the server that it uses.
FailingFront::~FailingFront() {
    _server->stop();
}

void FailingFront::Fail(const std::string& path, Failure failure) {
    const std::scoped_lock lock(_lock);
    _failures[path] = failure;
}

void FailingFront::Heal(const std::string& path) {
    const std::scoped_lock lock(_lock);
    _failures.erase(path);
}

std::int64_t FailingFront::BytesSent(const std::string& path) const {
    const std::scoped_lock lock(_lock);
    const auto found = _sent.find(path);
    return found == _sent.end() ? 0 : found->second->load();
}

int FailingFront::Requests(const std::string& path) const {
    const std::scoped_lock lock(_lock);
    const auto found = _requests.find(path);
    return found == _requests.end() ? 0 : found->second;
}

}
