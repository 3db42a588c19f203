#pragma once

#include "game/data/tables/Records.h"
#include "kit/tables/KeyValueTable.h"

namespace Brimlet::Data {

class HapticDataTable final : public Ostrel::KeyValueTable<std::string, HapticDataTableRecord> {
public:
    ENGINE_OBJECT(HapticDataTable);
    HapticDataTable() : KeyValueTable(&HapticDataTableRecord::Key) {}
};

class WordDataTable final : public Ostrel::KeyValueTable<int, WordDataTableRecord> {
public:
    ENGINE_OBJECT(WordDataTable);
    WordDataTable() : KeyValueTable(&WordDataTableRecord::Id) {}

    std::vector<std::string> GetWordList() const;
};

class ItemDataTable final : public Ostrel::KeyValueTable<int, ItemDataTableRecord> {
public:
    ENGINE_OBJECT(ItemDataTable);
    ItemDataTable() : KeyValueTable(&ItemDataTableRecord::Id) {}

    // NONE selects every row.
    std::vector<Row> GetItemDataList(ITEMTYPE itemType) const;
    Row GetItemData(ITEMTYPE itemType) const;
};

class AttendanceDataTable final : public Ostrel::KeyValueTable<int, AttendanceDataTableRecord> {
public:
    ENGINE_OBJECT(AttendanceDataTable);
    AttendanceDataTable() : KeyValueTable(&AttendanceDataTableRecord::Index) {}
};

class AttendancePackageRewardDataTable final
    : public Ostrel::KeyValueTable<int, AttendancePackageRewardDataTableRecord> {
public:
    ENGINE_OBJECT(AttendancePackageRewardDataTable);
    AttendancePackageRewardDataTable() : KeyValueTable(&AttendancePackageRewardDataTableRecord::Index) {}
};

class AttendanceRewardDataTable final : public Ostrel::KeyValueTable<int, AttendanceRewardDataTableRecord> {
public:
    ENGINE_OBJECT(AttendanceRewardDataTable);
    AttendanceRewardDataTable() : KeyValueTable(&AttendanceRewardDataTableRecord::Index) {}
};

class StageDataTable final : public Ostrel::KeyValueTable<int, StageDataTableRecord> {
public:
    ENGINE_OBJECT(StageDataTable);
    StageDataTable() : KeyValueTable(&StageDataTableRecord::Index) {}

    int GetLastNormalStageIndex() const;
    bool IsAllClearNormalStage(int stageIndex) const { return GetLastNormalStageIndex() < stageIndex; }

private:
    mutable int _lastStageIndex = 0;
};

class WaveDataTable final : public Ostrel::KeyValueTable<int, WaveDataTableRecord> {
public:
    ENGINE_OBJECT(WaveDataTable);
    WaveDataTable() : KeyValueTable(&WaveDataTableRecord::Index) {}
};

class EnemyDataTable final : public Ostrel::KeyValueTable<int, EnemyDataTableRecord> {
public:
    ENGINE_OBJECT(EnemyDataTable);
    EnemyDataTable() : KeyValueTable(&EnemyDataTableRecord::Index) {}
};

class AdsDataTable final : public Ostrel::KeyValueTable<ADS_TYPE, AdsDataTableRecord> {
public:
    ENGINE_OBJECT(AdsDataTable);
    AdsDataTable() : KeyValueTable(&AdsDataTableRecord::Id) {}
};

class RateUsDataTable final : public Ostrel::KeyValueTable<int, RateUsDataTableRecord> {
public:
    ENGINE_OBJECT(RateUsDataTable);
    RateUsDataTable() : KeyValueTable(&RateUsDataTableRecord::Index) {}

    Row GetData(CONDITIONCHECKER_TYPE conditionType, int value) const;
};

class StageRewardDataTable final : public Ostrel::KeyValueTable<int, StageRewardDataTableRecord> {
public:
    ENGINE_OBJECT(StageRewardDataTable);
    StageRewardDataTable() : KeyValueTable(&StageRewardDataTableRecord::Index) {}
};

class StageRewardDefineDataTable final
    : public Ostrel::KeyValueTable<STAGE_REWARD_TYPE, StageRewardDefineDataTableRecord> {
public:
    ENGINE_OBJECT(StageRewardDefineDataTable);
    StageRewardDefineDataTable() : KeyValueTable(&StageRewardDefineDataTableRecord::RewardType) {}
};

class RankScoreDataTable final : public Ostrel::KeyValueTable<RANK_SCORE_TYPE, RankScoreDataTableRecord> {
public:
    ENGINE_OBJECT(RankScoreDataTable);
    RankScoreDataTable() : KeyValueTable(&RankScoreDataTableRecord::RewardType) {}
};

class EventTriggerDataTable final : public Ostrel::KeyValueTable<int, EventTriggerDataTableRecord> {
public:
    ENGINE_OBJECT(EventTriggerDataTable);
    EventTriggerDataTable() : KeyValueTable(&EventTriggerDataTableRecord::Index) {}

    std::vector<Row> GetEventTriggerList(EVENT_TRIGGER_TYPE eventTriggerType) const;
};

class TutorialDataTable final : public Ostrel::KeyValueTable<int, TutorialDataTableRecord> {
public:
    ENGINE_OBJECT(TutorialDataTable);
    TutorialDataTable() : KeyValueTable(&TutorialDataTableRecord::Index) {}
};

class LocalPushDataTable final : public Ostrel::KeyValueTable<LOCALPUSH_TYPE, LocalPushDataTableRecord> {
public:
    ENGINE_OBJECT(LocalPushDataTable);
    LocalPushDataTable() : KeyValueTable(&LocalPushDataTableRecord::pushID) {}
};

class StoreProductDataTable final : public Ostrel::KeyValueTable<std::string, StoreProductDataTableRecord> {
public:
    ENGINE_OBJECT(StoreProductDataTable);
    StoreProductDataTable() : KeyValueTable(&StoreProductDataTableRecord::Index) {}

    // In any letter case; "0" for a product that has no row.
    std::string GetTableId(std::string_view productId) const;
};

}
