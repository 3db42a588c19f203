#pragma once

#include "game/data/tables/Records.h"

struct StoreSubProductInfo;

// Turns rewards into the entries that the reward popup shows.
namespace ItemHelper {

std::vector<ItemInfo> GetItemInfos(const std::vector<Row<AttendanceRewardDataTableRecord>>& attendanceRewardDatas);
// Without what is no item, such as the no-ads pass.
std::vector<ItemInfo> GetItemInfos(const std::vector<StoreSubProductInfo>& storeSubProductInfos);
// Gains only, the period first.
std::vector<ItemInfo> GetItemInfos(int changedCoin, int changedPeriodHeartSec);

}
