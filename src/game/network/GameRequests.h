/*
 * Declares the save data and the requests to the back end. A request object carries its own
 * fields, and its Request method returns an answer typed by that same request.
 */
#pragma once

#include "kit/backend/ApiRequest.h"

namespace Network {

struct SaveItemData {
    ENGINE_RECORD(SaveItemData);

    int ItemId = 0;
    int Count = 0;
};

struct SaveData {
    ENGINE_RECORD(SaveData);
    static SaveData Create() { return {}; }

    int CurrentStage = 0;
    int Coin = 0;
    std::vector<SaveItemData> ItemDatas;
};

struct RankList : Ostrel::VantelApiRequest {
    ENGINE_OBJECT(RankList);
    Ostrel::Answer<RankList> Request();
};

/* Request takes no arguments: set the fields first, as SendUnsentRank does. */
struct RankUpdateUser : Ostrel::VantelApiRequest {
    ENGINE_OBJECT(RankUpdateUser);
    Ostrel::Answer<RankUpdateUser> Request();

    int rank_point = 0;
    std::string nickname;
    int use_item1 = 0;
    int use_item2 = 0;
    int use_item3 = 0;
};

struct AdPlacement : Ostrel::VantelApiRequest {
    ENGINE_OBJECT(AdPlacement);
    Ostrel::Answer<AdPlacement> Request(std::string adPlacementKey);

    std::string ad_placement_key;
};

/* Request overwrites data with its argument, so setting it beforehand has no effect. */
struct SaveClientDB : Ostrel::VantelApiRequest {
    ENGINE_OBJECT(SaveClientDB);
    Ostrel::Answer<SaveClientDB> Request(SaveData saveData);

    SaveData data;
};

}
