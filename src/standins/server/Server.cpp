#include "standins/server/Server.h"

#include "engine/content/Package.h"
#include "standins/server/ServerApi.h"
#include "standins/server/ServerPages.h"

#include <fmt/format.h>
#include <httplib.h>

#include <fstream>
#include <thread>

namespace Standins {

namespace {

namespace fs = std::filesystem;

// Holds both for the bytes on the wire and for what they inflate to.
constexpr std::size_t MaxBodyBytes = std::size_t{1024} * 1024;
constexpr std::size_t MaxPathBytes = 512;
constexpr std::size_t FileChunkBytes = std::size_t{64} * 1024;
constexpr const char* JsonType = "application/json";
constexpr std::string_view PagesPrefix = "/pages/";
constexpr std::string_view ContentPrefix = "/content/";

bool IsHostAndPort(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) {
        return std::isalnum(c) || std::string_view("-._:[]").find(static_cast<char>(c)) != std::string_view::npos;
    });
}

// Links are followed before the test, so they cannot lead out of the folder either.
std::optional<fs::path> FindFileInside(const fs::path& folder, const std::string& relative) {
    if (folder.empty() || relative.find('\0') != std::string::npos)
        return std::nullopt;
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    if (error)
        return std::nullopt;
    fs::path file = fs::canonical(root / relative, error);
    if (error || std::ranges::mismatch(root, file).in1 != root.end() || !fs::is_regular_file(file, error))
        return std::nullopt;
    return file;
}

void SendFile(const fs::path& file, httplib::Response& response) {
    const auto size = fs::file_size(file);
    if (size == 0)
        return;
    auto stream = std::make_shared<std::ifstream>(file, std::ios::binary);
    response.set_content_provider(
        size, "application/octet-stream", [stream](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            std::vector<char> chunk(std::min(length, FileChunkBytes));
            stream->seekg(static_cast<std::streamoff>(offset));
            return stream->read(chunk.data(), std::ssize(chunk)) && sink.write(chunk.data(), chunk.size());
        });
}

}

class Server::Listener {
public:
    explicit Listener(ServerOptions options)
        : _options(std::move(options)), _api(_options.DataDirectory, _options.Settings) {
        Configure();
        Bind();
        _thread = std::thread([this] { _http.listen_after_bind(); });
    }

    ~Listener() {
        // A stop that comes before the accept loop has begun would be lost.
        _accepting.wait(false);
        _http.stop();
        _thread.join();
    }

    int Port() const { return _options.Port; }

    std::string Url() const {
        const bool isIpv6 = _options.Host.find(':') != std::string::npos;
        return fmt::format("http://{}:{}", isIpv6 ? "[" + _options.Host + "]" : _options.Host, _options.Port);
    }

private:
    void Configure() {
        _http.new_task_queue = [this] {
            _accepting = true;
            _accepting.notify_all();
            return new httplib::ThreadPool(_options.Threads);
        };
        // The library's default would let two servers share one port.
        _http.set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        // An idle connection would hold a thread, and hold up the stop.
        _http.set_keep_alive_max_count(1).set_keep_alive_timeout(1);
        _http.set_tcp_nodelay(true).set_payload_max_length(MaxBodyBytes);
        _http.set_exception_handler([](const httplib::Request&, httplib::Response& response,
                                       const std::exception_ptr&) { response.status = 500; });

        // All but our own POST handler is settled here, because the library would inflate other bodies without bound.
        _http.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            // Nothing here is served in pieces, and the library does not check a range against the length.
            const_cast<httplib::Request&>(request).ranges.clear();
            if (request.path.size() > MaxPathBytes || !request.path.starts_with('/'))
                response.status = 400;
            else if (request.method == "POST")
                return httplib::Server::HandlerResponse::Unhandled;
            else if (request.method == "GET" || request.method == "HEAD")
                Get(request, response);
            else
                response.status = 405;
            return httplib::Server::HandlerResponse::Handled;
        });
        _http.Post(R"([\s\S]*)", [this](const httplib::Request& request, httplib::Response& response,
                                        const httplib::ContentReader& reader) { Post(request, response, reader); });
    }

    void Bind() {
        if (_options.Port != 0 && _http.bind_to_port(_options.Host, _options.Port))
            return;
        const int port = _options.Port == 0 || _options.MayMovePort ? _http.bind_to_any_port(_options.Host) : -1;
        if (port < 0)
            throw std::runtime_error(fmt::format("Cannot listen on {}:{}", _options.Host, _options.Port));
        _options.Port = port;
    }

    std::string BaseUrl(const httplib::Request& request) const {
        if (!_options.Settings.PublicUrl.empty())
            return _options.Settings.PublicUrl;
        const std::string host = request.get_header_value("Host");
        return IsHostAndPort(host) ? "http://" + host : Url();
    }

    std::optional<fs::path> FindContent(const std::string& relative) const {
        if (auto published = FindFileInside(_options.ContentDirectory, relative))
            return published;
        constexpr std::string_view BundleFolder = "/AssetBundles/";
        const auto folder = relative.find(BundleFolder);
        // The version that the settings name must have been published. Players still start from the one before it.
        const std::string& named = _options.Settings.BundleVersion;
        if (folder == std::string::npos || (!named.empty() && relative.substr(0, folder).ends_with("." + named)))
            return std::nullopt;
        const std::string name = relative.substr(folder + BundleFolder.size());
        const bool isCatalog = name.starts_with("catalog_") && name.ends_with(".json");
        return FindFileInside(_options.ShippedPackage, isCatalog ? Engine::BuiltInCatalogName : name);
    }

    void Get(const httplib::Request& request, httplib::Response& response) const {
        const std::string& path = request.path;
        if (path.starts_with(ContentPrefix)) {
            if (const auto file = FindContent(path.substr(ContentPrefix.size())))
                return SendFile(*file, response);
        } else if (path.starts_with(PagesPrefix)) {
            if (const auto page = FindServerPage(path.substr(PagesPrefix.size())))
                return response.set_content(*page, "text/html; charset=utf-8");
        } else if (path.ends_with("/version_routing_info.json")) {
            return response.set_content(_api.RoutingFile(BaseUrl(request)), JsonType);
        }
        response.status = 404;
    }

    void Post(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& reader) {
        ServerApi::Request call{.Endpoint = request.path.substr(1),
                                .Authorization = request.get_header_value("Authorization"),
                                .BundleVersion = request.get_header_value("BundleVersion"),
                                .BaseUrl = BaseUrl(request),
                                .Now = _options.Clock()};
        const bool isRead = !request.is_multipart_form_data() && reader([&](const char* data, std::size_t size) {
            call.Body.append(data, size);
            return call.Body.size() <= MaxBodyBytes;
        });
        // Clients retry every error status and read only this one's body.
        response.status = 200;
        response.set_content(isRead ? _api.Answer(call) : _api.Refuse(call, "invalid_request"), JsonType);
    }

    ServerOptions _options;
    ServerApi _api;
    httplib::Server _http;
    std::atomic<bool> _accepting = false;
    std::thread _thread;
};

Server::Server(ServerOptions options) : _listener(std::make_unique<Listener>(std::move(options))) {}

Server::~Server() = default;

int Server::Port() const {
    return _listener->Port();
}

std::string Server::Url() const {
    return _listener->Url();
}

}
