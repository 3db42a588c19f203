/*
 * Loads assets, scenes, templates and images from small packages built for the tests, then damages
 * those packages in many ways. The fixture installs its content before each test and captures the
 * log, since most failures show as an empty result plus an error that names the culprit. Bundles
 * and packed images are also read directly, and there damage is thrown as a ContentError. Catalog
 * tests rewrite the catalog on disk and make Content read it again.
 */
#include "engine/content/Content.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/PackedArt.h"
#include "engine/content/Template.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Describe.h"
#include "engine/core/Json.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TestContent.h"

#include <array>
#include <cstring>

using namespace Engine;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace ContentTests {

struct Tuning : Asset {
    ENGINE_OBJECT(Tuning);

    int Speed = 0;
    int Doubled = 0;

    // Doubled is not among the described fields, so it can come only from here. A value of 8 from
    // a Speed of 4 proves that the fields were filled before this ran.
    void OnLoaded() override { Doubled = 2 * Speed; }
};

// Global, because the engine creates the components that write to it. It outlives a test, so a
// test that reads it must clear it first.
std::vector<std::string> events;

struct Starter : Component {
    ENGINE_OBJECT(Starter);

    void OnStart() override { events.push_back("start"); }
};

} // namespace ContentTests

ENGINE_DESCRIBE(ContentTests::Tuning, Asset) {
    ENGINE_FIELDS(Speed);
}
ENGINE_DESCRIBE(ContentTests::Starter, Component) {}

using namespace ContentTests;

class Loading : public Testing::EngineTest {
protected:
    // Both members exist before this body runs, so errors during the installation are captured
    // too. The "cut" template is broken off inside a string on purpose.
    Loading() {
        content.AddSettings("settings/game/Tuning", R"({"$type": "ContentTests.Tuning", "Speed": 4})")
            .AddScene("scenes/Next", R"({"Components": {"ContentTests.Starter": {}}})")
            .AddTemplate("cut", R"({"Name": "Cu)")
            .Install();
    }

    std::filesystem::path BundleFile() const { return content.Folder() / content.Build().Bundles.begin()->first; }

    // Replaces the one value at a JSON pointer. It starts from the freshly built catalog each
    // time, so edits from earlier calls do not add up. Setting the package folder again makes
    // Content take up the changed file.
    void EditCatalog(const char* pointer, Json value) {
        Json catalog = ParseJson(content.Build().CatalogText);
        catalog[Json::json_pointer(pointer)] = std::move(value);
        WriteContentFile(content.Folder() / BuiltInCatalogName, catalog.dump());
        Content::Get().SetPackageFolder(content.Folder());
    }

    Testing::TestContent content;
    Testing::LogCapture log;
};

TEST_F(Loading, EveryKeyOfAnAssetGivesTheOneInstance) {
    const auto tuning = Content::Get().Load<Tuning>("settings/game/Tuning");
    EXPECT_EQ(tuning->Doubled, 8);
    // The address and the path of the source asset are two keys for one object, and asking for the
    // base type gives that same object.
    EXPECT_EQ(Content::Get().Load<Asset>("Assets/ResAddressables/3.GameScene/SO/Tuning.asset"), tuning);

    Content::Get().ClearCatalogs();
    // The built-in name leaves out the "settings/" prefix. The instance is still held here, so it
    // must be found again even after the catalogs are cleared.
    EXPECT_EQ(Content::Get().LoadBuiltIn<Tuning>("game/Tuning"), tuning);
    // An asset of another type gives null, and this is not logged as an error.
    EXPECT_FALSE(Content::Get().LoadBuiltIn<TextAsset>("game/Tuning"));
    EXPECT_THAT(log.Errors, ElementsAre());
}

TEST_F(Loading, ABlockingWaitNeedsNoFrameAndRunsNoCallback) {
    const auto handle = Content::Get().LoadAsync<Tuning>("settings/game/Tuning");
    const Task<> completion = handle.Completion();
    handle.Wait();
    // Weak, so that the handle alone keeps the asset alive and Release can be seen to free it.
    const std::weak_ptr tuning = handle.Result();
    EXPECT_FALSE(tuning.expired());
    // The asset is ready, but whoever waits on the task hears of it in a later frame, not from
    // inside Wait.
    EXPECT_FALSE(completion.IsDone());

    RunFrames();
    EXPECT_TRUE(completion.IsDone());
    handle.Release();
    EXPECT_TRUE(tuning.expired());
}

TEST_F(Loading, ASceneLoadCompletesBetweenTheLoadedEventAndTheFirstFrame) {
    events.clear();
    const Connection loaded =
        Service<World>().SceneLoaded.Connect([](const Scene& scene, SceneMode) { events.push_back(scene.Name); });
    // The last argument holds the scene back: ten frames pass without any event until Activate is
    // called.
    const LoadHandle handle = Content::Get().LoadSceneAsync("scenes/Next", SceneMode::Single, false);
    handle.OnCompleted([](const LoadHandle&) { events.push_back("completed"); });
    RunFrames(10);
    EXPECT_THAT(events, ElementsAre());

    handle.Activate();
    RunFrames(10);
    EXPECT_THAT(events, ElementsAre("Next", "completed", "start"));
}

TEST_F(Loading, AMissingSceneLeavesTheOldOne) {
    // The old scene may be cleared only once the new one is known to load, so this node has to
    // survive the failure.
    const Ref old = Node::Create();
    const LoadHandle handle = Content::Get().LoadSceneAsync("scenes/Nowhere");
    RunFrames(10);
    EXPECT_EQ(handle.Status(), LoadStatus::Failed);
    EXPECT_TRUE(old);
}

TEST_F(Loading, AMalformedTemplateIsNamed) {
    EXPECT_FALSE(Content::Get().Load<Template>("cut"));
    EXPECT_THAT(log.Errors, ElementsAre(AllOf(HasSubstr("cut"), HasSubstr("parse error"))));
}

TEST_F(Loading, AnImageCutShortIsNamedAndSoIsThePageUnderASprite) {
    const std::string page = PackedImage{2, 1, false, false, {1, 2, 3, 4, 5, 6, 7, 8}}.Encode();
    const std::string sprite = PackedSprite{.Texture = "art/page", .Width = 2, .Height = 1, .Size = {2, 1}}.Encode();
    // Three bytes end inside the header, and the other size lacks just the last byte of the image.
    for (const std::size_t size : {std::size_t{3}, page.size() - 1}) {
        log.Errors.clear();
        Testing::TestContent cut;
        cut.Add({"art/page", "Texture", page.substr(0, size), "art"}).Add({"art/picture", "Sprite", sprite, "art"});
        cut.Install();
        EXPECT_FALSE(Content::Get().Load<Texture>("art/page")) << size;
        EXPECT_FALSE(Content::Get().Load<Sprite>("art/picture")) << size;
        // The sprite itself is whole. Its error has to name the page as well, or the cause would
        // be hard to find.
        EXPECT_THAT(log.Errors,
                    ElementsAre(HasSubstr("\"art/page\""), AllOf(HasSubstr("art/picture"), HasSubstr("art/page"))))
            << size;
    }
}

TEST_F(Loading, ADamagedBundleIsNamedAndNeverReadWrong) {
    const std::string whole = ReadContentFile(BundleFile());
    const auto file = content.Folder() / "damaged.bundle";
    // Tries every position twice, once with the file cut there and once with that byte changed.
    // The xor with 0x55 flips four bits, so the byte always differs.
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string flipped = whole;
        flipped[at] ^= 0x55;
        for (const std::string& bytes : {whole.substr(0, at), flipped}) {
            WriteContentFile(file, bytes);
            try {
                // Two outcomes pass: the exact text, where the damage did not matter to this read,
                // or a ContentError that names the file. Wrong text or any other exception fails.
                EXPECT_EQ(Bundle(file).Read("cut.Template"), R"({"Name": "Cu)");
            } catch (const ContentError& error) {
                EXPECT_THAT(error.what(), HasSubstr("damaged.bundle"));
            }
        }
    }
}

TEST_F(Loading, ACatalogThatIsMalformedOrUnsafeLoadsNothing) {
    // Each case holds the place in the catalog, the value put there and a part of the expected
    // message. The largest 64-bit size is a valid whole number and is refused as a size, while
    // 1.8e129 already fails as a number. The last Id names a bundle that does exist, and is
    // refused all the same.
    const std::tuple<const char*, Json, const char*> cases[] = {
        {"/Format", 99, "catalog.json"},
        {"/Assets/0/3/0", 7, "catalog.json"},
        {"/Assets/0", "text", "catalog.json"},
        {"/Bundles/0/Key", "../other", "unsafe"},
        {"/Bundles/0/Name", "a/../../b", "unsafe"},
        {"/Bundles/0/Hash", "../../preferences", "unsafe"},
        {"/Bundles/0/Size", std::numeric_limits<std::int64_t>::max(), "unsafe"},
        {"/Bundles/0/Size", 1.8e129, "whole number"},
        {"/Bundles/0/Id", "../outside.bundle", "outside the package"},
        {"/Bundles/0/Id", BundleFile().string(), "outside the package"},
    };
    for (const auto& [pointer, value, message] : cases) {
        log.Errors.clear();
        EditCatalog(pointer, value);
        EXPECT_FALSE(Content::Get().Load<Tuning>("settings/game/Tuning")) << pointer;
        EXPECT_THAT(log.Errors, Contains(HasSubstr(message))) << pointer;
    }
}

TEST(PackedImages, AReaderGivesTheRowsInStripsAndThrowsPastThemOrOnDamage) {
    PackedImage image{3, 40, false, false, {}};
    // The values wrap at 256. Each row of 12 bytes starts 84 further than the one before, which
    // repeats only after 64 rows, so all 40 rows differ and a misplaced one is noticed.
    for (int i = 0; i < 4 * 3 * 40; ++i)
        image.Pixels.push_back(static_cast<std::uint8_t>(i * 7));
    const std::string bytes = image.Encode();
    PackedImageReader reader(bytes);
    EXPECT_EQ(reader.Header().Height, 40);
    std::vector<std::uint8_t> read(image.Pixels.size());
    // Strips of 16 rows are 192 bytes each. The 480 bytes come as 192, 192 and 96, and the minimum
    // keeps the last strip within the buffer.
    for (std::size_t at = 0; at < read.size(); at += 4 * 3 * 16)
        reader.Read(std::span(read).subspan(at, std::min<std::size_t>(4 * 3 * 16, read.size() - at)));
    EXPECT_EQ(read, image.Pixels);
    std::array<std::uint8_t, 4> more{};
    EXPECT_THROW(reader.Read(more), ContentError);

    // A header that claims more rows than the pixels hold.
    std::string tall = bytes;
    const std::int32_t height = 41;
    // The height is the 32-bit number at byte 4 of the header. The reader accepts it at first and
    // throws when 492 bytes are read where 480 exist.
    std::memcpy(tall.data() + 4, &height, sizeof height);
    PackedImageReader cut(tall);
    std::vector<std::uint8_t> all(4 * 3 * 41);
    EXPECT_THROW(cut.Read(all), ContentError);
    // With the last byte gone, the constructor itself throws, before anything is read.
    EXPECT_THROW(PackedImageReader(bytes.substr(0, bytes.size() - 1)), ContentError);
}

TEST(PackedImages, OneThatIsCutShortThrows) {
    const PackedImage image{2, 1, false, false, {1, 2, 3, 4, 5, 6, 7, 8}};
    const std::string bytes = image.Encode();
    EXPECT_EQ(PackedImage::Decode(bytes).Pixels, image.Pixels);
    // Every shorter length must throw, from no bytes at all to all but one.
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(PackedImage::Decode(bytes.substr(0, size)), ContentError);
}
