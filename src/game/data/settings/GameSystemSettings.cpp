/*
 * Loads the settings from the built-in resource on first use and keeps one shared object until the
 * singletons start over. NullableInstance reports a missing resource as null, while Instance then
 * puts an object of defaults in its place.
 */
#include "game/data/settings/GameSystemSettings.h"

#include "engine/core/Describe.h"
#include "kit/backend/ServerAddress.h"
#include "kit/common/AssetSingleton.h"
#include "kit/common/Singleton.h"

#include <fmt/format.h>

ENGINE_DESCRIBE(AppsFlyerSettings) {
    ENGINE_FIELDS(DevKey, AppId, IsDebug);
}

ENGINE_DESCRIBE(GameSystemSettings, Engine::Asset) {
    ENGINE_FIELDS(PolicyUrl, OpenUrlDelaySec, TermsUrl, PrivacyPolicyUrl, CCPAUrl, GDPRUrl, FAQUrl, AppsFlyerSettings,
                  ReferenceResolution, BannerAdSizePx, StorePageUrl, ApplicationIdentifier);
}

Engine::Ref<GameSystemSettings> GameSystemSettings::Instance() {
    // Once the defaults are stored, NullableInstance returns them too and no longer tries to load.
    if (!NullableInstance()) {
        _instance = std::make_shared<GameSystemSettings>();
        Mox::Common::Singletons::AtStartOver(&Forget);
    }
    return _instance.get();
}

Engine::Ref<GameSystemSettings> GameSystemSettings::NullableInstance() {
    if (!_instance) {
        _instance =
            std::static_pointer_cast<GameSystemSettings>(SingletonAssets::LoadBuiltIn(ResourcesPath(), StaticType()));
        // Forget is registered only when an object was stored, once for each object.
        if (_instance)
            Mox::Common::Singletons::AtStartOver(&Forget);
    }
    return _instance.get();
}

// The links were expanded with the address of the run that loaded them.
void GameSystemSettings::Forget() {
    _instance = nullptr;
}

// Gives "Resources/GameSystemSettings.asset".
std::string GameSystemSettings::FullPath() {
    return fmt::format("{}{}{}", SettingsPath, SettingsAssetName, SettingsExtension);
}

void GameSystemSettings::OnLoaded() {
    // The links are replaced in place, so later readers get the expanded form. A new link field
    // has to be added to this list to be expanded.
    for (std::string* link : {&PolicyUrl, &TermsUrl, &PrivacyPolicyUrl, &CCPAUrl, &GDPRUrl, &FAQUrl, &StorePageUrl})
        *link = Ostrel::ServerAddress::Expand(*link);
}
