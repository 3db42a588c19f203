/*
 * Checks the legacy JSON containers, the DES text cipher and the loader that joins them, by
 * feeding them small texts through mounted test content. A test adds its texts, mounts them, then
 * loads and compares both the data and the lines logged on the way. The last test needs no
 * content: it applies values directly and watches which observers hear of them.
 */
#include "engine/core/Describe.h"
#include "game/data/legacy/DesEncrypt.h"
#include "game/data/legacy/InfoContainer.h"
#include "game/data/legacy/TableContainer.h"
#include "support/DebugLogCapture.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TestContent.h"

struct LegacyItem final : Data::IDataKey<int> {
    ENGINE_RECORD(LegacyItem);

    int Key() const override { return Id; }

    int Id = 0;
    std::string Name;
};

// The listed names are also the JSON member names the test texts use, so a field left out here
// would not be filled from them.
ENGINE_DESCRIBE(LegacyItem) {
    ENGINE_FIELDS(Id, Name);
}

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

struct LegacyData : Testing::EngineTest {
    Testing::TestContent Content;
    Testing::DebugLogCapture Log;
};

TEST_F(LegacyData, NumberedFilesLoadUntilTheFirstGapAndTheFirstRecordStays) {
    // The number goes between the name and its extension: "Item.json" is read as Item1, Item2 and
    // so on.
    struct Items final : Data::BaseTableDataContainer<int, LegacyItem> {
        std::string TableFileName() const override { return "Item.json"; }
    } items;
    // Item2 repeats key 1, whose later record is dropped. Item3 is missing, so reading stops there
    // and Item4 is never reached, which leaves the keys 1 and 2.
    Content.AddText("data/Item1", R"([{"Id": 1, "Name": "first"}])")
        .AddText("data/Item2", R"([{"Id": 1}, {"Id": 2}])")
        .AddText("data/Item4", R"([{"Id": 4}])")
        .Mount();
    // The argument does not pick the file: what loads comes from TableFileName().
    items.Load("Other.json");
    EXPECT_THAT(items.GetKeyList(), ElementsAre(1, 2));
    EXPECT_EQ(items.GetData(1)->Name, "first");
    // This failed lookup also writes the "Not Found" line expected below, so it has to come before
    // the log is checked.
    EXPECT_EQ(items.GetData(4), nullptr);
    EXPECT_THAT(Log.Lines,
                testing::IsSupersetOf({HasSubstr("LegacyItem, Exception ("), HasSubstr("Path(Item.json), Count(2)"),
                                       HasSubstr("Not Found Data Of Key (4)")}));
}

TEST_F(LegacyData, ListsAreMergedAcrossFiles) {
    struct Lists final : Data::BaseTableListDataContainer<int, int> {
        std::string TableFileName() const override { return "List.json"; }
    } lists;
    Content.AddText("data/List1", R"({"1": [1], "2": [2]})").AddText("data/List2", R"({"2": [3]})").Mount();
    lists.Load("");
    // A second load starts from empty lists. Were it to append, key 1 would hold 1 twice. Within
    // one load the files do add up: key 2 gets 2 from List1 and 3 from List2.
    lists.Load("");
    EXPECT_THAT(lists.GetData(1), testing::Pointee(ElementsAre(1)));
    EXPECT_THAT(lists.GetData(2), testing::Pointee(ElementsAre(2, 3)));
}

TEST_F(LegacyData, AMultiTableReadsAFileForEachArea) {
    struct Texts final : Data::MultiTableDataContainer<int, LegacyItem> {
        // Here the name is only a prefix: the area and ".json" are added to it, as in
        // "Text_Lab.json". An area without a file is logged and does not keep the others from
        // loading.
        std::string TableFileName() const override { return "Text_"; }
    } texts;
    Content.AddText("data/Text_Shop", R"([{"Id": 2}])").AddText("data/Text_Bus", R"([{"Id": 1}])").Mount();
    texts.Load("");
    EXPECT_THAT(texts.GetKeyList(), ElementsAre(1, 2));
    EXPECT_THAT(Log.Lines, Contains("Table Data Load Failed , TableFileName (Text_Lab.json)"));
}

TEST(DesEncrypt, IsPlainDesCbcAndSurvivesLostPlusSigns) {
    // From: openssl enc -des-cbc -provider legacy -provider default -K 3132333435363738 -iv 3837363534333231 -a
    const std::string plain = "[1,2,3]";
    // The text is the marker "nialp" followed by Base64. The seven plain bytes are padded to one
    // block of eight, which gives the twelve characters after the marker.
    std::string encrypted = "nialpKQMQWaoAj+0=";
    EXPECT_EQ(DesEncrypt::Encryptor("12345678", "87654321").Encrypt("nialp", plain), encrypted);
    // Form decoding turns a plus into a space. Decrypt has to undo that, or the Base64 would no
    // longer be valid.
    std::ranges::replace(encrypted, '+', ' ');
    EXPECT_EQ(DesEncrypt::Decryptor("12345678", "87654321").Decrypt("nialp", encrypted), plain);
}

TEST_F(LegacyData, TheLoaderDecryptsWithTheKeysOfItsSettings) {
    const Testing::LogCapture log;
    // The test encrypts with the same settings object the loader reads, so it holds whatever keys
    // are configured.
    const auto keys = JsonLoaderSettings::Instance();
    Content.AddText("data/Secret", DesEncrypt::Encryptor(keys->publicKey, keys->secretKey).Encrypt("nialp", "7"))
        .AddText("data/Broken", "nialp!")
        .AddText("data/Plain", "nial")
        .Mount();

    JsonLoader loader;
    DataLoadResult result{};
    EXPECT_EQ(loader.Load<int>("Secret.json", result), 7);
    EXPECT_EQ(loader.Load<int>("Absent.json", result), std::nullopt);
    EXPECT_EQ(result, DataLoadResult::NotFoundFile);
    EXPECT_EQ(loader.Load<int>("Broken.json", result), std::nullopt);
    EXPECT_EQ(result, DataLoadResult::ParsingFail);
    EXPECT_THROW(loader.Load<int>("Plain.json", result), Engine::JsonError);
    EXPECT_THAT(log.Errors, ElementsAre(HasSubstr("(Broken.json) Json Load Exception : ")));
}

TEST_F(LegacyData, ChangesReachTheObserversThatAreStillThere) {
    struct Info final : Data::InfoBase<int, int, Info> {
        // 11 and 21 share the key 1, so the second replaces the first and arrives with an old
        // value.
        int Key() const override { return Value() % 10; }
    };
    struct Infos final : Data::BaseInfoContainer<int, Info> {
        void OnChanged(const int&, const Pointer& oldValue, const Pointer&) override {
            AnnounceToObservers(oldValue ? oldValue->Value() : 0);
        }
    } infos;
    struct Observer final : Engine::Object, IObserverGeneric<int> {
        void OnChanged(const int& value) override {
            Heard.push_back(value);
            // Leaving in the middle of an announcement must not disturb the observers that come
            // after this one.
            if (Leaves)
                Leaves->RemoveObserver(this);
        }
        IObserable* Leaves = nullptr;
        std::vector<int> Heard;
    } once, always;

    once.Leaves = &infos;
    infos.AddObserver(once);
    // The temporary owner dies at the end of this statement, so the container is left with an
    // observer that is gone before the first announcement.
    infos.AddObserver(std::make_unique<Observer>().get());
    infos.AddObserver(always);
    // Adding the same observer again has no effect: it hears 0 and 11 once each, not twice.
    infos.AddObserver(always);
    infos.Apply(std::vector{11, 21}, Info::Create);
    EXPECT_THAT(once.Heard, ElementsAre(0));
    EXPECT_THAT(always.Heard, ElementsAre(0, 11));
}

}
