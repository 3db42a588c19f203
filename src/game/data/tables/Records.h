#pragma once

#include "engine/core/Object.h"
#include "game/data/tables/Enums.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// One row of each table. The first field is the key.
namespace Brimlet::Data {

// A row outlives a reload of its table.
template <class Record>
using Row = std::shared_ptr<const Record>;

struct StageRewardDataTableRecord {
    ENGINE_RECORD(StageRewardDataTableRecord);

    // NONE, with a logged error, when the define table lacks the type.
    ITEMTYPE GetItemType() const;

    int Index = 0;
    STAGE_REWARD_TYPE StageRewardType{};
    int Amount = 0;
};

struct EnemyDataTableRecord {
    ENGINE_RECORD(EnemyDataTableRecord);

    static std::vector<std::pair<int, int>> ParseIndices(std::string_view input);
    std::vector<std::pair<int, int>> GetRewardIndicies() const { return ParseIndices(StageRewardIndices); }
    // Draws the drop by weight; null for none.
    Row<StageRewardDataTableRecord> DetermineReward() const;
    std::pair<int, int> GetStackRange() const;
    bool HpStackValidation() const;
    float GetMoveSpeed() const { return MoveSpeed; }

    int Index = 0;
    std::string Code;
    UNITTYPE UnitType{};
    float MoveSpeed = 0;
    // The number of colours in each potion that it needs.
    std::vector<int> HpStack;
    int PassDamage = 0;
    // "[reward:weight]" pairs.
    std::string StageRewardIndices;
};

struct WaveDataTableRecord {
    ENGINE_RECORD(WaveDataTableRecord);

    static std::vector<std::pair<int, int>> ParseIndices(std::string_view input);
    // An enemy that has no row is null.
    std::vector<std::pair<Row<EnemyDataTableRecord>, int>> GetEnemyIndexCountPairList() const;
    // (1, 1) when the text holds no pair.
    std::pair<float, float> ParseInterval() const;

    int Index = 0;
    int WaveTimeSec = 0;
    // "[0.5:1.5]": the least and most seconds between spawns, each with a decimal point.
    std::string SpawnInterval;
    // "[enemy:count]" pairs.
    std::string EnemyIndices;
};

struct StageDataTableRecord {
    ENGINE_RECORD(StageDataTableRecord);

    // Waves that have no row are skipped.
    std::vector<Row<WaveDataTableRecord>> GetWaveDatas() const;
    int GetEnemyCount() const;
    std::vector<std::pair<std::string, int>> MonsterPosition() const;
    std::string GetWaveIndicesString() const;

    int Index = 0;
    bool IsTest = false;
    std::string Background;
    STAGE_TYPE Mode{};
    float SpdIncScale = 0;
    std::vector<int> WaveIndices;
    float MoveSpeedScale = 0;
    // "[SettingName:n]" for each monster; n = 0 locks it.
    std::string MonsterPositions;
    int Hp = 0;
    float RegenTimeSec = 0;
    int StageRewardIndex = 0;
    int ContinueCoin = 0;
};

struct ConstantDataTableRecord {
    ENGINE_RECORD(ConstantDataTableRecord);

    std::string Key;
    std::string Value;
};

struct HapticDataTableRecord {
    ENGINE_RECORD(HapticDataTableRecord);

    std::string Key;
    HAPTICTYPE Type{};
    std::string HapticPath;
};

struct WordDataTableRecord {
    ENGINE_RECORD(WordDataTableRecord);

    int Id = 0;
    std::string NickNameFilter;
};

struct ItemDataTableRecord {
    ENGINE_RECORD(ItemDataTableRecord);

    int Id = 0;
    ITEMTYPE Type{};
    ITEMTYPE PriceType{};
    int PriceAmount = 0;
};

struct AttendanceDataTableRecord {
    ENGINE_RECORD(AttendanceDataTableRecord);

    int Index = 0;
    // One entry for each day, or ad step: rows of the attendance reward table joined by "_".
    std::vector<std::string> DailyReward;
    std::vector<std::string> AdsReward;
};

struct AttendancePackageRewardDataTableRecord {
    ENGINE_RECORD(AttendancePackageRewardDataTableRecord);

    int Index = 0;
    std::vector<int> RewardDatas;
};

struct AttendanceRewardDataTableRecord {
    ENGINE_RECORD(AttendanceRewardDataTableRecord);

    int Index = 0;
    ITEMTYPE RewardItemType{};
    // For a PACKAGE, its row of the package table.
    std::string SubData;
    int Amount = 0;
};

struct AdsDataTableRecord {
    ENGINE_RECORD(AdsDataTableRecord);

    ADS_TYPE Id{};
    std::string PlacementName;
    AD_FORMAT AdFormat{};
    // An empty name counts as met.
    std::string ConditionType;
    std::vector<std::string> ConditionValue;
};

struct RateUsDataTableRecord {
    ENGINE_RECORD(RateUsDataTableRecord);

    int Index = 0;
    CONDITIONCHECKER_TYPE ConditionType{};
    std::vector<std::string> ConditionValue;
};

struct StageRewardDefineDataTableRecord {
    ENGINE_RECORD(StageRewardDefineDataTableRecord);

    STAGE_REWARD_TYPE RewardType{};
    ITEMTYPE ItemType{};
};

struct RankScoreDataTableRecord {
    ENGINE_RECORD(RankScoreDataTableRecord);

    RANK_SCORE_TYPE RewardType{};
    int Score = 0;
};

struct EventTriggerDataTableRecord {
    ENGINE_RECORD(EventTriggerDataTableRecord);

    int Index = 0;
    EVENT_TRIGGER_TYPE EventTriggerType{};
    std::vector<std::string> EventTriggerValue;
    std::string ConditionType;
    std::vector<std::string> ConditionValue;
    // The row passes when the condition's answer equals this. An empty condition answers true.
    bool ConditionRequire = false;
    ACTION_TYPE Action{};
    std::vector<std::string> ActionValue;
};

struct TutorialDataTableRecord {
    ENGINE_RECORD(TutorialDataTableRecord);

    int Index = 0;
    std::string Code;
    bool CanSkip = false;
    bool Repeatable = false;
};

struct LocalPushDataTableRecord {
    ENGINE_RECORD(LocalPushDataTableRecord);

    LOCALPUSH_TYPE pushID{};
    std::string TitleLocalKey;
    std::string TextLocalKey;
    bool IsRepeat = false;
};

struct StoreProductDataTableRecord {
    ENGINE_RECORD(StoreProductDataTableRecord);

    std::string Index;
    std::string ProductId;
};

}

using Brimlet::Data::AdsDataTableRecord;
using Brimlet::Data::AttendanceDataTableRecord;
using Brimlet::Data::AttendancePackageRewardDataTableRecord;
using Brimlet::Data::AttendanceRewardDataTableRecord;
using Brimlet::Data::ConstantDataTableRecord;
using Brimlet::Data::EnemyDataTableRecord;
using Brimlet::Data::EventTriggerDataTableRecord;
using Brimlet::Data::HapticDataTableRecord;
using Brimlet::Data::ItemDataTableRecord;
using Brimlet::Data::LocalPushDataTableRecord;
using Brimlet::Data::RankScoreDataTableRecord;
using Brimlet::Data::RateUsDataTableRecord;
using Brimlet::Data::Row;
using Brimlet::Data::StageDataTableRecord;
using Brimlet::Data::StageRewardDataTableRecord;
using Brimlet::Data::StageRewardDefineDataTableRecord;
using Brimlet::Data::StoreProductDataTableRecord;
using Brimlet::Data::TutorialDataTableRecord;
using Brimlet::Data::WaveDataTableRecord;
using Brimlet::Data::WordDataTableRecord;
