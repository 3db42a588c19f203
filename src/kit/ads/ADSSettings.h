#pragma once

#include "engine/core/Asset.h"

#include <string>

namespace Mox::ADS {

struct AdMediationSetting {
    ENGINE_RECORD(AdMediationSetting);

    std::string AppKey;
    std::string RewardedVideoAdUnitId;
    std::string BannerAdUnitId;
    std::string InterstitialAdUnitId;
    std::string AdmobAppId;
};

// The ad units of each platform. Only Android's are in use.
class ADSSettings final : public Engine::Asset {
public:
    ENGINE_OBJECT(ADSSettings);

    // Without the built-in resource every id is empty.
    static ADSSettings& Instance();

    const std::string& GetMediationAppKey() const { return MediationAOSSetting.AppKey; }
    const std::string& GetMediationRewardedVideoAdUnitId() const { return MediationAOSSetting.RewardedVideoAdUnitId; }
    const std::string& GetMediationBannerAdUnitId() const { return MediationAOSSetting.BannerAdUnitId; }
    const std::string& GetMediationInterstitialAdUnitId() const { return MediationAOSSetting.InterstitialAdUnitId; }
    const std::string& GetMediationAdmobAppId() const { return MediationAOSSetting.AdmobAppId; }

    AdMediationSetting MediationAOSSetting;
    AdMediationSetting MediationIOSSetting;
    bool EnableAdmob = false;
};

// The SDK's own settings. This is the app key that it is started with.
class MediationSdkSettings final : public Engine::Asset {
public:
    ENGINE_OBJECT(MediationSdkSettings);

    std::string AndroidAppKey;
};

}
