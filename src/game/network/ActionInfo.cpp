/*
 * Starts each action log with a snapshot of the player's coins, hearts and in-game items, to which
 * callers then add their own values.
 */
#include "game/network/ActionInfo.h"

#include "game/data/user/ClientInfoManager.h"
#include "game/economy/CurrencyManager.h"

namespace Network {

ActionInfo::ActionInfo() {
    ClientInfoManager& player = ClientInfoManager::Instance();
    const CurrencyManager& currency = CurrencyManager::Instance();
    Add(ActionInfoType::res1, player.CurrencyInfo().Coin());
    Add(ActionInfoType::res2, player.CurrencyInfo().Heart());
    // Seconds left of the period heart, or zero when none is running.
    Add(ActionInfoType::res3, currency.EnablePeriodHeart() ? currency.PeriodHeartRemainTime().TotalSeconds() : 0.0);
    Add(ActionInfoType::res4, player.InventoryInfo().GetCount(ITEMTYPE::INGAMEITEM_1));
    Add(ActionInfoType::res5, player.InventoryInfo().GetCount(ITEMTYPE::INGAMEITEM_2));
    Add(ActionInfoType::res6, player.InventoryInfo().GetCount(ITEMTYPE::INGAMEITEM_3));
}

void ActionInfo::Insert(ActionInfoType key, Engine::Json value) {
    // emplace leaves an existing key alone, so a later Add cannot replace the snapshot.
    _datas.emplace(Engine::EnumName(key), std::move(value));
}

}
