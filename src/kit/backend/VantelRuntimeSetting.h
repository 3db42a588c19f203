#pragma once

#include "engine/core/Asset.h"
#include "engine/core/TypeOf.h"
#include "kit/common/VantelZone.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ostrel {

enum class OS_PLATFORM { NONE = 0, EDITOR = -2, PC = -1, IOS = 1, AOS = 2, AMAZON = 3 };

struct VantelZoneInfo {
    ENGINE_RECORD(VantelZoneInfo);

    VANTEL_ZONE zone = VANTEL_ZONE::NONE;
    std::string RouteUrl;
};

// Where version routing begins, for each zone.
class VantelZoneSelector final : public Engine::Asset {
public:
    ENGINE_OBJECT(VantelZoneSelector);

    // The first row of that zone, or an empty one.
    VantelZoneInfo GetVantelZoneInfo(VANTEL_ZONE zone) const;

    std::vector<VantelZoneInfo> VantelZoneInfos;
};

struct VantelInitInfo {
    std::string GameCode;
    std::string Version;
    std::string BundleVersion;
    Ostrel::VantelZoneInfo VantelZoneInfo;
};

// Who the client is and where it talks to, for the whole run.
struct VantelRuntimeSetting {
    static constexpr const char* JsonSystemKey = "system";
    static constexpr const char* JsonPreSyncKey = "pre_sync";
    static constexpr const char* JsonErrorKey = "error";
    static constexpr const char* JsonModelKey = "model";
    static constexpr const char* JsonPostSyncKey = "post_sync";
    static constexpr const char* JsonContentKey = "content";
    static constexpr const char* JsonDevInfoKey = "dev_info";
    static constexpr float IntervalRequestSync = 30;
    static constexpr std::size_t GZipCompressCheckSize = 3072;
    // Of an answer, also once inflated. The largest that the game is sent, a full ranking board, is some 10 kB.
    static constexpr std::int64_t LargestAnswerSize = std::int64_t{4} << 20;

    static VantelRuntimeSetting& Current();
    static void SetBundleVersion(std::string version);
    static std::string GetVersionRouting(std::string_view version, int platform);

    std::string GameCode;
    std::string RouteUrl;
    // Empty until version routing has named the server.
    std::string ServerUrl;
    OS_PLATFORM Platform = OS_PLATFORM::EDITOR;
    VANTEL_ZONE ServiceZone = VANTEL_ZONE::NONE;
    std::string Version;
    std::string BundleVersion;
    bool UseCreateGuestGUID = true;
    bool UseAutoLogin = true;
    // Start-up waits for the routing file.
    double RoutingTimeoutSeconds = 15;
};

}
