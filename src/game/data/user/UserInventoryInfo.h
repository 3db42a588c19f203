#pragma once

#include "engine/core/OrderedMap.h"
#include "game/data/tables/Enums.h"
#include "game/data/user/BaseUserLocalInfo.h"
#include "game/data/user/StoredJson.h"

// The in-game items that the player owns, by item id. Nothing stops a count from going below zero.
class UserInventoryInfo final : public BaseUserLocalInfo {
public:
    static constexpr int DefaultItemCount = 3;

    const Engine::OrderedMap<int, int>& InventoryContainer() const { return _inventoryInfo.Value(); }
    int GetCount(int itemId) const;
    int GetCount(ITEMTYPE itemType) const { return GetCount(GetItemId(itemType)); }

    void Apply(int itemId, int changedCount);
    // These two ignore what is no in-game item.
    void Apply(ITEMTYPE itemType, int changedCount);
    void Apply(const Engine::OrderedMap<ITEMTYPE, int>& rewardSum);

    void SetDefaultInfo() override;
    void SetConstantData() override {}
    void Clear() override;

private:
    static int GetItemId(ITEMTYPE itemType);

    StoredJson<Engine::OrderedMap<int, int>> _inventoryInfo{"UserInventoryInfo_inventoryInfo"};
};
