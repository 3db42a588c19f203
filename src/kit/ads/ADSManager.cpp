/*
 * Brings up the mediation SDK and then the requested ad formats, and passes ad requests on to the
 * format of the given type. Initialize runs a coroutine that first waits for the SDK's own answer
 * and then for the rewarded format, while the interstitial and the banner go on by themselves.
 * Completing turns the callbacks into results that can be awaited. A format is stored in its field
 * only after it has initialised, so until then a load or show is answered with NotInitialized.
 */
#include "kit/ads/ADSManager.h"

#include "engine/content/Content.h"
#include "engine/core/Format.h"
#include "kit/ads/ADSSettings.h"
#include "kit/ads/AdFormats.h"

namespace Mox::ADS {

namespace {

// The source is captured by copy, so the callback does not refer to the caller's local. Every code
// but Success becomes false, and the error texts are dropped here.
AdsResultCallBack Completing(const Engine::CompletionSource<bool>& succeeded) {
    return [succeeded](ResultCode code, const auto&, const auto&) { succeeded.Complete(code == ResultCode::Success); };
}

}

void ADSManager::Initialize(const InitData& initData, AdsResultCallBack callback) {
    if (_isInitialized)
        callback(ResultCode::AlreadyInitialized, "", "");
    else
        RunInitialization(initData, std::move(callback)).Forget();
}

// Takes its arguments by value because it can go on after Initialize has returned, when references
// to the caller's data could dangle.
Engine::Task<> ADSManager::RunInitialization(InitData initData, AdsResultCallBack callback) {
    const Engine::CompletionSource<bool> started;
    InitMediationInternal(initData.UserIdx, Completing(started));
    if (!co_await started) {
        callback(ResultCode::NotInitialized, "", "Init Failed");
        co_return;
    }

    _isInitialized = co_await InitializeAdFormats(initData);
    if (_isInitialized)
        callback(ResultCode::Success, "", "");
    else
        callback(ResultCode::NotInitialized, "", "AdFormat Init Failed");
}

void ADSManager::InitMediationInternal(std::int64_t userIdx, AdsResultCallBack callback) {
    auto* sdk = Engine::FindService<IMediationSdk>();
    _mediationAppKey = GetAppKey();
    if (!sdk || _mediationAppKey.empty()) {
        callback(ResultCode::NotInitialized, "", "");
        return;
    }

    // The callback is stored and the events are connected before the SDK starts, so an answer
    // given inside that call is not lost. Disconnecting first keeps a repeated attempt from being
    // handled twice.
    _mediationInitCallback = std::move(callback);
    sdk->InitSucceeded.Disconnect(*this);
    sdk->InitSucceeded.Connect(*this, &ADSManager::Mediation_OnInitSuccess);
    sdk->InitFailed.Disconnect(*this);
    sdk->InitFailed.Connect(*this, &ADSManager::Mediation_OnInitFailed);
    sdk->Initialize(_mediationAppKey, std::to_string(userIdx));
}

// An empty key, which missing settings also give, makes InitMediationInternal answer
// NotInitialized without starting the SDK.
std::string ADSManager::GetAppKey() {
    const auto settings = Engine::Content::Get().LoadBuiltIn<MediationSdkSettings>("MediationSdkSettings");
    return settings ? settings->AndroidAppKey : "";
}

void ADSManager::Mediation_OnInitSuccess() {
    // The slot is emptied first, so a second event finds nothing to answer.
    if (const auto callback = std::exchange(_mediationInitCallback, {}))
        callback(ResultCode::Success, "", "");
}

void ADSManager::Mediation_OnInitFailed(const SdkError& error) {
    if (const auto callback = std::exchange(_mediationInitCallback, {}))
        callback(ResultCode::Failed, std::to_string(error.Code), error.Message);
}

Engine::Task<bool> ADSManager::InitializeAdFormats(InitData initData) {
    // Stays true when no rewarded ad was asked for. A rewarded format that fails makes the result
    // false but does not keep the other two from starting.
    bool ok = true;
    if (initData.InitRewardedVideoAd)
        ok = co_await InitializeRewardedVideo();
    if (initData.InitInterstitialAd)
        InitializeInterstitialAd();
    if (initData.InitBannerAd)
        InitializeBannerAd(initData);
    co_return ok;
}

Engine::Task<bool> ADSManager::InitializeRewardedVideo() {
    const RewardedVideoAd::InitData param{ADSSettings::Instance().GetMediationRewardedVideoAdUnitId()};
    return InitializeAdFormat(&ADSManager::_rewardedVideoAd, param, AdFormatType::RewardedVideo);
}

void ADSManager::InitializeInterstitialAd() {
    const InterstitialAd::InitData param{ADSSettings::Instance().GetMediationInterstitialAdUnitId()};
    InitializeAdFormat(&ADSManager::_interstitialAd, param, AdFormatType::Interstitial).Forget();
}

void ADSManager::InitializeBannerAd(const InitData& initData) {
    const BannerAd::InitData param{ADSSettings::Instance().GetMediationBannerAdUnitId(), initData.BannerPosition};
    InitializeAdFormat(&ADSManager::_bannerAd, param, AdFormatType::Banner).Forget();
}

// The param must hold the InitData of the class that the type creates, and the member pointer
// picks the field to fill. Full-screen formats answer after their first load, the banner without
// one.
Engine::Task<bool> ADSManager::InitializeAdFormat(FormatPtr ADSManager::* field, std::any param, AdFormatType type) {
    // One left by an attempt that failed must not be shown, only to be replaced in the middle of it.
    this->*field = nullptr;

    FormatPtr format = AdFormatFactory::Create(type);
    const Engine::CompletionSource<bool> initialized;
    format->Initialize(std::move(param), Completing(initialized));
    // The manager may be gone after the wait, so IsAlive is checked before a member is touched. On
    // failure the local format is dropped and the field is not filled.
    if (!co_await initialized || !IsAlive())
        co_return false;
    this->*field = std::move(format);
    co_return true;
}

void ADSManager::LoadAd(AdFormatType type, AdsResultCallBack callback) const {
    if (BaseAdFormat* format = GetAdFormat(type))
        format->Load(std::move(callback));
    else
        callback(ResultCode::NotInitialized, "", Engine::Format("LoadAd AdFormatType = {0}", type));
}

void ADSManager::ShowAd(AdFormatType type, const std::string& placementName, AdsResultCallBack callback) const {
    if (BaseAdFormat* format = GetAdFormat(type))
        format->Show(placementName, std::move(callback));
    else
        callback(ResultCode::NotInitialized, "", Engine::Format("ShowAd AdFormatType = {0}", type));
}

void ADSManager::HideAd(AdFormatType type) const {
    if (BaseAdFormat* format = GetAdFormat(type))
        format->Hide();
}

void ADSManager::DestroyAd(AdFormatType type) const {
    if (BaseAdFormat* format = GetAdFormat(type))
        format->Destroy();
}

bool ADSManager::IsInitializedAd(AdFormatType type) const {
    const BaseAdFormat* format = GetAdFormat(type);
    return format && format->IsInitialized();
}

bool ADSManager::IsReadyAd(AdFormatType type) const {
    const BaseAdFormat* format = GetAdFormat(type);
    return format && format->IsAdReady();
}

bool ADSManager::IsLoadingAd(AdFormatType type) const {
    const BaseAdFormat* format = GetAdFormat(type);
    return format && format->IsLoading();
}

// A missing format counts as capped, whereas the queries above answer false for it.
bool ADSManager::IsCappedAd(AdFormatType type, const std::string& placementName) const {
    const BaseAdFormat* format = GetAdFormat(type);
    return !format || format->IsCapped(placementName);
}

// The manager keeps ownership, and a new InitializeAdFormat for the same type resets the field, so
// the pointer should not be held for later.
BaseAdFormat* ADSManager::GetAdFormat(AdFormatType type) const {
    if (type == AdFormatType::Interstitial)
        return _interstitialAd.get();
    return type == AdFormatType::Banner ? _bannerAd.get() : _rewardedVideoAd.get();
}

void ADSManager::OnPause(bool isPaused) {
    if (auto* sdk = Engine::FindService<IMediationSdk>())
        sdk->SetPaused(isPaused);
}

}
