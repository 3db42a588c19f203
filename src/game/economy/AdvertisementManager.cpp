/*
 * Takes an ad request through a chain of coroutines: bring up the SDK, wait for the format, load
 * if no ad is ready, show, note the time, and preload the next one. SDK callbacks are turned into
 * awaitable results, so each step can stop the chain with its own result code. The waits with a
 * time limit share one cancellation source and the touch blocker is one shared member, so a new
 * wait or blocker replaces the one before it. Play counts and times live in memory, for conditions
 * that space ads out.
 */
#include "game/economy/AdvertisementManager.h"

#include "engine/async/Wait.h"
#include "game/data/TimeManager.h"
#include "game/data/tables/TableDataManager.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/lobby/GameOptionManager.h"
#include "game/network/VantelServiceManager.h"
#include "game/ui/UIPopupHelper.h"
#include "kit/ads/ADSManager.h"
#include "kit/ui/IndicatorManager.h"

using Engine::Task;
using Mox::ADS::AdFormatType;
using Mox::ADS::ADSManager;
using Mox::ADS::ResultCode;
using Network::ActionType;
using Network::VantelServiceManager;

namespace {

constexpr float WaitLimitSec = 5;
constexpr float InitBlockSec = 10;

AdFormatType ConvertAdFormatType(AD_FORMAT format) {
    if (format == AD_FORMAT::BANNER)
        return AdFormatType::Banner;
    // A format that is neither banner nor interstitial is treated as rewarded video.
    return format == AD_FORMAT::INTERSTITIAL ? AdFormatType::Interstitial : AdFormatType::RewardedVideo;
}

bool IsFullScreen(AdFormatType format) {
    return format != AdFormatType::Banner;
}

// Null when there is no table; callers take a null row to mean that the placement cannot be
// served.
Row<AdsDataTableRecord> FindPlacement(ADS_TYPE adsType) {
    const auto& table = TableDataManager::Instance().AdsDataTable;
    return table ? table->GetValue(adsType) : nullptr;
}

ADSManager::InitData GetAdsInitData() {
    return {.InitRewardedVideoAd = true,
            .InitBannerAd = true,
            .InitInterstitialAd = true,
            .UserIdx = ClientInfoManager::Instance().UserInfo().UserIdx(),
            .BannerPosition = Mox::ADS::BannerAdPosition::Bottom};
}

// The lambda keeps its own copy of the source, and completing that copy wakes the coroutine that
// awaits the caller's. Only the code is passed on; the other two callback arguments are dropped.
Mox::ADS::AdsResultCallBack Completing(const Engine::CompletionSource<ResultCode>& result) {
    return [result](ResultCode code, const auto&, const auto&) { result.Complete(code); };
}

void SendAdsLog(ADS_TYPE adsType, ActionType action) {
    if (adsType != ADS_TYPE::DEFAULT_BANNER)
        VantelServiceManager::Instance()->SendActionLog(Network::CatetoryType::ADS, action);
}

// A capped placement has its own text; for other failures the number of the code goes into the
// message.
void ShowErrorToast(ResultCode code) {
    if (code == ResultCode::PlacementCapped)
        UIPopupHelper::ShowToastMessage("error_ads_capped");
    else
        UIPopupHelper::ShowToastMessage("error_ads_other", UIToastMessage::IconType::None, 0, 1,
                                        {static_cast<int>(code)});
}

}

// Ends on failure as well as on success, so callers must look at the state afterwards. When
// already initialised, nothing is started and the wait is met at once.
Task<> AdvertisementManager::InitAsync() {
    InitInternal();
    co_await Engine::WaitUntil([this] { return _currentInitState != InitState::Processing; });
}

void AdvertisementManager::InitInternal() {
    if (IsInitialized())
        return;
    // Set before Initialize is called, so that a callback arriving during the call is not
    // overwritten with Processing.
    _currentInitState = InitState::Processing;
    _adsPlayState.clear();
    ADSManager::Instance()->Initialize(GetAdsInitData(), [this](ResultCode code, const auto&, const auto&) {
        _currentInitState = code == ResultCode::Success ? InitState::Success : InitState::Failed;
    });
}

// Offline answers false without waiting. Otherwise the SDK and then the format may each take up to
// WaitLimitSec, so the worst case is 5 + 5 = 10 seconds.
Task<bool> AdvertisementManager::IsInitializedInternal(AdFormatType format, bool useDisabler) {
    if (!VantelServiceManager::IsOnline())
        co_return false;
    if (!ADSManager::Instance()->IsInitialized() && !co_await WaitingInitialize(useDisabler))
        co_return false;
    co_return ADSManager::Instance()->IsInitializedAd(format) || co_await WaitingInitializeAd(format, useDisabler);
}

Task<bool> AdvertisementManager::WaitingInitialize(bool useDisabler) {
    return WaitFor([] { return ADSManager::Instance()->IsInitialized(); }, useDisabler);
}

Task<bool> AdvertisementManager::WaitingInitializeAd(AdFormatType format, bool useDisabler) {
    return WaitFor([format] { return ADSManager::Instance()->IsInitializedAd(format); }, useDisabler);
}

// Ends the wait before it, which then answers as if its time had run out.
Task<bool> AdvertisementManager::WaitFor(std::function<bool()> condition, bool useDisabler) {
    // Must come before the token is taken below, or this wait would hold the token of the source
    // being cancelled.
    CancelTask();
    if (useDisabler)
        AddDisabler(WaitLimitSec);
    co_await Engine::WaitUntil(
        [condition, token = _cancellationTokenSource.Token()] { return token.IsCancelled() || condition(); },
        WaitLimitSec);
    if (useDisabler)
        RemoveDisabler();
    // Asks once more instead of trusting how the wait ended: a timeout or a cancel gives false,
    // unless the condition has come true by then.
    co_return condition();
}

Task<ResultCode> AdvertisementManager::LoadAd(ADS_TYPE adsType) {
    const auto placement = FindPlacement(adsType);
    if (!placement)
        co_return ResultCode::Failed;
    const AdFormatType format = ConvertAdFormatType(placement->AdFormat);
    co_return co_await LoadAd(format, IsFullScreen(format));
}

// The time limits apply to initialisation only; the load itself is awaited until the SDK answers.
Task<ResultCode> AdvertisementManager::LoadAd(AdFormatType format, bool useDisabler) {
    if (!co_await IsInitializedInternal(format, useDisabler))
        co_return ResultCode::NotInitialized;
    const Engine::CompletionSource<ResultCode> loaded;
    ADSManager::Instance()->LoadAd(format, Completing(loaded));
    co_return co_await loaded;
}

Task<ResultCode> AdvertisementManager::ForceLoadAd(AdFormatType format) {
    if (IsFullScreen(format))
        AddDisabler(WaitLimitSec);

    ResultCode result = ResultCode::Success;
    // A load that is already running, such as a preload, is waited for instead of starting a
    // second one. That wait passes false because the blocker added above already covers it.
    if (!ADSManager::Instance()->IsLoadingAd(format))
        result = co_await LoadAd(format, IsFullScreen(format));
    else if (!co_await WaitFor([format] { return !ADSManager::Instance()->IsLoadingAd(format); }, false))
        result = ResultCode::Failed;

    RemoveDisabler();
    co_return result;
}

Task<ResultCode> AdvertisementManager::ShowAd(ADS_TYPE adsType, bool skipErrorMsg) {
    const bool isBanner = adsType == ADS_TYPE::DEFAULT_BANNER;
    if (!IsInitialized()) {
        if (!isBanner)
            AddDisabler(InitBlockSec);
        // Another caller may be initialising already. Once that has ended, InitAsync does nothing
        // if it succeeded and tries again if it failed.
        co_await Engine::WaitUntil([this] { return _currentInitState != InitState::Processing; });
        co_await InitAsync();
        RemoveDisabler();
    }

    SendAdsLog(adsType, ActionType::START);
    const auto placement = FindPlacement(adsType);
    if (!placement) {
        SendAdsLog(adsType, ActionType::FAIL);
        co_return ResultCode::Failed;
    }

    const AdFormatType format = ConvertAdFormatType(placement->AdFormat);
    const ResultCode result = co_await ShowAd(adsType, format, placement->PlacementName);
    if (result == ResultCode::Success) {
        SendAdsLog(adsType, ActionType::END);
        if (!isBanner)
            VantelServiceManager::Instance()->SendAdPlacement(Engine::EnumText(adsType));
    } else if (!skipErrorMsg) {
        ShowErrorToast(result);
        SendAdsLog(adsType, ActionType::FAIL);
    }
    // Runs after a failed show too, so the next request has a chance of finding an ad ready.
    PreloadNextAds(format);
    co_return result;
}

// The name is taken by value because the coroutine suspends before using it, and a reference might
// not live that long.
Task<ResultCode> AdvertisementManager::ShowAd(ADS_TYPE adsType, AdFormatType format, std::string placementName) {
    if (!co_await IsInitializedInternal(format, IsFullScreen(format)))
        co_return ResultCode::NotInitialized;
    if (!ADSManager::Instance()->IsReadyAd(format)) {
        if (const ResultCode loaded = co_await ForceLoadAd(format); loaded != ResultCode::Success)
            co_return loaded;
    }

    if (IsFullScreen(format)) {
        // A count lets overlapping shows be told apart: a full-screen ad makes it 1, a banner
        // finishing meanwhile still sees 1 and leaves the sound off, and the end of the
        // full-screen ad brings it to 0.
        ++_fullScreenShows;
        GameOptionManager::Instance().EnableSound(false);
    }
    const Engine::CompletionSource<ResultCode> shown;
    ADSManager::Instance()->ShowAd(format, placementName, Completing(shown));
    const ResultCode result = co_await shown;
    if (IsFullScreen(format))
        --_fullScreenShows;
    // A banner that appears behind a full-screen ad leaves the game muted.
    if (_fullScreenShows == 0 && GameOptionManager::Instance().Sound())
        GameOptionManager::Instance().EnableSound(true);

    // A failed show keeps the old count and time, so it does not restart the cool-down.
    if (result == ResultCode::Success)
        SaveAdsPlayTime(adsType);
    co_return result;
}

// Nobody waits for this load, so its result is dropped and touches stay enabled. Banners are not
// preloaded.
void AdvertisementManager::PreloadNextAds(AdFormatType format) {
    if (IsFullScreen(format))
        LoadAd(format, false).Forget();
}

void AdvertisementManager::HideAd(ADS_TYPE adsType) {
    if (const auto placement = FindPlacement(adsType))
        ADSManager::Instance()->HideAd(ConvertAdFormatType(placement->AdFormat));
}

// Points into the map, so it must not be kept across an initialisation, which clears the entries.
const AdvertisementManager::AdsPlayInfo* AdvertisementManager::GetAdsPlayInfo(ADS_TYPE adsType) const {
    const auto found = _adsPlayState.find(adsType);
    return found == _adsPlayState.end() ? nullptr : &found->second;
}

// Starts both measures afresh: no plays since the ad, and a cool-down counted from now.
void AdvertisementManager::SaveAdsPlayTime(ADS_TYPE adsType) {
    _adsPlayState[adsType] = {0, TimeManager::Instance().GetCurrentLocalTime()};
}

// Removes the previous blocker first, since only one handle is kept and the older one could no
// longer be removed through it.
void AdvertisementManager::AddDisabler(float expireTime) {
    RemoveDisabler();
    _touchDisabler = IndicatorManager::Add(IndicatorOption::Default, expireTime, "AddDisabler");
}

// Empties the member as it removes the blocker, so a repeated call does nothing.
void AdvertisementManager::RemoveDisabler() {
    if (_touchDisabler)
        IndicatorManager::Remove(std::exchange(_touchDisabler, nullptr));
}

// Puts a fresh source in place before cancelling the old one, so the next wait gets a live token.
void AdvertisementManager::CancelTask() {
    std::exchange(_cancellationTokenSource, {}).Cancel();
}
