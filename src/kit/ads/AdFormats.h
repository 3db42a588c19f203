#pragma once

#include "kit/ads/BaseAdFormat.h"

namespace Mox::ADS {

// Initialised by its first load, and never if that one fails.
class FullScreenAd : public BaseAdFormat {
public:
    struct InitData {
        std::string AdUnitId;
    };

    void Initialize(std::any param, AdsResultCallBack callback) override;
    bool IsInitialized() const override { return _ad && _isInitialize; }
    bool IsAdReady() const override { return IsInitialized() && _ad->IsReady(); }
    bool IsCapped(const std::string& placementName) const override;

protected:
    FullScreenAd(std::string name, std::string emptyUnitErrorCode)
        : _name(std::move(name)), _emptyUnitErrorCode(std::move(emptyUnitErrorCode)) {}

    void ShowInternal(const std::string& placementName) override;
    // Also listens for the end of a show.
    virtual std::shared_ptr<ISdkFullScreenAd> CreateAd(IMediationSdk& sdk, const std::string& adUnitId) = 0;

private:
    void LoadInternal() override { _ad->Load(); }
    void DestroyInternal() override { _ad = nullptr; }

    std::string _name;
    std::string _emptyUnitErrorCode;
    std::shared_ptr<ISdkFullScreenAd> _ad;
};

// A show succeeds only if the reward came before the ad was closed.
class RewardedVideoAd final : public FullScreenAd {
public:
    RewardedVideoAd() : FullScreenAd("RewardedVideoAd", "-1") {}

private:
    void ShowInternal(const std::string& placementName) override;
    std::shared_ptr<ISdkFullScreenAd> CreateAd(IMediationSdk& sdk, const std::string& adUnitId) override;

    bool _showAdComplete = false;
};

class InterstitialAd final : public FullScreenAd {
public:
    InterstitialAd() : FullScreenAd("InterstitialAd", "") {}

private:
    std::shared_ptr<ISdkFullScreenAd> CreateAd(IMediationSdk& sdk, const std::string& adUnitId) override;
};

// Initialised without a load. It appears as soon as it has loaded.
class BannerAd final : public BaseAdFormat {
public:
    struct InitData {
        std::string AdUnitId;
        BannerAdPosition Position = BannerAdPosition::Bottom;
    };

    void Initialize(std::any param, AdsResultCallBack callback) override;
    bool IsInitialized() const override { return _bannerAd && _isInitialize; }
    bool IsAdReady() const override { return IsInitialized(); }
    bool IsCapped(const std::string& /*placementName*/) const override { return false; }

private:
    void LoadInternal() override { _bannerAd->Load(); }
    void ShowInternal(const std::string& /*placementName*/) override { _bannerAd->Show(); }
    void HideInternal() override;
    void DestroyInternal() override { _bannerAd = nullptr; }

    glm::vec2 _bannerSizeInfo{0.0f};
    std::shared_ptr<ISdkBannerAd> _bannerAd;
};

namespace AdFormatFactory {
// Null for a value that names no format.
std::unique_ptr<BaseAdFormat> Create(AdFormatType type);
}

}
