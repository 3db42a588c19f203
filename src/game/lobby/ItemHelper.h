#pragma once

#include "game/data/tables/Records.h"

// Turns rewards into the entries that the reward popup shows.
namespace ItemHelper {

std::vector<ItemInfo> GetItemInfos(const std::vector<Row<AttendanceRewardDataTableRecord>>& attendanceRewardDatas);
// Gains only, the period first.
std::vector<ItemInfo> GetItemInfos(int changedCoin, int changedPeriodHeartSec);

}
