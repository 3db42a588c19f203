#pragma once

#include "engine/core/Signal.h"
#include "kit/ads/AdTypes.h"

#include <glm/vec2.hpp>

// All that is needed of an ad-mediation SDK. Its events come on the main thread, and a listener may drop the ad that
// it hears from. Dropping an ad destroys it.
namespace Mox::ADS {

struct SdkError {
    int Code = 0;
    std::string Message;
};

class ISdkAd {
public:
    virtual ~ISdkAd() = default;

    virtual void Load() = 0;

    Engine::Signal<> Loaded;
    Engine::Signal<const SdkError&> LoadFailed;
    Engine::Signal<> Displayed;
};

// Showing uses the loaded ad up.
class ISdkFullScreenAd : public ISdkAd {
public:
    virtual bool IsReady() const = 0;
    virtual bool IsPlacementCapped(const std::string& placementName) const = 0;
    virtual void Show(const std::string& placementName) = 0;

    Engine::Signal<const SdkError&> DisplayFailed;
    // Of a rewarded ad only.
    Engine::Signal<> Rewarded;
    Engine::Signal<> Closed;
};

class ISdkBannerAd : public ISdkAd {
public:
    // Always answered with Displayed.
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

struct SdkBannerOptions {
    std::string AdUnitId;
    glm::vec2 Size{0.0f};
    BannerAdPosition Position = BannerAdPosition::Bottom;
    bool DisplayOnLoad = false;
    bool RespectSafeArea = false;
};

// An Engine::Service.
class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;

    virtual void Initialize(const std::string& appKey, const std::string& userId) = 0;
    virtual void SetPaused(bool isPaused) = 0;

    virtual std::shared_ptr<ISdkFullScreenAd> CreateRewardedAd(const std::string& adUnitId) = 0;
    virtual std::shared_ptr<ISdkFullScreenAd> CreateInterstitialAd(const std::string& adUnitId) = 0;
    virtual std::shared_ptr<ISdkBannerAd> CreateBannerAd(const SdkBannerOptions& options) = 0;
    // In density-independent pixels.
    virtual glm::vec2 StandardBannerSize() const = 0;

    Engine::Signal<> InitSucceeded;
    Engine::Signal<const SdkError&> InitFailed;
};

}
