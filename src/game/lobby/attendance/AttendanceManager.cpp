/*
 * Decides when the daily gift is due, collects it, and pays out for watched ads. The state is kept
 * in the user's attendance record from ClientInfoManager: OnUpdate raises AttendanceReset there,
 * and CollectDailyReward acts only while that flag is up and lowers it again. Both payouts turn a
 * table string into reward rows, add them up by item type and log the sum. They end in Grant,
 * which applies the sum at once and reports success from the popup's callback.
 */
#include "game/lobby/attendance/AttendanceManager.h"

#include "engine/core/Utf8.h"
#include "game/data/TimeManager.h"
#include "game/data/tables/TableDataManager.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/economy/AdvertisementManager.h"
#include "game/economy/CurrencyManager.h"
#include "game/network/VantelServiceManager.h"
#include "game/ui/UIPopupHelper.h"
#include "kit/common/ArgParser.h"
#include "kit/common/CollectionExtension.h"
#include "kit/common/DebugLog.h"

using CollectionExtension::GetCount;
using CollectionExtension::IsValidIndex;
using Network::ActionInfoType;
using Network::ActionType;
using Network::CatetoryType;
using Network::VantelServiceManager;

namespace {

// An item type without an entry here is still granted, but it is left out of the reward log.
constexpr std::pair<ITEMTYPE, ActionInfoType> AcquiredKeys[] = {
    {ITEMTYPE::COIN, ActionInfoType::acquired_res1},         {ITEMTYPE::HEART, ActionInfoType::acquired_res2},
    {ITEMTYPE::PERIODHEART, ActionInfoType::acquired_res3},  {ITEMTYPE::INGAMEITEM_1, ActionInfoType::acquired_res4},
    {ITEMTYPE::INGAMEITEM_2, ActionInfoType::acquired_res5}, {ITEMTYPE::INGAMEITEM_3, ActionInfoType::acquired_res6},
};

UserAttendanceInfo& Attendance() {
    return ClientInfoManager::Instance().AttendanceInfo();
}

// Gives null both for text that is not a number and for a number the table has no row for, so
// callers need a single test.
template <class Table>
auto FindRow(const Table& table, std::string_view indexText) {
    int index = 0;
    return ArgParser::TryToInt(indexText, index) ? table->GetValue(index) : nullptr;
}

void SendLog(CatetoryType catetory, ActionType action, const Network::ActionInfo& info) {
    if (const auto network = VantelServiceManager::Instance())
        network->SendActionLog(catetory, action, info);
}

}

void AttendanceManager::OnUpdate() {
    // The instance is tested first because Attendance() goes through it. While the flag is up the
    // dates are not compared again, so the block below runs once for each time the flag is raised
    // here.
    if (!ClientInfoManager::IsValidInstance() || Attendance().AttendanceReset || !CheckAttendanceReset())
        return;
    Attendance().AttendanceReset = true;
    // The ad steps start over when the day turns, not when the gift is collected.
    Attendance().SetAttendanceAdsRewardStep(0);
}

bool AttendanceManager::CheckAttendanceReset() const {
    // Compares calendar dates, not elapsed time: after a collection at 23:50 the next gift is due
    // at 00:00, ten minutes later.
    return TimeManager::Instance().GetCurrentLocalTime().Date() > Attendance().AttendanceReceivedTime().Date();
}

void AttendanceManager::CollectDailyReward(const OnComplete& onComplete) {
    UserAttendanceInfo& attendance = Attendance();
    if (!attendance.AttendanceReset)
        return;
    const auto data = GetCurrentAttendanceData();
    if (!data || data->DailyReward.empty())
        return onComplete(false);
    // A stored day outside the list, such as 9 when the table row has 7 entries, falls back to the
    // first day.
    const int day =
        IsValidIndex(data->DailyReward, attendance.AttendanceRewardDay()) ? attendance.AttendanceRewardDay() : 0;
    const Rewards rewards = GetAttendanceRewards(data->DailyReward[static_cast<std::size_t>(day)]);
    // Nothing has been changed up to here, so when no row can be found the gift stays due.
    if (rewards.empty())
        return onComplete(false);

    // The record moves on before Grant, because the popup that reads the new day is only told
    // afterwards. With 7 entries, day 2 becomes 3 and day 6 wraps to 0.
    attendance.SetAttendanceRewardDay((day + 1) % GetCount(data->DailyReward));
    attendance.SetAttendanceReceivedTime(TimeManager::Instance().GetCurrentLocalTime());
    attendance.AttendanceReset = false;
    // Logs the zero-based day that was collected, not the one just stored.
    SendActionLog(CatetoryType::ATTENDANCE, GetAttendanceRewardSum(rewards), day, 0);
    Grant(rewards, onComplete);
}

Engine::Task<> AttendanceManager::ShowAdsReward(int watchStep, OnComplete onComplete) {
    if (!VantelServiceManager::IsOnline()) {
        UIPopupHelper::ShowOfflineMessage();
        co_return;
    }
    // Steps count from zero, and the stored step is the next one to watch: with 2 stored, steps 0
    // and 1 return here without a callback.
    if (watchStep < Attendance().AttendanceAdsRewardStep())
        co_return;

    Network::ActionInfo info;
    // The log counts steps from one, so step 0 is sent as 1. The same info serves the start entry
    // and the fail or end entry that follows it.
    info.Add(ActionInfoType::type, watchStep + 1);
    SendLog(CatetoryType::ATTENDANCE_ADS, ActionType::START, info);
    const auto result = co_await AdvertisementManager::Instance().ShowAd(ADS_TYPE::ATTENDANCE_MOREREWARDS, false);
    if (result != Mox::ADS::ResultCode::Success) {
        SendLog(CatetoryType::ATTENDANCE_ADS, ActionType::FAIL, info);
        // A failed ad leaves the stored step alone, so the same step can be tried again.
        onComplete(false);
        co_return;
    }
    SendLog(CatetoryType::ATTENDANCE_ADS, ActionType::END, info);
    DebugLog::Log("[AttendanceManager] WatchAdsAsync Success");

    UserAttendanceInfo& attendance = Attendance();
    // Stored before Grant, since the popup reads the new step from the record when onComplete
    // reaches it. The rewards below still go by watchStep, the step that was watched.
    attendance.SetAttendanceAdsRewardStep(attendance.AttendanceAdsRewardStep() + 1);
    const Rewards rewards = GetAdsReward(watchStep);
    // The stored day is the next one to collect, so one is taken off to log the day before it: 3
    // is logged as 2. The max keeps a stored 0 at 0 instead of -1.
    SendActionLog(CatetoryType::ATTENDANCE_ADS, GetAttendanceRewardSum(rewards),
                  std::max(attendance.AttendanceRewardDay(), 1) - 1, watchStep + 1);
    Grant(rewards, std::move(onComplete));
}

// Null when the table has no row for the user's attendance index, which callers must test for.
Row<AttendanceDataTableRecord> AttendanceManager::GetCurrentAttendanceData() const {
    return TableDataManager::Instance().AttendanceDataTable->GetValue(Attendance().AttendanceIndex());
}

Row<AttendanceRewardDataTableRecord> AttendanceManager::FindReward(std::string_view indexText) {
    return FindRow(TableDataManager::Instance().AttendanceRewardDataTable, indexText);
}

// Keeps the order of the text. If "3_7" names a plain row 3 and a package row 7, the result is row
// 3 followed by the package's rows, without row 7 itself. Numbers with no row are skipped.
AttendanceManager::Rewards AttendanceManager::GetAttendanceRewards(std::string_view rawRewardDatas) const {
    const TableDataManager& tables = TableDataManager::Instance();
    Rewards rewards;
    for (const std::string& indexText : Engine::Utf8::Split(rawRewardDatas, Separator)) {
        const auto reward = FindReward(indexText);
        if (!reward)
            continue;
        if (reward->RewardItemType != ITEMTYPE::PACKAGE) {
            rewards.push_back(reward);
        } else if (const auto package = FindRow(tables.AttendancePackageRewardDataTable, reward->SubData)) {
            // Packages are opened one level deep: a package row listed inside a package is added
            // as it is.
            for (const int index : package->RewardDatas)
                rewards.push_back(tables.AttendanceRewardDataTable->GetValue(index));
        }
    }
    // The numbers in a package are looked up without a test, so those with no row are dropped
    // here.
    std::erase(rewards, nullptr);
    return rewards;
}

AttendanceManager::Rewards AttendanceManager::GetAdsReward(int watchStep) const {
    const auto data = GetCurrentAttendanceData();
    // A step beyond the table's list yields no rewards.
    if (!data || !IsValidIndex(data->AdsReward, watchStep))
        return {};
    return GetAttendanceRewards(data->AdsReward[static_cast<std::size_t>(watchStep)]);
}

// Rows of the same type are merged: two coin rows of 100 and 50 give one entry of 150.
AttendanceManager::RewardSum AttendanceManager::GetAttendanceRewardSum(const Rewards& attendanceRewardDatas) const {
    RewardSum sum;
    for (const auto& reward : attendanceRewardDatas) {
        if (reward)
            sum[reward->RewardItemType] += reward->Amount;
    }
    return sum;
}

// Comes before the grant, so that its balances are those before the reward.
void AttendanceManager::SendActionLog(CatetoryType catetory, const RewardSum& rewardSum, int rewardDay,
                                      int adsRewardStep) {
    Network::ActionInfo info;
    for (const auto& [itemType, key] : AcquiredKeys) {
        if (const auto found = rewardSum.find(itemType); found != rewardSum.end())
            info.Add(key, found->second);
    }
    info.Add(ActionInfoType::day, rewardDay);
    // For the daily gift the ad step is ignored, so the 0 passed by CollectDailyReward is not
    // sent.
    if (catetory == CatetoryType::ATTENDANCE_ADS)
        info.Add(ActionInfoType::type, adsRewardStep);
    SendLog(catetory, ActionType::REWARD, info);
}

// The sum is applied before the popup opens, so the popup only shows what has already been given.
// The currency observers are told from the popup's callback, just before onComplete(true).
void AttendanceManager::Grant(const Rewards& rewards, OnComplete onComplete) {
    const RewardSum sum = GetAttendanceRewardSum(rewards);
    CurrencyManager::Instance().Apply(sum, false);
    ClientInfoManager::Instance().InventoryInfo().Apply(sum);
    UIPopupHelper::OpenRewardCollect(rewards, [onComplete = std::move(onComplete)] {
        CurrencyManager::Instance().AnnounceToObservers();
        onComplete(true);
    });
}
