#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace Standins {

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
};

}
