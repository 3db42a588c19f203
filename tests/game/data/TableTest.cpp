/*
 * Checks the game's tables in two ways. ShippedData loads the real content from a fresh start and
 * checks what the code relies on: filled tables, fixed ids and links between rows. TableQueries
 * swaps single tables for a few handwritten rows and checks lookups, parsing and fallbacks,
 * including rows that point at nothing. Errors are captured as well, so bad content has to show up
 * in the log exactly where it is expected.
 */
#include "game/data/settings/GameSystemSettings.h"
#include "game/data/settings/OutgamePrefabPath.h"
#include "game/data/tables/TableAssetLoader.h"
#include "kit/backend/ServerAddress.h"
#include "support/GameDataTest.h"
#include "support/LogCapture.h"
#include "support/TestContent.h"

namespace {

using Engine::DayOfWeek;
using Ostrel::TableLoadFlag;
using testing::ElementsAre;
using testing::Pair;

struct ShippedData : Testing::EngineTest {
    // Drops the loaded singletons, so a test can see which tables the first phase leaves out.
    ShippedData() { Mox::Common::Singletons::StartOver(); }
};

TEST_F(ShippedData, TheConstantsLoadAtLaunchAndAllNineteenTablesLater) {
    const Testing::LogCapture log;
    TableDataManager& t = TableDataManager::Instance();
    t.Load(TableLoadFlag::Phase1);
    EXPECT_TRUE(t.IsLoaded());
    // A table that is not loaded yet is a null pointer, so only the constants may be used between
    // the two phases.
    EXPECT_FALSE(t.StageDataTable);
    // Goes through the enumerators by name, so a new constant without a row of that exact name
    // fails here.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<ConstantKey>>(
        [&](auto key) { EXPECT_TRUE(t.ConstantDataTable->ContainsKey(key.name)) << key.name; });

    t.Load(TableLoadFlag::All);
    // Each pointer is dereferenced, so a table that did not load ends the test at this point.
    const auto counts = [](const auto&... tables) { return std::vector{tables->Count()...}; };
    EXPECT_THAT(counts(t.ConstantDataTable, t.HapticDataTable, t.WordDataTable, t.ItemDataTable, t.AttendanceDataTable,
                       t.AttendancePackageRewardDataTable, t.AttendanceRewardDataTable, t.StageDataTable,
                       t.WaveDataTable, t.EnemyDataTable, t.AdsDataTable, t.RateUsDataTable, t.StageRewardDataTable,
                       t.StageRewardDefineDataTable, t.RankScoreDataTable, t.EventTriggerDataTable, t.TutorialDataTable,
                       t.LocalPushDataTable, t.StoreProductDataTable),
                testing::AllOf(testing::SizeIs(19), testing::Each(testing::Gt(0))));

    // What the code counts on, and the content check cannot know.
    EXPECT_EQ(t.ItemDataTable->GetItemData(ITEMTYPE::INGAMEITEM_1)->Id, 20001);
    EXPECT_EQ(t.ItemDataTable->GetItemData(ITEMTYPE::INGAMEITEM_2)->Id, 20002);
    EXPECT_EQ(t.ItemDataTable->GetItemData(ITEMTYPE::INGAMEITEM_3)->Id, 20003);
    EXPECT_EQ(t.StageDataTable->GetValue(t.ConstantDataTable->GetInt(ConstantKey::Rank_Stage_Index))->Mode,
              STAGE_TYPE::RANK);
    // Normal stages must be numbered from 1 without a gap, since each index up to the last is
    // looked up and used directly.
    for (int index = 1; index <= t.StageDataTable->GetLastNormalStageIndex(); ++index)
        EXPECT_GT(t.StageDataTable->GetValue(index)->GetEnemyCount(), 0) << "stage " << index;
    for (const auto& reward : t.StageRewardDataTable->Values())
        EXPECT_TRUE(t.StageRewardDefineDataTable->ContainsKey(reward->StageRewardType)) << "reward " << reward->Index;
    for (const auto& reward : t.AttendanceRewardDataTable->Values())
        EXPECT_TRUE(OutgamePrefabPath::Instance()->GetSetting(reward->RewardItemType)) << "icon of " << reward->Index;
    EXPECT_THAT(log.Errors, testing::IsEmpty());
}

TEST_F(ShippedData, TheJsonBackEndReadsTheSameTables) {
    using Ostrel::TableService;
    TableDataManager& t = TableDataManager::Instance();
    // Reads through the manager on each call, so the same lambda gives the rows of whichever back
    // end loaded last.
    const auto rows = [&] {
        Engine::Json all;
        for (const auto& stage : t.StageDataTable->Values())
            all.push_back(Engine::WriteJson(*stage));
        for (const auto& [type, placement] : *t.AdsDataTable)
            all.push_back({type, Engine::WriteJson(*placement)});
        return all;
    };
    t.Load(TableLoadFlag::All);
    const Engine::Json fromAssets = rows();

    TableService::Initialize(std::make_shared<Brimlet::Data::TableAssetLoader>(), TableService::TableAssetType::Json);
    // Loading again has to replace the tables from the assets. Were they kept, the comparison
    // below would prove nothing.
    t.Load(TableLoadFlag::All);
    EXPECT_EQ(rows(), fromAssets);
    t.Reload();
}

TEST_F(ShippedData, LinksPointAtTheGamesOwnServer) {
    // Set before the settings are asked for their links, which are put together from this address.
    Engine::Service<Ostrel::ServerAddress>().Url = "http://127.0.0.1:1234";
    EXPECT_EQ(GameSystemSettings::Instance()->TermsUrl, "http://127.0.0.1:1234/pages/terms");
    EXPECT_EQ(GameSystemSettings::Instance()->StorePageUrl, "http://127.0.0.1:1234/pages/store");
}

struct TableQueries : Testing::GameDataTest {
    // Each row's first member is its key.
    void Replace(const std::string& table, std::string_view rows) {
        Engine::Json asset{{"$type", table}, {"_values", Engine::ParseJson(rows)}};
        for (const Engine::Json& row : Engine::ParseJson(rows))
            asset["_keys"].push_back(row.front());
        _contents.emplace_back().AddSettings("tables/" + table, asset.dump()).Mount();
        Tables().Reload();
    }

    Testing::LogCapture Log;

private:
    // A deque does not move its elements when it grows, so content that is already mounted keeps
    // its place. All of it lives until the test ends.
    std::deque<Testing::TestContent> _contents;
};

TEST_F(TableQueries, ConstantsFallBackToTheCallersDefault) {
    // Spaces around a number are ignored, but "7.5" is no whole number and gives the default. A
    // row without a value gives the default as a number and an empty text as a string, because the
    // row does exist. Keys and enumerator names must match in case.
    Replace("ConstantDataTable",
            R"([{"Key": "Max_Heart", "Value": " 7 "}, {"Key": "real", "Value": "7.5"}, {"Key": "empty"},
        {"Key": "day", "Value": "Friday"}, {"Key": "small", "Value": "friday"}, {"Key": "list", "Value": "a,,b"}])");
    const auto& constants = *Tables().ConstantDataTable;
    EXPECT_EQ(constants.GetInt(ConstantKey::Max_Heart, 5), 7);
    for (const char* key : {"real", "empty", "max_heart"})
        EXPECT_EQ(constants.GetInt(key, 5), 5) << key;
    EXPECT_EQ(constants.GetFloat("real"), 7.5f);
    EXPECT_EQ(constants.GetString("empty", "default"), "");
    EXPECT_EQ(constants.GetEnum("day", DayOfWeek::Monday), DayOfWeek::Friday);
    EXPECT_EQ(constants.GetEnum("small", DayOfWeek::Monday), DayOfWeek::Monday);
    EXPECT_THAT(constants.GetArray<std::string>("list", ',', std::identity()).value(), ElementsAre("a", "", "b"));
}

TEST_F(TableQueries, StagesReachTheirWavesAndEnemies) {
    Replace("EnemyDataTable", R"([{"Index": 1}])");
    // Wave 2 has a count too large for an int: that pair is skipped with one error and the next is
    // still read. Wave 1 names an enemy 404 that has no row.
    Replace("WaveDataTable", R"([{"Index": 1, "EnemyIndices": "[1:2], [404:3]", "SpawnInterval": "[0.5:1.5]"},
                                 {"Index": 2, "EnemyIndices": "[1:99999999999][1:4]", "SpawnInterval": "[2:3]"}])");
    Replace("StageDataTable", R"([{"Index": 2, "WaveIndices": [2, 404, 1], "MonsterPositions": "[Red_1:1] [Blue:0]"},
                                  {"Index": 1}, {"Index": 9, "IsTest": true}, {"Index": 1001, "Mode": "RANK"}])");
    const auto stage = Tables().StageDataTable->GetValue(2);
    // Wave 404 does not exist and is left out, while the others keep the stage's order.
    EXPECT_EQ(stage->GetWaveIndicesString(), "2,1,");
    // 4 from wave 2 and 2 + 3 from wave 1. The unknown enemy is counted too.
    EXPECT_EQ(stage->GetEnemyCount(), 9);
    EXPECT_THAT(Log.Errors, ElementsAre(testing::HasSubstr("99999999999")));
    EXPECT_THAT(stage->MonsterPosition(), ElementsAre(Pair("Red_1", 1), Pair("Blue", 0)));

    const auto waves = stage->GetWaveDatas();
    // The bounds written as whole numbers, "[2:3]", come back as 1 and 1; those with decimals are
    // read as written.
    EXPECT_THAT(waves[0]->ParseInterval(), Pair(1, 1));
    EXPECT_THAT(waves[1]->ParseInterval(), Pair(0.5f, 1.5f));
    // An unknown enemy stays in the list as a null pointer with its count, so callers have to
    // check before using it.
    EXPECT_THAT(waves[1]->GetEnemyIndexCountPairList(), ElementsAre(Pair(testing::NotNull(), 2), Pair(nullptr, 3)));
    EXPECT_FALSE(Tables().StageDataTable->IsAllClearNormalStage(2));
    // Stages 1 and 2 are the normal ones, as 9 is a test and 1001 a rank stage. So 3 lies beyond
    // the last.
    EXPECT_TRUE(Tables().StageDataTable->IsAllClearNormalStage(3));
}

TEST_F(TableQueries, DropsAreDrawnByWeightAmongTheRowsThatExist) {
    Replace("StageRewardDataTable", R"([{"Index": 1}, {"Index": 2, "StageRewardType": "ITEM_1"}, {"Index": 3}])");
    Replace("StageRewardDefineDataTable", R"([{"RewardType": "COIN", "ItemType": "COIN"}])");
    // Reward 3 has no weight and 404 no row, so neither is drawn. That leaves 1 and 3 out of 4: of
    // 400 draws about 300 fall on reward 2. The tolerance of 35 is some four standard deviations.
    const EnemyDataTableRecord enemy{.StageRewardIndices = "[3:0][1:1][404:50][2:3]"};
    std::map<int, int> drops;
    for (int i = 0; i < 400; ++i)
        ++drops[enemy.DetermineReward()->Index];
    EXPECT_EQ(drops[1] + drops[2], 400);
    EXPECT_NEAR(drops[2], 300, 35);
    // With no weight left there is nothing to draw, and the caller gets null.
    EXPECT_EQ(EnemyDataTableRecord{.StageRewardIndices = "[1:0]"}.DetermineReward(), nullptr);

    // The first row names no type and still resolves to coins. ITEM_1 has no definition, so it
    // gives NONE and logs the one error.
    EXPECT_EQ(Tables().StageRewardDataTable->GetValue(1)->GetItemType(), ITEMTYPE::COIN);
    EXPECT_EQ(Tables().StageRewardDataTable->GetValue(2)->GetItemType(), ITEMTYPE::NONE);
    EXPECT_THAT(Log.Errors, ElementsAre(testing::HasSubstr("ITEM_1")));
}

TEST_F(TableQueries, SearchesByAnotherColumnTakeTheFirstMatch) {
    Replace("RateUsDataTable", R"([{"Index": 1, "ConditionType": "CLEARSTAGE"},
        {"Index": 2, "ConditionType": "CLEARSTAGE", "ConditionValue": ["x", "0"]},
        {"Index": 4, "ConditionType": "CLEARSTAGE", "ConditionValue": ["0"]},
        {"Index": 3, "ConditionType": "CLEARSTAGE", "ConditionValue": ["0"]}])");
    Replace("StoreProductDataTable", R"([{"Index": "7", "ProductId": "game.NoAds"}])");
    // Row 1 has no value and row 2 starts with "x", so neither matches 0. Rows 4 and 3 both do,
    // and the one that stands first wins, not the one with the lower index.
    EXPECT_EQ(Tables().RateUsDataTable->GetData(CONDITIONCHECKER_TYPE::CLEARSTAGE, 0)->Index, 4);
    EXPECT_EQ(Tables().RateUsDataTable->GetData(CONDITIONCHECKER_TYPE::ISCLEARSTAGE, 0), nullptr);
    EXPECT_EQ(Tables().StoreProductDataTable->GetTableId("GAME.noads"), "7");
    // A product that is not found gives "0" and not an empty text.
    EXPECT_EQ(Tables().StoreProductDataTable->GetTableId("other"), "0");
    // NONE works as no filter and returns every item.
    EXPECT_EQ(std::ssize(Tables().ItemDataTable->GetItemDataList(ITEMTYPE::NONE)), Tables().ItemDataTable->Count());
}

}
