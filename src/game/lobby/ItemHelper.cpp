/*
 * Three overloads turn different reward sources into one list of item types and amounts, leaving
 * out entries with nothing to show, so the result can be empty.
 */
#include "game/lobby/ItemHelper.h"

#include "game/economy/StoreProductInfo.h"

namespace ItemHelper {

std::vector<ItemInfo> GetItemInfos(const std::vector<Row<AttendanceRewardDataTableRecord>>& attendanceRewardDatas) {
    std::vector<ItemInfo> infos;
    for (const auto& reward : attendanceRewardDatas) {
        // A row may hold no record, and its fields can only be read when it does.
        if (reward)
            infos.push_back({reward->RewardItemType, reward->Amount});
    }
    return infos;
}

std::vector<ItemInfo> GetItemInfos(const std::vector<StoreSubProductInfo>& storeSubProductInfos) {
    std::vector<ItemInfo> items;
    for (const StoreSubProductInfo& subProduct : storeSubProductInfos) {
        if (subProduct.GetItemType() != ITEMTYPE::NONE)
            items.push_back({subProduct.GetItemType(), subProduct.Amount()});
    }
    return items;
}

std::vector<ItemInfo> GetItemInfos(int changedCoin, int changedPeriodHeartSec) {
    std::vector<ItemInfo> infos;
    // The amount of this entry is in seconds. A change of 500 coins and 1800 seconds gives
    // PERIODHEART 1800, then COIN 500; a loss of 100 coins alone gives an empty list.
    if (changedPeriodHeartSec > 0)
        infos.push_back({ITEMTYPE::PERIODHEART, changedPeriodHeartSec});
    if (changedCoin > 0)
        infos.push_back({ITEMTYPE::COIN, changedCoin});
    return infos;
}

}
