#pragma once

#include "game/lobby/UILobbyPopup.h"
#include "game/lobby/attendance/UIAttendanceRewards.h"
#include "game/network/ActionType.h"

namespace Engine {
class Slider;
}

// The cycle of daily gifts and the day's ad steps. It collects a gift that is due as it opens.
class UIAttendancePopup final : public UILobbyPopup, public UIAttendanceAdsReward::IListener {
public:
    ENGINE_OBJECT(UIAttendancePopup);

    struct OpenData {
        // By the lobby's event queue, not by the player.
        bool ReserveOpen = false;
    };

    void OnEnter() override;
    void Remove() override;
    void OnClickWatchAds(int step) override;

    Engine::Ref<Engine::UiRect> DailyRewardRoot;
    Engine::Ref<Engine::Slider> AdsRewardGauge;
    float AdsRewardGaugeIncreaseDuration = 0.3f;
    std::vector<Engine::Ref<UIAttendanceDailyReward>> DailyRewardList;
    std::vector<Engine::Ref<UIAttendanceAdsReward>> AdsRewardList;

private:
    void Init();
    Engine::Task<> CollectNextFrame();
    void OnCompleteDailyReward();
    void UpdateRewardState(int rewardDay);
    void OnCompleteWatchAds();
    float GaugeValue(int step) const;
    void SendFunnelLog(Network::ActionType step) const;

    Row<AttendanceDataTableRecord> _attendanceData;
    bool _reserveOpen = false;
};
