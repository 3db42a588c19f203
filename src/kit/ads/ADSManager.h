#pragma once

#include "engine/async/Task.h"
#include "kit/ads/BaseAdFormat.h"
#include "kit/common/SingletonMono.h"

namespace Mox::ADS {

// Starts the mediation SDK and keeps one ad of each format. Every failure is an answer; it sets no time limits.
class ADSManager final : public Common::SingletonMono<ADSManager> {
public:
    struct InitData {
        bool InitRewardedVideoAd = false;
        bool InitBannerAd = false;
        bool InitInterstitialAd = false;
        std::int64_t UserIdx = 0;
        BannerAdPosition BannerPosition = BannerAdPosition::Bottom;
    };

    bool IsInitialized() const { return _isInitialized; }
    static bool IsSupported() { return true; }
    // Succeeds with the rewarded format. The other two finish later, and stay missing for good if they fail.
    void Initialize(const InitData& initData, AdsResultCallBack callback);

    void LoadAd(AdFormatType type, AdsResultCallBack callback) const;
    void ShowAd(AdFormatType type, const std::string& placementName, AdsResultCallBack callback) const;
    void HideAd(AdFormatType type) const;
    void DestroyAd(AdFormatType type) const;

    bool IsInitializedAd(AdFormatType type) const;
    bool IsReadyAd(AdFormatType type) const;
    bool IsLoadingAd(AdFormatType type) const;
    bool IsCappedAd(AdFormatType type, const std::string& placementName) const;
    // Null until that format has been initialised.
    BaseAdFormat* GetAdFormat(AdFormatType type) const;

private:
    using FormatPtr = std::unique_ptr<BaseAdFormat>;

    void OnPause(bool isPaused) override;

    Engine::Task<> RunInitialization(InitData initData, AdsResultCallBack callback);
    void InitMediationInternal(std::int64_t userIdx, AdsResultCallBack callback);
    static std::string GetAppKey();
    void Mediation_OnInitSuccess();
    void Mediation_OnInitFailed(const SdkError& error);

    Engine::Task<bool> InitializeAdFormats(InitData initData);
    Engine::Task<bool> InitializeRewardedVideo();
    void InitializeInterstitialAd();
    void InitializeBannerAd(const InitData& initData);
    Engine::Task<bool> InitializeAdFormat(FormatPtr ADSManager::* field, std::any param, AdFormatType type);

    bool _isInitialized = false;
    std::string _mediationAppKey;
    AdsResultCallBack _mediationInitCallback;
    FormatPtr _rewardedVideoAd;
    FormatPtr _interstitialAd;
    FormatPtr _bannerAd;
};

}
