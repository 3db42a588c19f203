/*
 * Implements the rewarded, interstitial and banner formats on top of the SDK's ad objects.
 * Initialize creates the ad if there is none yet and connects the SDK's events, which then answer
 * the callbacks kept by the base class. A full-screen ad loads straight away and its
 * initialisation is answered by that load, while the banner's is answered without one. A
 * full-screen show is answered when the ad closes or fails to display, a banner's when it is
 * displayed.
 */
#include "kit/ads/AdFormats.h"

#include "engine/async/Runtime.h"

namespace Mox::ADS {

namespace {
constexpr char EmptyUnitMessage[] = "Empty Ad Unit Id";
}

void FullScreenAd::Initialize(std::any param, AdsResultCallBack callback) {
    BaseAdFormat::Initialize(std::move(param), {});
    if (_ad)
        return;
    const std::string adUnitId = GetParam<InitData>().AdUnitId;
    if (adUnitId.empty()) {
        Report(callback, ResultCode::NotInitialized, _emptyUnitErrorCode, EmptyUnitMessage);
        return;
    }

    _ad = CreateAd(Engine::Service<IMediationSdk>(), adUnitId);
    // The events are connected and the callback is stored before Load, which may answer at once.
    // The callback waits in the load slot, so the first load decides the initialisation.
    ListenToLoads(*_ad);
    _ad->DisplayFailed.Connect(*this, [this](const SdkError& error) { Report(_showCallback, error); });
    _loadCallback = std::move(callback);
    _isLoading = true;
    _ad->Load();
}

bool FullScreenAd::IsCapped(const std::string& placementName) const {
    return !IsAdReady() || _ad->IsPlacementCapped(placementName);
}

// Asks the SDK about the cap directly, because IsCapped is also true for an ad that is not ready
// and would report every such ad as capped.
void FullScreenAd::ShowInternal(const std::string& placementName) {
    if (IsAdReady())
        _ad->Show(placementName);
    else if (_ad->IsPlacementCapped(placementName))
        Report(_showCallback, ResultCode::PlacementCapped, "", _name + " is capped");
    else
        Report(_showCallback, ResultCode::Failed, "", _name + " is not ready");
}

void RewardedVideoAd::ShowInternal(const std::string& placementName) {
    // Cleared before each show, or a reward from an earlier one would make this one succeed.
    _showAdComplete = false;
    FullScreenAd::ShowInternal(placementName);
}

std::shared_ptr<ISdkFullScreenAd> RewardedVideoAd::CreateAd(IMediationSdk& sdk, const std::string& adUnitId) {
    auto ad = sdk.CreateRewardedAd(adUnitId);
    ad->Rewarded.Connect(*this, [this] { _showAdComplete = true; });
    ad->Closed.Connect(*this, [this] {
        if (_showAdComplete)
            Report(_showCallback, ResultCode::Success);
        else
            Report(_showCallback, ResultCode::Failed, "-1", "_showAdComplete");
    });
    return ad;
}

std::shared_ptr<ISdkFullScreenAd> InterstitialAd::CreateAd(IMediationSdk& sdk, const std::string& adUnitId) {
    auto ad = sdk.CreateInterstitialAd(adUnitId);
    ad->Closed.Connect(*this, [this] { Report(_showCallback, ResultCode::Success); });
    return ad;
}

void BannerAd::Initialize(std::any param, AdsResultCallBack callback) {
    BaseAdFormat::Initialize(std::move(param), {});
    if (_bannerAd)
        return;
    const auto data = GetParam<InitData>();
    if (data.AdUnitId.empty()) {
        Report(callback, ResultCode::NotInitialized, "-1", EmptyUnitMessage);
        return;
    }

    auto& sdk = Engine::Service<IMediationSdk>();
    _bannerSizeInfo = sdk.StandardBannerSize();
    _bannerAd = sdk.CreateBannerAd({.AdUnitId = data.AdUnitId,
                                    .Size = _bannerSizeInfo,
                                    .Position = data.Position,
                                    .DisplayOnLoad = true,
                                    .RespectSafeArea = false});
    ListenToLoads(*_bannerAd);
    // The banner also appears by itself after a load. If no show is waiting then, the slot is
    // empty and nothing is reported.
    _bannerAd->Displayed.Connect(*this, [this] { Report(_showCallback, ResultCode::Success); });
    // Set before the report, so that a callback which asks for a load at once is not turned away.
    _isInitialize = true;
    Report(callback, ResultCode::Success);
}

void BannerAd::HideInternal() {
    if (_bannerAd)
        _bannerAd->Hide();
}

std::unique_ptr<BaseAdFormat> AdFormatFactory::Create(AdFormatType type) {
    switch (type) {
    case AdFormatType::RewardedVideo:
        return std::make_unique<RewardedVideoAd>();
    case AdFormatType::Interstitial:
        return std::make_unique<InterstitialAd>();
    case AdFormatType::Banner:
        return std::make_unique<BannerAd>();
    }
    return nullptr;
}

}
