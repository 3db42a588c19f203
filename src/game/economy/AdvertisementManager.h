#pragma once

#include "engine/async/Task.h"
#include "engine/core/DateTime.h"
#include "game/data/tables/Enums.h"
#include "kit/ads/AdTypes.h"
#include "kit/common/Singleton.h"

#include <map>

class TouchDisabler;

// The game's one way to ads, by placement. Failures are results, and a reward is due only on Success.
class AdvertisementManager final : public Mox::Common::Singleton<AdvertisementManager> {
public:
    using ResultCode = Mox::ADS::ResultCode;

    enum class InitState { None, Processing, Success, Failed };

    struct AdsPlayInfo {
        // Since the placement was last shown.
        int PlayCount = 0;
        // When that was, on the device's local clock; the earliest date until then.
        Engine::DateTime PrevPlayTime;
    };

    InitState CurrentInitState() const { return _currentInitState; }
    bool IsInitialized() const { return _currentInitState == InitState::Success; }
    // Wait until the state is no longer Processing before calling it.
    Engine::Task<> InitAsync();

    Engine::Task<ResultCode> LoadAd(ADS_TYPE adsType);
    // Initialises if need be, blocks touches while it waits, and mutes the game during a full-screen ad.
    Engine::Task<ResultCode> ShowAd(ADS_TYPE adsType, bool skipErrorMsg);
    void HideAd(ADS_TYPE adsType);

    // Null when the placement has none. They are not saved, and every attempt to initialise forgets them.
    const AdsPlayInfo* GetAdsPlayInfo(ADS_TYPE adsType) const;
    void UpdateInGamePlayCount(ADS_TYPE adsType) { ++_adsPlayState[adsType].PlayCount; }

private:
    using AdFormatType = Mox::ADS::AdFormatType;

    friend Singleton;
    AdvertisementManager() = default;

    void InitInternal();
    Engine::Task<bool> IsInitializedInternal(AdFormatType format, bool useDisabler);
    Engine::Task<bool> WaitingInitialize(bool useDisabler);
    Engine::Task<bool> WaitingInitializeAd(AdFormatType format, bool useDisabler);
    Engine::Task<bool> WaitFor(std::function<bool()> condition, bool useDisabler);

    Engine::Task<ResultCode> LoadAd(AdFormatType format, bool useDisabler);
    Engine::Task<ResultCode> ForceLoadAd(AdFormatType format);
    Engine::Task<ResultCode> ShowAd(ADS_TYPE adsType, AdFormatType format, std::string placementName);
    void PreloadNextAds(AdFormatType format);
    void SaveAdsPlayTime(ADS_TYPE adsType);

    void AddDisabler(float expireTime);
    void RemoveDisabler();
    void CancelTask();

    // Of the one wait with a time limit.
    Engine::CancellationSource _cancellationTokenSource;
    InitState _currentInitState = InitState::None;
    std::shared_ptr<TouchDisabler> _touchDisabler;
    std::map<ADS_TYPE, AdsPlayInfo> _adsPlayState;
    int _fullScreenShows = 0;
};
