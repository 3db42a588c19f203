/*
 * Declares the tiles of the attendance popup and the icon they are filled with. The daily tile and
 * the ad tile share the icon building of one base class and differ in how they show progress. An
 * ad tile does not start the ad itself but passes the tap to its listener.
 */
#pragma once

#include "game/data/tables/Records.h"
#include "game/ui/UIBaseItemIcon.h"

namespace Engine {
class Button;
class SequenceController;
}

class UIAttendanceRewardIcon final : public UIBaseItemIcon {
public:
    ENGINE_OBJECT(UIAttendanceRewardIcon);

    void SetIcon(const AttendanceRewardDataTableRecord& record);
    // The other overload leaves the icon's size as it is.
    void SetIcon(const AttendanceRewardDataTableRecord& record, glm::vec2 size);
    void EnableFx(bool enable);

    Engine::Ref<Engine::SequenceController> FxEnable;
    Engine::Ref<Engine::SequenceController> FxDisable;
};

// A tile of the attendance popup, with an icon for each reward row. A package stays one icon.
class UIBaseAttendanceReward : public Engine::UiComponent {
public:
    ENGINE_OBJECT(UIBaseAttendanceReward);

    // Given to each icon as it is created, so a later change has no effect until SetRewardIcons
    // runs again.
    glm::vec2 RewardIconSize{0.0f};
    Engine::Ref<Engine::Node> IconRoot;
    Engine::AssetRef RewardIconKey;

protected:
    void SetRewardIcons(const std::vector<std::string>& rewardIndexList);
    void EnableItemIconFx(bool enable);
    // Called at the end of SetRewardIcons. Override it when more than IconRoot has to be laid out
    // again.
    virtual void UpdateRootSize();

private:
    // The icons of the last SetRewardIcons call, and the ones that EnableItemIconFx acts on.
    std::vector<Engine::Ref<UIAttendanceRewardIcon>> _rewardIconList;
};

// One day of the cycle. `rewardDay` is the next day to be collected.
class UIAttendanceDailyReward final : public UIBaseAttendanceReward {
public:
    ENGINE_OBJECT(UIAttendanceDailyReward);

    void Init(int day, int rewardDay, const std::vector<std::string>& rewardIndexList);
    // `day` decides the dimming, but the effect goes by the place kept from Init, so pass the same
    // zero-based place to both.
    void UpdateRewardState(int day, int rewardDay);

    Engine::Ref<Engine::UiRect> Root;
    Engine::Ref<Engine::Node> ReceivedDim;
    Engine::Ref<Engine::SequenceController> FxReceived;
    Engine::Ref<Engine::Label> DayText;

private:
    void UpdateRootSize() override;
    void SetReceivedDim(bool isReceived);
    void PlayReceivedFx(bool isReceived, int rewardDay);

    int _day = 0;
};

// One ad step. `curStep` is the one that can be watched now.
class UIAttendanceAdsReward final : public UIBaseAttendanceReward {
public:
    ENGINE_OBJECT(UIAttendanceAdsReward);

    class IListener {
    public:
        virtual ~IListener() = default;
        // `step` is the tile's zero-based place, as given to Init.
        virtual void OnClickWatchAds(int step) = 0;
    };

    // May be called again on the same tile. With a null listener, taps do nothing.
    void Init(Engine::Ref<IListener> listener, int rewardStep, int curStep,
              const std::vector<std::string>& rewardIndexList);
    // Here too the look goes by the argument and the effect by the step kept from Init, so the two
    // have to match.
    void UpdateRewardState(int rewardStep, int curStep);
    void OnClickWatchAds();

    Engine::Ref<Engine::Node> Root;
    Engine::Ref<Engine::Node> DisabledBg;
    Engine::Ref<Engine::Node> AdsObj;
    Engine::Ref<Engine::Node> LockObj;
    Engine::Ref<Engine::Node> DisableDimObj;
    Engine::Ref<Engine::Node> ReceivedCheckObj;
    Engine::Ref<Engine::SequenceController> FxReceived;
    Engine::Ref<Engine::Button> WatchAdsButton;
    // Used only while the tile's step can be watched; otherwise the scale is 1.
    glm::vec3 ActiveScale{1.12f, 1.07f, 0.0f};

private:
    void SetButtonState(int rewardStep, int curStep);
    void PlayReceivedFx(int curStep);

    Engine::Ref<IListener> _listener;
    int _rewardStep = 0;
};
