/*
 * Hands the indicator manager two functions during static initialisation, one for the template's
 * key and one for the expire time. Because functions are stored and not their results, settings
 * and tables are read when the functions are called.
 */
#include "game/data/settings/OutgamePrefabPath.h"
#include "game/data/tables/TableDataManager.h"
#include "kit/ui/IndicatorManager.h"

namespace {

Ostrel::AssetKey IndicatorKey() {
    const auto paths = OutgamePrefabPath::Instance();
    return paths ? Ostrel::AssetKey(paths->UIIndicator) : Ostrel::AssetKey();
}

float ExpireTime() {
    const auto& constants = TableDataManager::Instance().ConstantDataTable;
    const float fallback = IndicatorManager::DefaultExpireTime;
    return constants ? constants->GetFloat("IndicatorExpireTime_Default", fallback) : fallback;
}

// The kit knows neither this game's templates nor its tables.
[[maybe_unused]] const IndicatorManager::Settings& installed =
    IndicatorManager::GetSettings() = {IndicatorKey, ExpireTime};

}
