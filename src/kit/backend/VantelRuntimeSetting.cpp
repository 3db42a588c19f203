/*
 * Looks up a zone's routing address and builds the path of the version routing file from the
 * settings of the run.
 */
#include "kit/backend/VantelRuntimeSetting.h"

#include "engine/async/Runtime.h"
#include "engine/core/Describe.h"
#include "kit/backend/ServerAddress.h"

#include <fmt/format.h>

#include <algorithm>

ENGINE_DESCRIBE(Ostrel::VantelZoneInfo) {
    ENGINE_FIELDS(zone, RouteUrl);
}

ENGINE_DESCRIBE(Ostrel::VantelZoneSelector, Engine::Asset) {
    ENGINE_FIELDS(VantelZoneInfos);
}

namespace Ostrel {

VantelZoneInfo VantelZoneSelector::GetVantelZoneInfo(VANTEL_ZONE zone) const {
    const auto row = std::ranges::find(VantelZoneInfos, zone, &VantelZoneInfo::zone);
    // Only the returned copy gets the completed address. The row keeps its path, so each call uses
    // the server's Url of that moment.
    return row == VantelZoneInfos.end() ? VantelZoneInfo{} : VantelZoneInfo{zone, ServerAddress::Expand(row->RouteUrl)};
}

VantelRuntimeSetting& VantelRuntimeSetting::Current() {
    return Engine::Service<VantelRuntimeSetting>();
}

void VantelRuntimeSetting::SetBundleVersion(std::string version) {
    Current().BundleVersion = std::move(version);
}

std::string VantelRuntimeSetting::GetVersionRouting(std::string_view version, int platform) {
    // Version 1.2.0 on platform 2 ends in "/1.2.0/2/version_routing_info.json". A slash at the end
    // of RouteUrl would be doubled.
    return fmt::format("{0}/{1}/{2}/{3}/version_routing_info.json", Current().RouteUrl, Current().GameCode, version,
                       platform);
}

}
