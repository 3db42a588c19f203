/*
 * Ties each back-end request to its path and fields, and sends it. A Request method first stores
 * its arguments, if it has any, in the object's own members, then hands over the object itself, so
 * whatever is to be sent must be in the described fields by then.
 */
#include "game/network/GameRequests.h"

#include "engine/core/Describe.h"

ENGINE_DESCRIBE(Network::SaveItemData) {
    ENGINE_FIELDS(ItemId, Count);
}

ENGINE_DESCRIBE(Network::SaveData) {
    ENGINE_FIELDS(CurrentStage, Coin, ItemDatas);
}

ENGINE_DESCRIBE(Network::RankList, Ostrel::DefaultApiRequest) {
    // This request describes no fields of its own.
    type.Mark(Ostrel::GameApiAttribute("rank/get_rank_list"));
}

ENGINE_DESCRIBE(Network::RankUpdateUser, Ostrel::DefaultApiRequest) {
    type.Mark(Ostrel::GameApiAttribute("rank/add_rank"));
    ENGINE_FIELDS(rank_point, nickname, use_item1, use_item2, use_item3);
}

ENGINE_DESCRIBE(Network::AdPlacement, Ostrel::DefaultApiRequest) {
    type.Mark(Ostrel::GameApiAttribute("shop/ad"));
    ENGINE_FIELDS(ad_placement_key);
}

ENGINE_DESCRIBE(Network::SaveClientDB, Ostrel::DefaultApiRequest) {
    type.Mark(Ostrel::GameApiAttribute("game/save_client_db"));
    // data nests two more records, SaveData and its SaveItemData entries, and so each of them has
    // a description above.
    ENGINE_FIELDS(data);
}

namespace Network {

Ostrel::Answer<RankList> RankList::Request() {
    return Ostrel::VantelApiRequestExtensions::Request(this);
}

Ostrel::Answer<RankUpdateUser> RankUpdateUser::Request() {
    return Ostrel::VantelApiRequestExtensions::Request(this);
}

Ostrel::Answer<AdPlacement> AdPlacement::Request(std::string adPlacementKey) {
    ad_placement_key = std::move(adPlacementKey);
    return Ostrel::VantelApiRequestExtensions::Request(this);
}

Ostrel::Answer<SaveClientDB> SaveClientDB::Request(SaveData saveData) {
    data = std::move(saveData);
    return Ostrel::VantelApiRequestExtensions::Request(this);
}

}
