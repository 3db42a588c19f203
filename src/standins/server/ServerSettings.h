#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Standins {

// How much of the server clients may take. The defaults leave room for players on slow phones and for a household
// behind one address; tests shorten them.
struct ServerLimits {
    // What one host's connections may hold of the transport.
    struct TransportLimits {
        // A connection with no request under way is closed after this.
        std::chrono::milliseconds IdleTimeout{3000};
        // For the whole head of a request, from its first byte, and for the start of a body or an answer.
        std::chrono::milliseconds HeaderTimeout{5000};
        // A body must come, and an answer be taken, at least this fast once their time above is up.
        std::size_t MinBytesPerSecond = std::size_t{8} * 1024;
        // The connections one host may hold at once. Beyond them it is closed as soon as it is accepted.
        std::size_t ConnectionsPerHost = 32;
    };

    // What may be kept for a sender in an hour.
    struct HourlyAllowances {
        // What one account may log, and one host without a token.
        std::size_t LogBytesPerHour = std::size_t{8} << 20;
        // The guest accounts that one host may create.
        std::size_t GuestsPerHour = 20;
    };

    TransportLimits Transport;
    HourlyAllowances Allowances;
    // What the logs of all senders may hold together, the oldest going first.
    std::uint64_t LogBytes = std::uint64_t{256} << 20;
};

// What an operator can say in the settings file. Every key is optional.
struct ServerSettings {
    struct MaintenanceNotice {
        std::string Content;
        std::string Url;
    };

    // Throws, naming the file and the key, on anything it does not understand.
    static ServerSettings Load(const std::filesystem::path& file);

    // Empty: each client keeps the version it has.
    std::string BundleVersion;
    bool NeedUpdateClient = false;
    std::optional<MaintenanceNotice> Maintenance;
    // Clients keep one guest account for each zone. Empty: a number drawn with the database, so that a player who comes
    // from another server, or after the database was lost, makes a new guest and is not locked out.
    std::string ServiceZone;
    // Not from the file. Stands in for that number, unless a database has been lost in this folder.
    std::string FirstZone;
    // The address that clients are told to use. Empty: the one they came in by.
    std::string PublicUrl;
    std::chrono::weekday RankResetDay = std::chrono::Tuesday;
    // Not from the file.
    ServerLimits Limits;
};

}
