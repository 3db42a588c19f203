/*
 * Loads tables of fruit through a fake loader and checks which rows survive, which phases load
 * which table and who keeps rows alive. The fixture is itself the holder that its table properties
 * register with, and the service fills those properties when a phase is loaded. The same
 * expectations serve the asset form and the JSON form, so both have to clean up bad rows alike.
 * The service has to be initialized with a loader before tables are loaded.
 */
#include "kit/tables/TableService.h"

#include "engine/content/TextAsset.h"
#include "engine/core/Describe.h"
#include "engine/core/Utf8.h"
#include "kit/tables/KeyValueTable.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

using namespace Engine;
using namespace Ostrel;

struct FruitRecord {
    ENGINE_RECORD(FruitRecord);

    std::string Name;
    int Price = 0;
};

class FruitTable final : public KeyValueTable<std::string, FruitRecord> {
public:
    ENGINE_OBJECT(FruitTable);
    FruitTable() : KeyValueTable(&FruitRecord::Name) {}

    void OnLoad() override { WasToldOfLoad = true; }

    bool WasToldOfLoad = false;
};

ENGINE_DESCRIBE(FruitRecord) {
    ENGINE_FIELDS(Name, Price);
}

// WasToldOfLoad is left out, so no data can set it and a true value proves that OnLoad ran.
ENGINE_DESCRIBE(FruitTable, Asset) {
    ENGINE_FIELDS(_keys, _values);
}

namespace {

using enum TableLoadFlag;
using testing::ElementsAre;

// Has every table but "missing", as an asset and as text.
struct FruitLoader final : TableService::IAssetLoader {
    // The ending of the key decides the form: ".json" gives text, anything else a finished table.
    // Both hold a second pear and a row that lacks its partner, and must come out as pear and fig.
    std::shared_ptr<Asset> LoadAsset(const std::string& key, const Type&) override {
        if (key.starts_with("missing"))
            return nullptr;
        if (key.ends_with(".json")) {
            auto text = std::make_shared<TextAsset>();
            text->Text =
                R"([{"Name": "pear", "Price": 1}, {"Price": 2}, {"Name": "pear", "Price": 3}, {"Name": "fig"}])";
            return text;
        }
        // There are four keys for three values: "spare" has no value and is dropped, and the
        // second pear loses to the first, which costs 1.
        return ReadJson<std::shared_ptr<FruitTable>>(
            ParseJson(R"({"_keys": ["pear", "pear", "fig", "spare"], "_values": [{"Price": 1}, {"Price": 2}, {}]})"));
    }
    // The key is taken by value, so the coroutine owns it however long it waits.
    Task<std::shared_ptr<Asset>> LoadAssetAsync(std::string key, const Type* type) override {
        co_return LoadAsset(key, *type);
    }
    void Release(const std::shared_ptr<Asset>&) override { ++Released; }

    int Released = 0;
};

struct TableLoading : Testing::EngineTest, TableHolder {
    void ExpectPearThenFig() const {
        EXPECT_THAT(std::vector(Early->Keys().begin(), Early->Keys().end()), ElementsAre("pear", "fig"));
        EXPECT_EQ(Early->GetValue("pear")->Price, 1);
        EXPECT_EQ(Early->GetValue("Pear"), nullptr);
        EXPECT_TRUE(Early->WasToldOfLoad);
    }

    // Shared with the service, so the test can still read the count of releases.
    std::shared_ptr<FruitLoader> Loader = std::make_shared<FruitLoader>();
    TableProperty<FruitTable> Early{*this, {"early", Phase1}};
    TableProperty<FruitTable> Both{*this, {"both", Phase1 | Phase2}};
    TableProperty<FruitTable> Missing{*this, {"missing", Phase3}};
};

TEST_F(TableLoading, LoadsByPhaseAndRowsOutliveTheirTable) {
    TableService::Initialize(Loader, TableService::TableAssetType::Asset);
    TableService::LoadTables(*this, Phase1);
    ExpectPearThenFig();
    // Both belongs to two phases and is not loaded by one of them alone; using a table that is not
    // loaded throws.
    EXPECT_THROW(Both->Count(), std::logic_error);

    // Holding the old row keeps its address from being reused, so the comparison after reloading
    // is sound. It also shows that a row outlives its table.
    const auto pear = Early->GetValue("pear");
    TableService::LoadTables(*this, Phase1 | Phase2);
    EXPECT_TRUE(Both);
    EXPECT_NE(Early->GetValue("pear"), pear);
    TableService::UnLoadTables(*this, All);
    EXPECT_FALSE(Early || Both);
    EXPECT_EQ(pear->Price, 1);
    // Early was loaded twice and Both once, which makes three assets to give back.
    EXPECT_EQ(Loader->Released, 3);
}

TEST(TableKeys, AComparerDecidesWhichKeysAreTheSame) {
    struct AnyCaseTable final : Ostrel::KeyValueTable<std::string, FruitRecord> {
        AnyCaseTable() : KeyValueTable(&FruitRecord::Name, Utf8::EqualsIgnoreCase) {}
    } table;
    table.InitializeFromJsonData(R"([{"Name": "Pear", "Price": 1}, {"Name": "pear", "Price": 2}])");
    // The first spelling stays as the key, and the later "pear" is dropped as a duplicate.
    EXPECT_THAT(std::vector(table.Keys().begin(), table.Keys().end()), ElementsAre("Pear"));
    ASSERT_TRUE(table.ContainsKey("PEAR"));
    EXPECT_EQ(table["PEAR"]->Price, 1);
    EXPECT_EQ(table["fig"], nullptr);
}

TEST_F(TableLoading, AMissingAssetGivesAnEmptyTableAndAnError) {
    const Testing::LogCapture log;
    TableService::Initialize(Loader, TableService::TableAssetType::Asset);
    TableService::LoadTables(*this, Phase3);
    // The property holds an empty table here, so it can be used without throwing, unlike one that
    // was not loaded.
    EXPECT_EQ(Missing->Count(), 0);
    EXPECT_THAT(log.Errors, ElementsAre(testing::HasSubstr("missing.asset")));
    EXPECT_EQ(Loader->Released, 0);
}

TEST_F(TableLoading, TheJsonBackEndGivesTheSameRowsAndNoTableForAMissingText) {
    TableService::Initialize(Loader, TableService::TableAssetType::Json);
    // The type 7 must not disturb the JSON form: the missing table below stays unset, where the
    // asset form would give an empty one.
    TableService::Initialize(Loader, TableService::TableAssetType{7});
    Await(TableService::LoadTablesAsync(this, All));
    ExpectPearThenFig();
    EXPECT_FALSE(Missing);
    TableService::LoadTables(*this, Phase1);
    ExpectPearThenFig();
}

}
