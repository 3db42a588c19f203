/*
 * Describes the supported languages to the engine and finds the entry of one of them.
 */
#include "game/data/localization/LocalizeSettings.h"

#include "engine/core/Describe.h"

#include <algorithm>

ENGINE_DESCRIBE(LocalizeInfo) {
    ENGINE_FIELDS(SystemLanguage, CultureInfoName);
}

ENGINE_DESCRIBE(LocalizeSettings, Engine::Asset) {
    ENGINE_FIELDS(LocalizeInfos);
}

// The first entry of a language wins. The pointer leads into LocalizeInfos and ends with any
// change to that list.
const LocalizeInfo* LocalizeSettings::GetLocalizeInfo(Engine::Language language) const {
    const auto found = std::ranges::find(LocalizeInfos, language, &LocalizeInfo::SystemLanguage);
    return found == LocalizeInfos.end() ? nullptr : &*found;
}
