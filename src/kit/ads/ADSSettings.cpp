/*
 * Describes the fields of the ad settings assets and hands out one shared ADSSettings: the first
 * call loads the built-in asset, or makes a default one, and provides it as the service that later
 * calls find.
 */
#include "kit/ads/ADSSettings.h"

#include "engine/content/Content.h"
#include "engine/core/Describe.h"

ENGINE_DESCRIBE(Mox::ADS::AdMediationSetting) {
    ENGINE_FIELDS(AppKey, RewardedVideoAdUnitId, BannerAdUnitId, InterstitialAdUnitId, AdmobAppId);
}

ENGINE_DESCRIBE(Mox::ADS::ADSSettings, Engine::Asset) {
    ENGINE_FIELDS(MediationAOSSetting, MediationIOSSetting, EnableAdmob);
}

ENGINE_DESCRIBE(Mox::ADS::MediationSdkSettings, Engine::Asset) {
    ENGINE_FIELDS(AndroidAppKey);
}

namespace Mox::ADS {

ADSSettings& ADSSettings::Instance() {
    if (auto* cached = Engine::FindService<ADSSettings>())
        return *cached;
    const auto loaded = Engine::Content::Get().LoadBuiltIn<ADSSettings>("ADSSettings");
    return Engine::Provide(loaded ? loaded : std::make_shared<ADSSettings>());
}

}
