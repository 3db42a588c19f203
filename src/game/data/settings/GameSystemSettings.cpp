#include "game/data/settings/GameSystemSettings.h"

#include "engine/core/Describe.h"
#include "kit/backend/ServerAddress.h"
#include "kit/common/AssetSingleton.h"

#include <fmt/format.h>

ENGINE_DESCRIBE(AppsFlyerSettings) {
    ENGINE_FIELDS(DevKey, AppId, IsDebug);
}

ENGINE_DESCRIBE(GameSystemSettings, Engine::Asset) {
    ENGINE_FIELDS(PolicyUrl, OpenUrlDelaySec, TermsUrl, PrivacyPolicyUrl, CCPAUrl, GDPRUrl, FAQUrl, AppsFlyerSettings,
                  ReferenceResolution, BannerAdSizePx, StorePageUrl, ApplicationIdentifier);
}

Engine::Ref<GameSystemSettings> GameSystemSettings::Instance() {
    if (!NullableInstance())
        _instance = std::make_shared<GameSystemSettings>();
    return _instance.get();
}

Engine::Ref<GameSystemSettings> GameSystemSettings::NullableInstance() {
    if (!_instance)
        _instance =
            std::static_pointer_cast<GameSystemSettings>(SingletonAssets::LoadBuiltIn(ResourcesPath(), StaticType()));
    return _instance.get();
}

std::string GameSystemSettings::FullPath() {
    return fmt::format("{}{}{}", SettingsPath, SettingsAssetName, SettingsExtension);
}

void GameSystemSettings::OnLoaded() {
    for (std::string* link : {&PolicyUrl, &TermsUrl, &PrivacyPolicyUrl, &CCPAUrl, &GDPRUrl, &FAQUrl, &StorePageUrl})
        *link = Ostrel::ServerAddress::Expand(*link);
}
