/*
 * Turns table rows and the player's current state into scheduled local notifications. Both reserve
 * functions find their row, work out a local time and hand it to Schedule, which files the
 * notification under the row's pushID. Cancelling uses that same id, so the two sides must keep
 * deriving it in the same way.
 */
#include "game/economy/GameNotificationHelper.h"

#include "engine/platform/Platform.h"
#include "game/data/TimeManager.h"
#include "game/data/localization/LocalizeManager.h"
#include "game/data/tables/TableDataManager.h"
#include "game/data/user/ClientInfoManager.h"

namespace GameNotificationHelper {

namespace {

constexpr int DefaultAttendanceHour = 9;

Engine::Notifications& Notifications() {
    return Engine::Service<Engine::Platform>().GetNotifications();
}

// Null when the table is not there as well as when it has no such row, so callers need one check
// only.
auto FindRow(LOCALPUSH_TYPE type) {
    auto& table = TableDataManager::Instance().LocalPushDataTable;
    return table ? table->GetValue(type) : nullptr;
}

// Replaces the pending one of that row.
void Schedule(const LocalPushDataTableRecord& row, Engine::DateTime localTime, bool repeats) {
    Notifications().Schedule({.Id = static_cast<int>(row.pushID),
                              .Text = LocalizeManager::Instance().GetString(row.TextLocalKey),
                              .LocalTime = localTime,
                              .ShowInForeground = true,
                              .Repeats = repeats});
}

}

void ReserveAttendanceNotification() {
    const auto row = FindRow(LOCALPUSH_TYPE::ATTENDANCE_NEXT_DAY);
    if (!row)
        return;
    const int hour = TableDataManager::Instance().ConstantDataTable->GetInt(ConstantKey::Attendance_Reset_AddHours,
                                                                            DefaultAttendanceHour);
    // Date() drops the time of day, so the hour counts from midnight: at 15:20 on Monday with hour
    // 9, the result is Tuesday 09:00.
    const Engine::DateTime today = TimeManager::Instance().GetCurrentLocalTime().Date();
    Schedule(*row, today.AddDays(1).AddHours(hour), row->IsRepeat);
}

void ReserveMaxHeartNotification() {
    const UserCurrencyInfo& wallet = ClientInfoManager::Instance().CurrencyInfo();
    const auto row = FindRow(LOCALPUSH_TYPE::HEART_MAX);
    // A recharge time of Max stands for no recharge under way, and there would be no real moment
    // to count from.
    if (!row || wallet.IsFullHeart() || wallet.NextHeartRechargeTime() == Engine::DateTime::Max())
        return;
    // The next heart has its own time, so only those after it take a full interval. With 2 of 5
    // hearts, the next at 12:10 and 600 seconds each, afterTheNext is 2 and the notification falls
    // at 12:30.
    const double afterTheNext = wallet.MaxHeart() - wallet.Heart() - 1;
    Schedule(*row, wallet.NextHeartRechargeTime().AddSeconds(afterTheNext * wallet.HeartRechargeSec()), false);
}

void CancelMaxHeartNotification() {
    const auto row = FindRow(LOCALPUSH_TYPE::HEART_MAX);
    if (row && ClientInfoManager::Instance().CurrencyInfo().IsFullHeart())
        Notifications().Cancel(static_cast<int>(row->pushID));
}

}
