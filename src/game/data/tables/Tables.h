/*
 * Declares one table class for each record type, apart from the constants, which have their own
 * header. Each derives from KeyValueTable with its key type and record, so lookup by key comes
 * from the base and a class adds only the searches its callers need. Constructors are defined in
 * the source file, where the key field is chosen. A new table needs a class here, a DEFINE_TABLE
 * line there and a member in TableDataManager.
 */
#pragma once

#include "game/data/tables/Records.h"
#include "kit/tables/KeyValueTable.h"

namespace Brimlet::Data {

// Keyed by text instead of a number, so a haptic is looked up by its name.
class HapticDataTable final : public Ostrel::KeyValueTable<std::string, HapticDataTableRecord> {
public:
    ENGINE_OBJECT(HapticDataTable);
    HapticDataTable();
};

class WordDataTable final : public Ostrel::KeyValueTable<int, WordDataTableRecord> {
public:
    ENGINE_OBJECT(WordDataTable);
    WordDataTable();

    // Copies the filter text of every row and leaves the ids out. An empty table gives an empty
    // list.
    std::vector<std::string> GetWordList() const;
};

class ItemDataTable final : public Ostrel::KeyValueTable<int, ItemDataTableRecord> {
public:
    ENGINE_OBJECT(ItemDataTable);
    ItemDataTable();

    // NONE selects every row.
    std::vector<Row> GetItemDataList(ITEMTYPE itemType) const;
    // Tests the item's own type, not the type of its price. The result can be null.
    Row GetItemData(ITEMTYPE itemType) const;
};

class AttendanceDataTable final : public Ostrel::KeyValueTable<int, AttendanceDataTableRecord> {
public:
    ENGINE_OBJECT(AttendanceDataTable);
    AttendanceDataTable();
};

// A package lists rows of the attendance reward table, and a reward there can in turn name a
// package.
class AttendancePackageRewardDataTable final
    : public Ostrel::KeyValueTable<int, AttendancePackageRewardDataTableRecord> {
public:
    ENGINE_OBJECT(AttendancePackageRewardDataTable);
    AttendancePackageRewardDataTable();
};

class AttendanceRewardDataTable final : public Ostrel::KeyValueTable<int, AttendanceRewardDataTableRecord> {
public:
    ENGINE_OBJECT(AttendanceRewardDataTable);
    AttendanceRewardDataTable();
};

class StageDataTable final : public Ostrel::KeyValueTable<int, StageDataTableRecord> {
public:
    ENGINE_OBJECT(StageDataTable);
    StageDataTable();

    // Scans on the first call and then answers from _lastStageIndex; 0 when there is no normal
    // stage.
    int GetLastNormalStageIndex() const;
    // Takes the stage to be played next, not the one just cleared: with 50 as the last stage, 51
    // gives true and 50 gives false.
    bool IsAllClearNormalStage(int stageIndex) const { return GetLastNormalStageIndex() < stageIndex; }

private:
    // Mutable because the const getter fills it on first use.
    mutable int _lastStageIndex = 0;
};

class WaveDataTable final : public Ostrel::KeyValueTable<int, WaveDataTableRecord> {
public:
    ENGINE_OBJECT(WaveDataTable);
    WaveDataTable();
};

class EnemyDataTable final : public Ostrel::KeyValueTable<int, EnemyDataTableRecord> {
public:
    ENGINE_OBJECT(EnemyDataTable);
    EnemyDataTable();
};

// Keyed by the ad's enum value, so each ad type has its own row.
class AdsDataTable final : public Ostrel::KeyValueTable<ADS_TYPE, AdsDataTableRecord> {
public:
    ENGINE_OBJECT(AdsDataTable);
    AdsDataTable();
};

class RateUsDataTable final : public Ostrel::KeyValueTable<int, RateUsDataTableRecord> {
public:
    ENGINE_OBJECT(RateUsDataTable);
    RateUsDataTable();

    // Matches both the condition type and the first of the row's condition values; null when no
    // row fits.
    Row GetData(CONDITIONCHECKER_TYPE conditionType, int value) const;
};

class StageRewardDataTable final : public Ostrel::KeyValueTable<int, StageRewardDataTableRecord> {
public:
    ENGINE_OBJECT(StageRewardDataTable);
    StageRewardDataTable();
};

// Keyed by reward type, which lets StageRewardDataTableRecord::GetItemType find the item type with
// one lookup.
class StageRewardDefineDataTable final
    : public Ostrel::KeyValueTable<STAGE_REWARD_TYPE, StageRewardDefineDataTableRecord> {
public:
    ENGINE_OBJECT(StageRewardDefineDataTable);
    StageRewardDefineDataTable();
};

class RankScoreDataTable final : public Ostrel::KeyValueTable<RANK_SCORE_TYPE, RankScoreDataTableRecord> {
public:
    ENGINE_OBJECT(RankScoreDataTable);
    RankScoreDataTable();
};

class EventTriggerDataTable final : public Ostrel::KeyValueTable<int, EventTriggerDataTableRecord> {
public:
    ENGINE_OBJECT(EventTriggerDataTable);
    EventTriggerDataTable();

    // Selects by trigger type alone; the condition of each row is left for the caller to check.
    std::vector<Row> GetEventTriggerList(EVENT_TRIGGER_TYPE eventTriggerType) const;
};

class TutorialDataTable final : public Ostrel::KeyValueTable<int, TutorialDataTableRecord> {
public:
    ENGINE_OBJECT(TutorialDataTable);
    TutorialDataTable();
};

class LocalPushDataTable final : public Ostrel::KeyValueTable<LOCALPUSH_TYPE, LocalPushDataTableRecord> {
public:
    ENGINE_OBJECT(LocalPushDataTable);
    LocalPushDataTable();
};

// The key is the table's own id, while GetTableId goes the other way, from a product id to that
// key.
class StoreProductDataTable final : public Ostrel::KeyValueTable<std::string, StoreProductDataTableRecord> {
public:
    ENGINE_OBJECT(StoreProductDataTable);
    StoreProductDataTable();

    // In any letter case; "0" for a product that has no row.
    std::string GetTableId(std::string_view productId) const;
};

}
