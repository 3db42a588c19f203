/*
 * Fills the popup's day and ad tiles, then collects a due gift one frame after opening. The tiles
 * are first drawn from the state before the collection, and its callback repaints them with the
 * new day, so that the change can be shown with an effect. A tap on an ad tile comes in through
 * the listener interface, goes on to AttendanceManager and returns to OnCompleteWatchAds. The
 * callbacks hold a Ref to the popup and test it, since the popup may be gone by then.
 */
#include "game/lobby/attendance/UIAttendancePopup.h"

#include "engine/animation/Tween.h"
#include "engine/async/Wait.h"
#include "engine/core/Describe.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Slider.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/lobby/attendance/AttendanceManager.h"
#include "game/network/VantelServiceManager.h"
#include "game/ui/UIPopupHelper.h"

using Network::ActionType;

namespace {

const UserAttendanceInfo& Attendance() {
    return ClientInfoManager::Instance().AttendanceInfo();
}

// Visits each tile that the table has rewards for, with its place and its reward rows.
template <class Tile>
void ForEachTile(const std::vector<Engine::Ref<Tile>>& tiles, const std::vector<std::string>& entries, auto visit) {
    // The shorter list sets the limit: 7 tiles with 5 entries visit places 0 to 4. Tiles that are
    // passed over are left untouched.
    for (std::size_t index = 0; index < std::min(tiles.size(), entries.size()); ++index) {
        if (tiles[index] && !entries[index].empty())
            visit(*tiles[index], static_cast<int>(index),
                  Engine::Utf8::Split(entries[index], AttendanceManager::Separator));
    }
}

}

ENGINE_DESCRIBE(UIAttendancePopup, UIBasePopup) {
    ENGINE_FIELDS(DailyRewardRoot, AdsRewardGauge, AdsRewardGaugeIncreaseDuration, DailyRewardList, AdsRewardList);
}

void UIAttendancePopup::OnEnter() {
    UIBasePopup::OnEnter();
    Init();
    // Has to follow Init, which sets the _reserveOpen flag that SendFunnelLog depends on.
    SendFunnelLog(ActionType::FUNNEL_12);
}

void UIAttendancePopup::Remove() {
    SendFunnelLog(ActionType::FUNNEL_13);
    UIBasePopup::Remove();
}

void UIAttendancePopup::Init() {
    // Read before the early return below, so the funnel logs still work when there is no table
    // row.
    _reserveOpen = GetParam<OpenData>(Mox::UI::OpenDataKey).ReserveOpen;
    _attendanceData = AttendanceManager::Instance().GetCurrentAttendanceData();
    if (!_attendanceData)
        return;
    const int rewardDay = Attendance().AttendanceRewardDay();
    const int curStep = Attendance().AttendanceAdsRewardStep();
    ForEachTile(DailyRewardList, _attendanceData->DailyReward,
                [&](auto& tile, int day, const auto& rewards) { tile.Init(day, rewardDay, rewards); });
    ForEachTile(AdsRewardList, _attendanceData->AdsReward,
                [&](auto& tile, int step, const auto& rewards) { tile.Init(this, step, curStep, rewards); });
    AdsRewardGauge->SetValue(GaugeValue(curStep));
    CollectNextFrame().Forget();
}

Engine::Task<> UIAttendancePopup::CollectNextFrame() {
    // Taken before the wait, because the popup may be destroyed during it. Afterwards self has to
    // be tested before any member is used.
    const Engine::Ref self(this);
    co_await Engine::NextFrame();
    // The lobby was left: the gift stays due.
    if (!self || !IsOpened())
        co_return;
    // The tiles are repainted whether or not the collection succeeded. When no gift is due the
    // callback does not come, and the tiles stay as Init drew them.
    AttendanceManager::Instance().CollectDailyReward([self](bool /*collected*/) {
        if (self && self->IsOpened())
            self->OnCompleteDailyReward();
    });
}

void UIAttendancePopup::OnCompleteDailyReward() {
    // The manager has already moved the day on, so this is the next day to collect, not the one
    // just received.
    const int rewardDay = Attendance().AttendanceRewardDay();
    const auto showDays = [self = Engine::Ref(this), rewardDay] {
        if (self)
            self->UpdateRewardState(rewardDay);
    };
    // The repaint is handed over as a callback, so the tiles do not change until this call runs
    // it.
    UIPopupHelper::OpenRateUsPopup(CONDITIONCHECKER_TYPE::GETATTENDANCEREWARDDAY, rewardDay, showDays).Forget();
}

void UIAttendancePopup::UpdateRewardState(int rewardDay) {
    for (int day = 0; const auto& tile : DailyRewardList)
        tile->UpdateRewardState(day++, rewardDay);
}

void UIAttendancePopup::OnClickWatchAds(int step) {
    // Only the first ad step counts for the funnel.
    if (step == 0)
        SendFunnelLog(ActionType::FUNNEL_14);
    // After a failed ad nothing is repainted, and the tile can still be tapped.
    const auto onComplete = [self = Engine::Ref(this)](bool rewarded) {
        if (rewarded && self)
            self->OnCompleteWatchAds();
    };
    AttendanceManager::Instance().ShowAdsReward(step, onComplete).Forget();
}

void UIAttendancePopup::OnCompleteWatchAds() {
    const int curStep = Attendance().AttendanceAdsRewardStep();
    for (int step = 0; const auto& tile : AdsRewardList)
        tile->UpdateRewardState(step++, curStep);
    Engine::Tween::To(*AdsRewardGauge, "Value", GaugeValue(curStep), AdsRewardGaugeIncreaseDuration)
        .Eased(Engine::Ease::OutSine);
}

// The gauge runs from the first tile to the last, so it is full one step before the end.
float UIAttendancePopup::GaugeValue(int step) const {
    // With 5 steps the divisor is 4: step 2 gives 0.5, step 4 gives 1, and step 5, when all are
    // watched, is capped at 1. The max avoids a division by zero when there is one step or none.
    const int stepCount = _attendanceData ? static_cast<int>(_attendanceData->AdsReward.size()) : 0;
    return std::min(static_cast<float>(step) / static_cast<float>(std::max(stepCount - 1, 1)), 1.0f);
}

void UIAttendancePopup::SendFunnelLog(ActionType step) const {
    // Stays silent unless the popup was opened with ReserveOpen set.
    if (_reserveOpen)
        Network::VantelServiceManager::Instance()->SendFunnelLog(step);
}
