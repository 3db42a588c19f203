/*
 * Keeps the item counts in one saved map. Changes by type or by reward set are turned into item
 * ids and end in the Apply that takes an id, which edits, logs and saves. An id of 0 marks a type
 * that is no in-game item.
 */
#include "game/data/user/UserInventoryInfo.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array InGameItems{ITEMTYPE::INGAMEITEM_1, ITEMTYPE::INGAMEITEM_2, ITEMTYPE::INGAMEITEM_3};
// Type 201 is the item table's row 20001.
constexpr int TypeToItemId = 19800;

}

int UserInventoryInfo::GetItemId(ITEMTYPE itemType) {
    return std::ranges::count(InGameItems, itemType) > 0 ? static_cast<int>(itemType) + TypeToItemId : 0;
}

// Searches with find, so that asking for an unknown item adds no entry.
int UserInventoryInfo::GetCount(int itemId) const {
    const auto found = InventoryContainer().find(itemId);
    return found == InventoryContainer().end() ? 0 : found->second;
}

void UserInventoryInfo::Apply(int itemId, int changedCount) {
    // The reference leads into the stored map, so assigning to it changes the map in memory.
    int& count = _inventoryInfo.Edit()[itemId];
    const int before = count;
    // A double holds the sum of two ints exactly, so the addition itself cannot overflow.
    count = Engine::TruncateToInt(static_cast<double>(count) + changedCount);
    // The monkey's ledger reads this line: keep its wording.
    if (count != before)
        Engine::Log::Info("[Inventory] Item {} {} to {}", itemId, before, count);
    _inventoryInfo.Save();
}

void UserInventoryInfo::Apply(ITEMTYPE itemType, int changedCount) {
    if (const int itemId = GetItemId(itemType))
        Apply(itemId, changedCount);
}

void UserInventoryInfo::Apply(const Engine::OrderedMap<ITEMTYPE, int>& rewardSum) {
    // Walks the fixed list, not the rewards, so coins or hearts in the same map are passed over.
    for (const ITEMTYPE itemType : InGameItems) {
        if (rewardSum.contains(itemType))
            Apply(itemType, rewardSum.at(itemType));
    }
}

void UserInventoryInfo::SetDefaultInfo() {
    // Apply adds to what is there: without this, a player with 2 left would get 5, not 3.
    Clear();
    for (const ITEMTYPE itemType : InGameItems)
        Apply(itemType, DefaultItemCount);
}

void UserInventoryInfo::Clear() {
    _inventoryInfo.Clear();
}
