/*
 * Builds the icons of the attendance tiles from reward row numbers and sets each tile's look by
 * comparing its place with the current day or step. Init creates the icons and remembers the
 * place. UpdateRewardState repaints later and plays the received effect on the tile that was just
 * passed. The base class builds the icons and leaves the layout rebuild to a virtual method, as
 * the daily tile rebuilds from a different node.
 */
#include "game/lobby/attendance/UIAttendanceRewards.h"

#include "engine/animation/SequenceController.h"
#include "engine/core/Describe.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/data/localization/LocalizeManager.h"
#include "game/lobby/attendance/AttendanceManager.h"
#include "kit/assets/AssetService.h"
#include "kit/common/EngineExtension.h"

using EngineExtension::SetActive;

ENGINE_DESCRIBE(UIAttendanceRewardIcon, UIBaseItemIcon) {
    ENGINE_FIELDS(FxEnable, FxDisable);
}

ENGINE_DESCRIBE(UIBaseAttendanceReward, Engine::UiComponent) {
    ENGINE_FIELDS(RewardIconSize, IconRoot, RewardIconKey);
}

ENGINE_DESCRIBE(UIAttendanceDailyReward, UIBaseAttendanceReward) {
    ENGINE_FIELDS(Root, ReceivedDim, FxReceived, DayText);
}

ENGINE_DESCRIBE(UIAttendanceAdsReward, UIBaseAttendanceReward) {
    ENGINE_FIELDS(Root, DisabledBg, AdsObj, LockObj, DisableDimObj, ReceivedCheckObj, FxReceived, WatchAdsButton,
                  ActiveScale);
}

void UIAttendanceRewardIcon::SetIcon(const AttendanceRewardDataTableRecord& record) {
    UIBaseItemIcon::SetIcon(record.RewardItemType, record.Amount, true);
}

void UIAttendanceRewardIcon::SetIcon(const AttendanceRewardDataTableRecord& record, glm::vec2 size) {
    SetIcon(record);
    SetSize(size);
}

// The opposite animation is rewound before the wanted one plays, so the icon does not keep the
// look of its earlier state.
void UIAttendanceRewardIcon::EnableFx(bool enable) {
    (enable ? FxDisable : FxEnable)->Rewind();
    (enable ? FxEnable : FxDisable)->Play();
}

void UIBaseAttendanceReward::SetRewardIcons(const std::vector<std::string>& rewardIndexList) {
    // The old icons go first, so that Init can run again on the same tile without doubling them.
    EngineExtension::DestoryChild(IconRoot);
    _rewardIconList.clear();
    for (const std::string& indexText : rewardIndexList) {
        const auto reward = AttendanceManager::FindReward(indexText);
        // A number without a row gets no icon, and the rest still get theirs.
        if (!reward)
            continue;
        if (const auto icon =
                Ostrel::AssetService::Instantiate<UIAttendanceRewardIcon>(RewardIconKey, IconRoot.Get())) {
            icon->SetIcon(*reward, RewardIconSize);
            // Only icons that were really created are stored, which is why EnableItemIconFx can
            // use them without a test.
            _rewardIconList.push_back(icon);
        }
    }
    // Comes last, because the layout has to be measured with the new icons in place.
    UpdateRootSize();
}

void UIBaseAttendanceReward::EnableItemIconFx(bool enable) {
    for (const auto& icon : _rewardIconList)
        icon->EnableFx(enable);
}

void UIBaseAttendanceReward::UpdateRootSize() {
    EngineExtension::ForceRebuildLayoutImmediate(IconRoot);
}

void UIAttendanceDailyReward::Init(int day, int rewardDay, const std::vector<std::string>& rewardIndexList) {
    SetRewardIcons(rewardIndexList);
    _day = day;
    // Days count from zero inside and from one on screen: day 0 is shown as 1.
    DayText->SetText(LocalizeManager::Instance().GetString("attendance_day", day + 1));
    // With rewardDay 3, days 0, 1 and 2 are dimmed as received.
    SetReceivedDim(day < rewardDay);
}

void UIAttendanceDailyReward::UpdateRewardState(int day, int rewardDay) {
    SetReceivedDim(day < rewardDay);
    PlayReceivedFx(day < rewardDay, rewardDay);
}

void UIAttendanceDailyReward::UpdateRootSize() {
    // Rebuilds from the tile's Root, not just from IconRoot as the base does.
    EngineExtension::ForceRebuildLayoutImmediate(Root);
}

void UIAttendanceDailyReward::SetReceivedDim(bool isReceived) {
    SetActive(ReceivedDim, isReceived);
}

void UIAttendanceDailyReward::PlayReceivedFx(bool isReceived, int rewardDay) {
    // Only the latest day gets the effect: with rewardDay 3 it plays on day 2, although days 0 and
    // 1 count as received too.
    if (isReceived && rewardDay == _day + 1)
        FxReceived->Play();
}

void UIAttendanceAdsReward::Init(Engine::Ref<IListener> listener, int rewardStep, int curStep,
                                 const std::vector<std::string>& rewardIndexList) {
    // Has to come before SetButtonState, which starts the effects of the icons made here.
    SetRewardIcons(rewardIndexList);
    _listener = listener;
    _rewardStep = rewardStep;
    // Drops the connection of an earlier Init, as otherwise one tap would be reported twice.
    WatchAdsButton->Clicked.Disconnect(*this);
    WatchAdsButton->Clicked.Connect(*this, &UIAttendanceAdsReward::OnClickWatchAds);
    SetButtonState(rewardStep, curStep);
}

void UIAttendanceAdsReward::UpdateRewardState(int rewardStep, int curStep) {
    // The look is settled first, and the effect then plays over the finished state.
    SetButtonState(rewardStep, curStep);
    PlayReceivedFx(curStep);
}

void UIAttendanceAdsReward::OnClickWatchAds() {
    if (_listener)
        _listener->OnClickWatchAds(_rewardStep);
}

// A tile is in one of three states. With curStep 1, step 0 is received and shows the check, step 1
// can be watched and is scaled up, and step 2 is locked. AdsObj is on for the first two, and the
// dimming for the first and the last.
void UIAttendanceAdsReward::SetButtonState(int rewardStep, int curStep) {
    const bool canWatchAds = rewardStep == curStep;
    const bool locked = curStep < rewardStep;
    WatchAdsButton->Interactable = canWatchAds;
    Root->SetScale(canWatchAds ? ActiveScale : glm::vec3(1.0f));
    SetActive(DisabledBg, !canWatchAds);
    SetActive(DisableDimObj, !canWatchAds);
    SetActive(ReceivedCheckObj, rewardStep < curStep);
    SetActive(LockObj, locked);
    SetActive(AdsObj, !locked);
    EnableItemIconFx(canWatchAds);
}

void UIAttendanceAdsReward::PlayReceivedFx(int curStep) {
    // Only the step just watched goes on: when curStep becomes 2, that is step 1.
    if (curStep != _rewardStep + 1)
        return;
    FxReceived->Play();
    EnableItemIconFx(false);
}
