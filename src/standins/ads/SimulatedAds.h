#pragma once

#include "engine/async/Task.h"
#include "kit/ads/MediationSdk.h"

namespace Standins {

// How a full-screen ad ends. All but Manual need no player, and take half a second.
enum class AdEnding { Manual, Watch, Close, Fail, Capped };

// An ad SDK whose ads are its own, and say so. Starting it and loading fail without a network.
class SimulatedAds final : public Engine::Object, public Mox::ADS::IMediationSdk {
public:
    void Initialize(const std::string& appKey, const std::string& userId) override;
    // No frames run during a pause, so its countdowns stand still by themselves.
    void SetPaused(bool /*isPaused*/) override {}

    std::shared_ptr<Mox::ADS::ISdkFullScreenAd> CreateRewardedAd(const std::string& adUnitId) override;
    std::shared_ptr<Mox::ADS::ISdkFullScreenAd> CreateInterstitialAd(const std::string& adUnitId) override;
    std::shared_ptr<Mox::ADS::ISdkBannerAd> CreateBannerAd(const Mox::ADS::SdkBannerOptions& options) override;
    glm::vec2 StandardBannerSize() const override { return {320, 50}; }

    AdEnding Ending = AdEnding::Manual;

private:
    Engine::Task<> AnswerInitialization();
};

// Provides it as itself and as the mediation SDK.
SimulatedAds& InstallSimulatedAds();

}
