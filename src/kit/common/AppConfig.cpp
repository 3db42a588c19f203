/*
 * Describes the build's settings as an asset and names the fields that belong to it.
 */
#include "kit/common/AppConfig.h"

#include "engine/core/Describe.h"

ENGINE_DESCRIBE(AppConfig, Engine::Asset) {
    type.Mark(AssetPathAttribute{"AppConfig", true, "content/settings/AppConfig.json"});
    ENGINE_FIELDS(gameCode, buildType, buildTarget, zoneType, appVersion, revision, buildNumber);
}
