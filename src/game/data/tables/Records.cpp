/*
 * Describes the record types to the engine: each block lists all the fields of one record and
 * marks those whose values point elsewhere. RowOf names the table that a value indexes,
 * AddressPart the folder that it completes, and TextKey a key of a text. Where a value packs more
 * than the reference, a pattern captures the part that counts. Marks name their field by a string,
 * which the compiler does not check against the struct, so a renamed field needs its mark changed
 * as well.
 */
#include "game/data/tables/Records.h"

#include "engine/content/ContentMarks.h"
#include "engine/core/Describe.h"

namespace {

// Captures what stands between "[" and ":", so "[12:3]" gives "12". \w takes digits and names
// alike, which lets index pairs and monster names share it.
constexpr std::string_view FirstOfPair = R"(\[(\w+):)";

}

ENGINE_DESCRIBE(Brimlet::Data::StageRewardDataTableRecord) {
    ENGINE_FIELDS(Index, StageRewardType, Amount);
}

ENGINE_DESCRIBE(Brimlet::Data::EnemyDataTableRecord) {
    ENGINE_FIELDS(Index, Code, UnitType, MoveSpeed, HpStack, PassDamage, StageRewardIndices);
    type.Mark("Code", Engine::AddressPart{"settings/game/BattleUnit/"});
    // Only the reward index is a reference; the weight after the colon is not captured.
    type.Mark("StageRewardIndices", Engine::RowOf{"StageRewardDataTable", FirstOfPair});
}

ENGINE_DESCRIBE(Brimlet::Data::WaveDataTableRecord) {
    ENGINE_FIELDS(Index, WaveTimeSec, SpawnInterval, EnemyIndices);
    // As with rewards, the enemy index is captured and the count is not.
    type.Mark("EnemyIndices", Engine::RowOf{"EnemyDataTable", FirstOfPair});
}

ENGINE_DESCRIBE(Brimlet::Data::StageDataTableRecord) {
    ENGINE_FIELDS(Index, IsTest, Background, Mode, SpdIncScale, WaveIndices, MoveSpeedScale, MonsterPositions, Hp,
                  RegenTimeSec, StageRewardIndex, ContinueCoin);
    // No pattern is needed, because each element is a plain index.
    type.Mark("WaveIndices", Engine::RowOf{"WaveDataTable"});
    // Here the captured half is a setting's name, which completes an address instead of picking a
    // row.
    type.Mark("MonsterPositions", Engine::AddressPart{"settings/game/VoppyMonster/", FirstOfPair});
    type.Mark("StageRewardIndex", Engine::RowOf{"StageRewardDataTable"});
}

ENGINE_DESCRIBE(Brimlet::Data::ConstantDataTableRecord) {
    ENGINE_FIELDS(Key, Value);
}

ENGINE_DESCRIBE(Brimlet::Data::HapticDataTableRecord) {
    ENGINE_FIELDS(Key, Type, HapticPath);
    type.Mark("HapticPath", Engine::AddressPart{"settings/haptics/"});
}

ENGINE_DESCRIBE(Brimlet::Data::WordDataTableRecord) {
    ENGINE_FIELDS(Id, NickNameFilter);
}

ENGINE_DESCRIBE(Brimlet::Data::ItemDataTableRecord) {
    ENGINE_FIELDS(Id, Type, PriceType, PriceAmount);
}

ENGINE_DESCRIBE(Brimlet::Data::AttendanceDataTableRecord) {
    ENGINE_FIELDS(Index, DailyReward, AdsReward);
    // Captures a run of digits, because one entry can join several rows: "3_5" refers to rows 3
    // and 5.
    type.Mark("DailyReward", Engine::RowOf{"AttendanceRewardDataTable", R"((\d+))"});
    type.Mark("AdsReward", Engine::RowOf{"AttendanceRewardDataTable", R"((\d+))"});
}

ENGINE_DESCRIBE(Brimlet::Data::AttendancePackageRewardDataTableRecord) {
    ENGINE_FIELDS(Index, RewardDatas);
    type.Mark("RewardDatas", Engine::RowOf{"AttendanceRewardDataTable"});
}

ENGINE_DESCRIBE(Brimlet::Data::AttendanceRewardDataTableRecord) {
    ENGINE_FIELDS(Index, RewardItemType, SubData, Amount);
    // Packages refer to attendance rewards and these refer back to packages, so code that follows
    // the marks can come round to a table it has already visited.
    type.Mark("SubData", Engine::RowOf{"AttendancePackageRewardDataTable"});
}

ENGINE_DESCRIBE(Brimlet::Data::AdsDataTableRecord) {
    ENGINE_FIELDS(Id, PlacementName, AdFormat, ConditionType, ConditionValue);
}

ENGINE_DESCRIBE(Brimlet::Data::RateUsDataTableRecord) {
    ENGINE_FIELDS(Index, ConditionType, ConditionValue);
}

ENGINE_DESCRIBE(Brimlet::Data::StageRewardDefineDataTableRecord) {
    ENGINE_FIELDS(RewardType, ItemType);
}

ENGINE_DESCRIBE(Brimlet::Data::RankScoreDataTableRecord) {
    ENGINE_FIELDS(RewardType, Score);
}

ENGINE_DESCRIBE(Brimlet::Data::EventTriggerDataTableRecord) {
    ENGINE_FIELDS(Index, EventTriggerType, EventTriggerValue, ConditionType, ConditionValue, ConditionRequire, Action,
                  ActionValue);
    // The mark covers the field whatever the row's Action is.
    type.Mark("ActionValue", Engine::RowOf{"TutorialDataTable"});
}

ENGINE_DESCRIBE(Brimlet::Data::TutorialDataTableRecord) {
    ENGINE_FIELDS(Index, Code, CanSkip, Repeatable);
    type.Mark("Code", Engine::AddressPart{"settings/game/Tutorial/"});
}

ENGINE_DESCRIBE(Brimlet::Data::LocalPushDataTableRecord) {
    ENGINE_FIELDS(pushID, TitleLocalKey, TextLocalKey, IsRepeat);
    type.Mark("TitleLocalKey", Engine::TextKey{});
    type.Mark("TextLocalKey", Engine::TextKey{});
}

ENGINE_DESCRIBE(Brimlet::Data::StoreProductDataTableRecord) {
    ENGINE_FIELDS(Index, ProductId);
}
