/*
 * Turns a JSON file into server settings, starting from the defaults and overwriting one field for
 * each key present. A failure on any key ends the load with an exception, so callers never get
 * half-read settings.
 */
#include "standins/server/ServerSettings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <fstream>

namespace Standins {

namespace {

// The index in the list is the number that std::chrono::weekday takes, with Sunday as 0, so
// "Tuesday" gives 2. Names are case-sensitive.
std::chrono::weekday ParseWeekday(const std::string& name) {
    constexpr std::array<std::string_view, 7> Names{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};
    const auto found = std::ranges::find(Names, name);
    if (found == Names.end())
        throw std::runtime_error("not a weekday");
    return std::chrono::weekday(static_cast<unsigned>(found - Names.begin()));
}

// Even an empty "maintenance" object sets the notice, with both texts empty. Fields that do not
// come from the file, such as the limits, are refused as unknown keys.
void ReadKey(ServerSettings& settings, const std::string& key, const nlohmann::json& value) {
    if (key == "bundle_version")
        value.get_to(settings.BundleVersion);
    else if (key == "need_update_client")
        value.get_to(settings.NeedUpdateClient);
    else if (key == "maintenance")
        settings.Maintenance = {value.value("content", ""), value.value("url", "")};
    else if (key == "service_zone")
        value.get_to(settings.ServiceZone);
    else if (key == "public_url")
        value.get_to(settings.PublicUrl);
    else if (key == "rank_reset_day")
        settings.RankResetDay = ParseWeekday(value.get<std::string>());
    else
        throw std::runtime_error("unknown key");
}

}

ServerSettings ServerSettings::Load(const std::filesystem::path& file) {
    std::ifstream stream(file);
    // With exceptions off, a missing file or bad syntax gives a discarded value, which is no
    // object either, so one check covers them all.
    const auto document = nlohmann::json::parse(stream, nullptr, false);
    if (!document.is_object())
        throw std::runtime_error(fmt::format("{}: not a readable JSON object", file.string()));

    ServerSettings settings;
    for (const auto& [key, value] : document.items()) {
        try {
            // A null keeps the default, whatever its key.
            if (!value.is_null())
                ReadKey(settings, key, value);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: \"{}\": {}", file.string(), key, error.what()));
        }
    }
    return settings;
}

}
