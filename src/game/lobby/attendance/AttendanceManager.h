#pragma once

#include "engine/async/Task.h"
#include "engine/core/OrderedMap.h"
#include "game/data/tables/Records.h"
#include "game/network/ActionType.h"
#include "kit/common/Singleton.h"

// The daily gift and the day's ad steps. The cycle moves on by one day for each collection, however many were missed.
class AttendanceManager final : public Mox::Common::Singleton<AttendanceManager> {
public:
    using Rewards = std::vector<Row<AttendanceRewardDataTableRecord>>;
    using RewardSum = Engine::OrderedMap<ITEMTYPE, int>;
    // True comes when the reward popup has closed.
    using OnComplete = std::function<void(bool)>;

    // Between the reward rows of one day or step.
    static constexpr char Separator = '_';

    // Null unless the text is the number of a row.
    static Row<AttendanceRewardDataTableRecord> FindReward(std::string_view indexText);

    // Every frame of the lobby: makes the gift due when the day has turned.
    void OnUpdate();
    // The device's date is past that of the last collection.
    bool CheckAttendanceReset() const;

    // Does not call back when no gift is due.
    void CollectDailyReward(const OnComplete& onComplete);
    // Does not call back when offline, or for a step that was watched already.
    Engine::Task<> ShowAdsReward(int watchStep, OnComplete onComplete);

    Row<AttendanceDataTableRecord> GetCurrentAttendanceData() const;
    // The rows that "1_2_3" names, each package replaced by its contents.
    Rewards GetAttendanceRewards(std::string_view rawRewardDatas) const;
    Rewards GetAdsReward(int watchStep) const;
    RewardSum GetAttendanceRewardSum(const Rewards& attendanceRewardDatas) const;

private:
    friend Singleton;
    AttendanceManager() = default;

    void SendActionLog(Network::CatetoryType catetory, const RewardSum& rewardSum, int rewardDay, int adsRewardStep);
    void Grant(const Rewards& rewards, OnComplete onComplete);
};
