#pragma once

#include "engine/async/Task.h"
#include "engine/core/DateTime.h"
#include "game/data/tables/Enums.h"
#include "kit/ads/ResultCode.h"
#include "kit/common/Singleton.h"

#include <map>

// The game's one way to ads, by placement. Without an ad service every request fails.
class AdvertisementManager final : public Mox::Common::Singleton<AdvertisementManager> {
public:
    enum class InitState { None, Processing, Success, Failed };

    struct AdsPlayInfo {
        // Since the placement was last shown.
        int PlayCount = 0;
        Engine::DateTime PrevPlayTime;
    };

    InitState CurrentInitState() const { return _currentInitState; }
    bool IsInitialized() const { return _currentInitState == InitState::Success; }
    Engine::Task<> InitAsync() {
        _currentInitState = InitState::Failed;
        return {};
    }

    Engine::Task<Mox::ADS::ResultCode> LoadAd(ADS_TYPE /*adsType*/) { co_return Mox::ADS::ResultCode::Failed; }
    Engine::Task<Mox::ADS::ResultCode> ShowAd(ADS_TYPE /*adsType*/, bool /*skipErrorMsg*/) {
        co_return Mox::ADS::ResultCode::Failed;
    }
    void HideAd(ADS_TYPE /*adsType*/) {}

    // Null when the placement has none yet.
    const AdsPlayInfo* GetAdsPlayInfo(ADS_TYPE adsType) const {
        const auto found = _adsPlayState.find(adsType);
        return found == _adsPlayState.end() ? nullptr : &found->second;
    }
    void UpdateInGamePlayCount(ADS_TYPE adsType) { ++_adsPlayState[adsType].PlayCount; }

private:
    friend Singleton;
    AdvertisementManager() = default;

    InitState _currentInitState = InitState::None;
    std::map<ADS_TYPE, AdsPlayInfo> _adsPlayState;
};
