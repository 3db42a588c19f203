#pragma once

#include "engine/platform/Language.h"
#include "kit/common/AssetSingleton.h"

#include <vector>

struct LocalizeInfo {
    ENGINE_RECORD(LocalizeInfo);

    Engine::Language SystemLanguage = Engine::Language::English;
    std::string CultureInfoName;
};

// The languages that the game speaks. English must be one of them, because it is the fall-back.
class LocalizeSettings final : public SettingsSingleton<LocalizeSettings> {
public:
    ENGINE_OBJECT(LocalizeSettings);

    const LocalizeInfo* GetLocalizeInfo(Engine::Language language) const;
    bool IsSupported(Engine::Language language) const { return GetLocalizeInfo(language) != nullptr; }

    std::vector<LocalizeInfo> LocalizeInfos;
};
