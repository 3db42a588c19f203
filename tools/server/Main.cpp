/*
 * Runs the back end as a process of its own: main turns the command line into one ServerOptions,
 * which ServeUntilSignalled then takes over and holds the server on until SIGINT or SIGTERM. The
 * address is parsed and the descriptor limit raised before the server exists. Errors thrown on the
 * way end up in main's handler, which prints them and returns 1.
 */
#include "engine/content/Package.h"
#include "standins/server/Server.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/resource.h>

#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdlib>

namespace {

// Splits at the last colon, so a host may hold colons itself. Throws when the host is empty or
// there is no colon.
void ReadListenAddress(const std::string& address, Standins::ServerOptions& options) {
    const auto colon = address.rfind(':');
    const char* end = address.data() + address.size();
    std::uint16_t port = 0;
    if (colon == std::string::npos || colon == 0)
        throw std::runtime_error("--listen takes HOST:PORT");
    // An empty port, one above 65535 such as 70000, or trailing characters as in "80x" are all
    // refused.
    const auto [stop, error] = std::from_chars(address.data() + colon + 1, end, port);
    if (error != std::errc() || stop != end)
        throw std::runtime_error("--listen takes HOST:PORT");

    // Brackets are dropped from the host: "[::1]:8470" has its last colon at 5, so substr(1, 3)
    // gives "::1".
    const bool isBracketed = address.front() == '[' && address[colon - 1] == ']';
    options.Host = isBracketed ? address.substr(1, colon - 2) : address.substr(0, colon);
    options.Port = port;
}

// Every connection takes a descriptor, and one that waits for its client takes nothing else.
void AllowAllTheFilesThatMayBeOpen() {
    rlimit files{};
    // A process may raise its soft limit as far as the hard one without privileges. Failure is
    // ignored, and the old limit stays.
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
}

void ServeUntilSignalled(Standins::ServerOptions options) {
    // Blocked before the server's threads begin, so that they inherit the mask.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    Standins::Server server(std::move(options));
    fmt::print("Listening on {}\n", server.Url());
    // Without the flush, a piped stdout could hold the line back for as long as sigwait blocks.
    std::fflush(stdout);
    int received = 0;
    sigwait(&signals, &received);
    // Every write is on the disk before it is answered, so one that is cut short was never acknowledged.
    if (!server.Stop(std::chrono::seconds(2))) {
        fmt::print(stderr, "brimlet-server: stopped with requests under way, which were not answered\n");
        std::fflush(stderr);
        // Ends the process without running the server's destructor or flushing streams, hence the
        // flush above.
        std::_Exit(0);
    }
}

}

int main(int argc, char** argv) try {
    Standins::ServerOptions options{.ShippedPackage = Engine::DefaultPackageFolder(), .Threads = 16};
    std::string listen = "127.0.0.1:8470";
    std::filesystem::path settingsFile;

    CLI::App app("Brimlet's back end on its own, so that several players share a board.");
    app.add_option("--data-dir", options.DataDirectory, "Where accounts, scores and logs are kept")->required();
    app.add_option("--listen", listen, "HOST:PORT; port 0 takes any free one")->capture_default_str();
    app.add_option("--content", options.ContentDirectory, "Published catalogs and bundles")
        ->check(CLI::ExistingDirectory);
    app.add_option(
           "--log-bytes", options.Settings.Limits.LogBytes,
           "What the logs that clients send may hold together, the oldest going first; their database takes somewhat "
           "more on disk")
        ->capture_default_str();
    app.add_option("--settings", settingsFile,
                   "JSON with any of: bundle_version, need_update_client, maintenance {content, url}, service_zone, "
                   "public_url, rank_reset_day")
        ->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    ReadListenAddress(listen, options);
    AllowAllTheFilesThatMayBeOpen();
    if (!settingsFile.empty()) {
        // Load replaces the settings whole, so the command line's log limit, given or default, is
        // kept aside and put back.
        const auto logBytes = options.Settings.Limits.LogBytes;
        options.Settings = Standins::ServerSettings::Load(settingsFile);
        options.Settings.Limits.LogBytes = logBytes;
    }
    ServeUntilSignalled(std::move(options));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "brimlet-server: {}\n", error.what());
    return 1;
}
