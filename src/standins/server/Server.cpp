/*
 * Routes HTTP requests to the JSON API, to pages or to files on disk, behind a Server that
 * forwards to one Router. The listener calls Router::Serve on its handler threads: a POST goes to
 * ServerApi, while a GET or HEAD finds content, a page or the routing file by how the path starts
 * or ends. What the API refuses travels as a JSON body under status 200; 400, 404 and 405 come
 * from the routing itself.
 */
#include "standins/server/Server.h"

#include "engine/content/Package.h"
#include "standins/server/HttpListener.h"
#include "standins/server/ServerApi.h"
#include "standins/server/ServerPages.h"

#include <fmt/format.h>

namespace Standins {

namespace {

namespace fs = std::filesystem;

// Holds both for the bytes on the wire and for what they inflate to.
constexpr std::size_t MaxBodyBytes = std::size_t{1024} * 1024;
constexpr std::size_t MaxPathBytes = 512;
constexpr const char* JsonType = "application/json";
constexpr std::string_view PagesPrefix = "/pages/";
constexpr std::string_view ContentPrefix = "/content/";

// Tests a client's Host header before BaseUrl builds links from it: "localhost:8080" passes, "a/b"
// and an empty header do not. The unsigned char parameter matters, since isalnum is undefined for
// negative values.
bool IsHostAndPort(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) {
        return std::isalnum(c) || std::string_view("-._:[]").find(static_cast<char>(c)) != std::string_view::npos;
    });
}

// Links are followed before the test, so they cannot lead out of the folder either.
std::optional<fs::path> FindFileInside(const fs::path& folder, const std::string& relative) {
    // An unset folder serves nothing. A null byte is refused because system calls end a name
    // there.
    if (folder.empty() || relative.find('\0') != std::string::npos)
        return std::nullopt;
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    if (error)
        return std::nullopt;
    // An absolute `relative` replaces `root` in this join, and ".." can climb out of it, so the
    // path is judged only once it is resolved. A file that does not exist fails here too.
    fs::path file = fs::canonical(root / relative, error);
    // Compares whole path components, not characters: under the root /srv/content, /srv/content/a
    // passes and /srv/content2/a does not.
    if (error || std::ranges::mismatch(root, file).in1 != root.end() || !fs::is_regular_file(file, error))
        return std::nullopt;
    return file;
}

}

// Sends each request to the endpoint, page or content that it asks for.
class Server::Router {
public:
    // `options` is moved from first, so the later initialisers read `_options`. The handler
    // captures `this`, so a Router must stay where it was built.
    explicit Router(ServerOptions options)
        : _options(std::move(options)), _api(_options.DataDirectory, _options.Settings),
          _http({.Host = _options.Host,
                 .Port = _options.Port,
                 .MayMovePort = _options.MayMovePort,
                 .Threads = _options.Threads,
                 .MaxBodyBytes = MaxBodyBytes,
                 .Limits = _options.Settings.Limits.Transport},
                [this](const HttpRequest& request) { return Serve(request); }) {}

    int Port() const { return _http.Port(); }
    bool Stop(std::chrono::milliseconds grace) { return _http.Stop(grace); }

    std::string Url() const {
        const bool isIpv6 = _options.Host.find(':') != std::string::npos;
        return fmt::format("http://{}:{}", isIpv6 ? "[" + _options.Host + "]" : _options.Host, Port());
    }

private:
    // Nothing here is served in pieces, so a range is answered with the whole.
    HttpReply Serve(const HttpRequest& request) {
        HttpReply reply;
        // Post cuts off the first character without a test of its own, so the leading slash is
        // ensured here.
        if (request.Path.size() > MaxPathBytes || !request.Path.starts_with('/'))
            reply.Status = 400;
        else if (request.Method == "POST")
            Post(request, reply);
        else if (request.Method == "GET" || request.Method == "HEAD")
            Get(request, reply);
        else
            reply.Status = 405;
        return reply;
    }

    std::string BaseUrl(const HttpRequest& request) const {
        if (!_options.Settings.PublicUrl.empty())
            return _options.Settings.PublicUrl;
        // The client has just used this host to get here, so links built on it should work for it
        // as well. A malformed one gives way to the listener's own address.
        return IsHostAndPort(request.Host) ? "http://" + request.Host : Url();
    }

    std::optional<fs::path> FindContent(const std::string& relative) const {
        if (auto published = FindFileInside(_options.ContentDirectory, relative))
            return published;
        constexpr std::string_view BundleFolder = "/AssetBundles/";
        const auto folder = relative.find(BundleFolder);
        // The version that the settings name must have been published. Players still start from the one before it.
        const std::string& named = _options.Settings.BundleVersion;
        // With "7" configured, "x.7/AssetBundles/a" stops here, while "x.6/AssetBundles/a" goes on
        // to the shipped file "a". With no version configured, any folder goes on.
        if (folder == std::string::npos || (!named.empty() && relative.substr(0, folder).ends_with("." + named)))
            return std::nullopt;
        const std::string name = relative.substr(folder + BundleFolder.size());
        const bool isCatalog = name.starts_with("catalog_") && name.ends_with(".json");
        return FindFileInside(_options.ShippedPackage, isCatalog ? Engine::BuiltInCatalogName : name);
    }

    void Get(const HttpRequest& request, HttpReply& reply) const {
        const std::string& path = request.Path;
        // A matching prefix settles the branch: a file missing under "/content/" ends in the 404
        // below, even if it is named like the routing file.
        if (path.starts_with(ContentPrefix)) {
            if (auto file = FindContent(path.substr(ContentPrefix.size()))) {
                reply.File = std::move(*file);
                return;
            }
        } else if (path.starts_with(PagesPrefix)) {
            if (const auto page = FindServerPage(path.substr(PagesPrefix.size()))) {
                reply.ContentType = "text/html; charset=utf-8";
                reply.Body = *page;
                return;
            }
        } else if (path.ends_with("/version_routing_info.json")) {
            reply.ContentType = JsonType;
            reply.Body = _api.RoutingFile(BaseUrl(request));
            return;
        }
        reply.Status = 404;
    }

    void Post(const HttpRequest& request, HttpReply& reply) {
        // Both clocks are read once, so all work for one request sees the same moment. The
        // endpoint loses its slash: "/rank/add_rank" becomes "rank/add_rank".
        const ServerApi::Request call{.Endpoint = request.Path.substr(1),
                                      .Body = request.Body,
                                      .Authorization = request.Authorization,
                                      .BundleVersion = request.BundleVersion,
                                      .BaseUrl = BaseUrl(request),
                                      .Now = _options.Clock(),
                                      .Steady = _options.SteadyClock(),
                                      .HostKey = request.HostKey};
        const bool isRead = !request.IsBodyRefused && !request.ContentType.starts_with("multipart/form-data");
        // Clients retry every error status and read only this one's body.
        reply.ContentType = JsonType;
        reply.Body = isRead ? _api.Answer(call) : _api.Refuse(call, "invalid_request");
    }

    ServerOptions _options;
    ServerApi _api;
    // Declared last, so that it is built after the members its handler uses and destroyed before
    // them.
    HttpListener _http;
};

Server::Server(ServerOptions options) : _router(std::make_unique<Router>(std::move(options))) {}

// Defined here because the unique_ptr needs the complete Router to delete it, and the header only
// declares that class.
Server::~Server() = default;

int Server::Port() const {
    return _router->Port();
}

std::string Server::Url() const {
    return _router->Url();
}

bool Server::Stop(std::chrono::milliseconds grace) {
    return _router->Stop(grace);
}

}
