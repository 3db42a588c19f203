/*
 * Runs the packer from end to end on small content trees. Each test writes pictures, tables,
 * texts, templates or scenes into a temporary content folder and builds them. Most then install
 * the result into a package folder and read the assets back through the catalog and their bundles,
 * as a check on what was really packed. The types declared first stand in for a game's own, so
 * that tables, settings and components have described fields to be checked against. Problems from
 * the latest build are kept in the fixture, where a test can expect none or look for particular
 * ones.
 */
#include "pack/Packer.h"

#include "engine/content/Bundle.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/ContentMarks.h"
#include "engine/content/PackedArt.h"
#include "engine/content/Template.h"
#include "engine/core/Describe.h"
#include "engine/core/Json.h"
#include "engine/platform/headless/TemporaryFolder.h"
#include "engine/scene/Binding.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace PackTests {

enum class Taste { Sweet, Sour };
// Content spells these values by name, as "Sour" in a CSV cell, so an enumerator missing from this
// list could not be found by its name.
BOOST_DESCRIBE_ENUM(Taste, Sweet, Sour)

struct Fruit {
    ENGINE_RECORD(Fruit);

    int Index = 0;
    // A row whose cell is empty keeps this default, and its packed form leaves the field out: the
    // line "2,," is packed as {"Index":2}.
    Taste Flavour = Taste::Sweet;
    std::vector<int> Friends;
    std::string Mix;
};

// The two lists run in parallel: the key at a position belongs to the value at the same position,
// and is that row's Index.
struct FruitTable : Asset {
    ENGINE_OBJECT(FruitTable);

    std::vector<int> _keys;
    std::vector<std::shared_ptr<Fruit>> _values;
};

// The four texts become folders of the path that a version is published under, so the publishing
// test needs an asset of this type.
struct BuildConfig : Asset {
    ENGINE_OBJECT(BuildConfig);

    std::string gameCode, buildType, buildTarget, appVersion;
};

// Holds one field for each kind of check on a component: an enum, a text key, an asset named by
// address, an asset held directly, and a handler. Later and Now differ in what they cost: only the
// asset in Now adds its bundle to those that the holder needs.
struct Stall : Component {
    ENGINE_OBJECT(Stall);

    Taste Flavour = Taste::Sweet;
    std::string Title;
    AssetRef Later;
    std::shared_ptr<Asset> Now;
    Binding Clicked;
};

} // namespace PackTests

ENGINE_DESCRIBE(PackTests::Fruit) {
    ENGINE_FIELDS(Index, Flavour, Friends, Mix);
    // Each number in the list has to be the key of a row in FruitTable, here the very table that
    // the row is in.
    type.Mark("Friends", RowOf{"FruitTable"});
    // Keys within free text are picked out by the pattern, whose first group is the key. From
    // "[1:9][8:1]" it takes 1 and 8, and passes over the numbers after the colons.
    type.Mark("Mix", RowOf{"FruitTable", R"(\[(\d+):)"});
}
ENGINE_DESCRIBE(PackTests::FruitTable, Asset) {
    ENGINE_FIELDS(_keys, _values);
}
ENGINE_DESCRIBE(PackTests::BuildConfig, Asset) {
    ENGINE_FIELDS(gameCode, buildType, buildTarget, appVersion);
}
ENGINE_DESCRIBE(PackTests::Stall, Component) {
    ENGINE_FIELDS(Flavour, Title, Later, Now, Clicked);
    type.Mark("Title", TextKey{});
}

class Packing : public testing::Test {
protected:
    // Every test starts with this font, which gives texts something to be checked against. Its
    // file and licence come from the system's font folders, so the tests need that font installed.
    Packing() {
        Write("fonts/body.json", R"({"$type": "Font", "File": "/usr/share/fonts/truetype/woowa-bm/BMJUA_ttf.ttf",
                                     "Licence": "/usr/share/doc/fonts-woowa-bm/copyright"})");
    }

    void Write(const std::string& name, std::string_view text) { WriteContentFile(folders.Content / name, text); }

    // Attributes go on the root element, where the packer reads its data- settings, and fill goes
    // on a rectangle that covers the whole picture. With an empty fill the rectangle is black, as
    // SVG has it by default.
    void Draw(const std::string& name, std::string_view attributes, std::string_view fill) {
        Write(name,
              fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}><rect width="100%" height="100%" {}/></svg>)",
                          attributes, fill));
    }

    Pack::Packages Build() {
        Pack::Problems found;
        Pack::Packages packages = Pack::Build(folders, found);
        // Replaces what an earlier build found, so a test that builds twice sees only the problems
        // of the second.
        problems = found.Lines();
        return packages;
    }

    Catalog Install() {
        // The build has to come before the check below, since it is what fills in the problems.
        // Only the shipped package is installed, not the one for tests.
        const Package built = Build().Shipped;
        EXPECT_THAT(problems, ElementsAre());
        Pack::Install(built, package);
        return Catalog(built.CatalogText, "built", package);
    }

    // The first asset of that key, or the first of that kind.
    std::string Read(const Catalog& catalog, std::string_view key, std::string_view kind = {}) const {
        const std::span found = catalog.Find(key);
        // One key can stand for several assets: a picture with a page of its own has a sprite and
        // a texture under the same address, and kind tells them apart. The key and kind asked for
        // must be in the catalog.
        const auto asset =
            std::ranges::find_if(found, [&](const LocationPtr& each) { return kind.empty() || each->Kind == kind; });
        // An asset's first dependency is the bundle that holds it. The bundle's id is its file
        // name under the package folder, and the asset's id is its name inside that bundle.
        return Bundle(package / (*asset)->Dependencies.front()->InternalId).Read((*asset)->InternalId);
    }

    // Members are initialised in the order declared, and each path below is made from one above
    // it, so this order must be kept. The folder must also outlive everything that reads from it.
    TemporaryFolder temporary;
    const fs::path root = temporary.Path();
    const fs::path package = root / "package";
    const Pack::Folders folders{root / "content", root / "tests", root / "cache"};
    std::set<std::string> problems;
};

TEST_F(Packing, PicturesShareAPremultipliedPageWithTheirEdgesRepeated) {
    Draw("art/ui/red.svg", R"(width="20" height="10" data-pivot="0.5 0" data-border="1 2 3 4")",
         R"(fill="red" opacity="0.5")");
    Draw("art/ui/deep/blue.svg", R"(viewBox="0 0 8 8" data-scale="1")", R"(fill="blue")");
    // Wide enough to be given a page of its own unless it asks otherwise, which the next picture
    // does with data-page="shared".
    Draw("art/ui/wide.svg", R"(width="720" height="4")", "");
    Draw("art/ui/wide_shared.svg", R"(width="720" height="4" data-page="shared")", "");
    Draw("art/hud/guest.svg", R"(width="8" height="8" data-atlas="ui")", "");
    Draw("art/hud/host.svg", R"(width="8" height="8")", "");
    Draw("art/ui/sky.svg", R"(width="8" height="8" data-page="own" data-detail="soft")", "");
    const Catalog catalog = Install();

    const PackedSprite red = PackedSprite::Decode(Read(catalog, "art/ui/red"));
    // A picture that names no scale is drawn at one and a half times its size: 20 by 10 becomes 30
    // by 15. Pivot and border stay as written.
    EXPECT_EQ(std::pair(red.Width, red.Height), std::pair(30, 15));
    EXPECT_EQ(red.Pivot, glm::vec2(0.5f, 0));
    EXPECT_EQ(red.Border, glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(PackedSprite::Decode(Read(catalog, "art/ui/deep/blue")).Texture, red.Texture);
    EXPECT_EQ(PackedSprite::Decode(Read(catalog, "art/ui/wide")).Texture, "art/ui/wide");
    // A picture of another folder joins this page, where one of that folder's own does not.
    EXPECT_EQ(PackedSprite::Decode(Read(catalog, "art/ui/wide_shared")).Texture, red.Texture);
    EXPECT_EQ(PackedSprite::Decode(Read(catalog, "art/hud/guest")).Texture, red.Texture);
    EXPECT_NE(PackedSprite::Decode(Read(catalog, "art/hud/host")).Texture, red.Texture);

    const PackedImage page = PackedImage::Decode(Read(catalog, red.Texture));
    EXPECT_FALSE(page.Soft);
    EXPECT_TRUE(PackedImage::Decode(Read(catalog, "art/ui/sky", "Texture")).Soft);
    // The last pixel of a picture 30 by 15 is at (29, 14), so (-4, -4) and (33, 18) lie four
    // pixels beyond opposite corners and must repeat the edge. Red at half opacity is stored as
    // 128, 0, 0, 128, its colour already multiplied by its alpha.
    for (const glm::ivec2 offset : {glm::ivec2(-4, -4), glm::ivec2(0, 0), glm::ivec2(33, 18)}) {
        const auto* pixel = &page.Pixels.at(4 * ((red.Y + offset.y) * page.Width + red.X + offset.x));
        EXPECT_THAT(std::vector(pixel, pixel + 4), ElementsAre(128, 0, 0, 128));
    }
}

// What shows is widened to whole blocks of the smallest level drawn, and one more, within the picture.
TEST_F(Packing, APictureRecordsThePartThatShows) {
    const auto framed = [&](const std::string& name, std::string_view attributes) {
        // The rectangle starts at x = 0 for the picture named "edge" and at x = 10 for the others,
        // so that one of them touches the picture's border.
        Write(name, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" data-scale="1" {}>)"
                                R"(<rect x="{}" y="20" width="8" height="6" fill="red"/></svg>)",
                                attributes, name.find("edge") != std::string::npos ? 0 : 10));
    };
    framed("art/ui/framed.svg", "");
    framed("art/ui/edge.svg", "");
    framed("art/ui/tile.svg", R"(data-wrap="repeat")");
    Draw("art/ui/full.svg", R"(width="8" height="8")", R"(fill="blue")");
    const Catalog catalog = Install();

    const PackedSprite sprite = PackedSprite::Decode(Read(catalog, "art/ui/framed"));
    ASSERT_EQ(sprite.X % PackedImage::LevelBlock, 0);
    ASSERT_EQ(sprite.Y % PackedImage::LevelBlock, 0);
    // The rectangle covers x 10 to 18 and y 20 to 26. In steps of 4 that widens to 8 to 20 and 20
    // to 28, and one step more on each side gives 4 to 24 and 16 to 32: a part of 20 by 16.
    EXPECT_EQ(sprite.Shown, glm::ivec4(sprite.X + 4, sprite.Y + 16, 20, 16));
    const PackedSprite edge = PackedSprite::Decode(Read(catalog, "art/ui/edge"));
    // Here x runs from 0 to 8 and cannot widen to the left, so only the right side gains a step
    // and the width is 12.
    EXPECT_EQ(edge.Shown, glm::ivec4(edge.X, edge.Y + 16, 12, 16));
    // All zeros means that no part is recorded, as for a picture that repeats, or one that is
    // filled to its edges.
    EXPECT_EQ(PackedSprite::Decode(Read(catalog, "art/ui/tile")).Shown, glm::ivec4(0));
    EXPECT_EQ(PackedSprite::Decode(Read(catalog, "art/ui/full")).Shown, glm::ivec4(0));

    PackedSprite outside = sprite;
    // The part starts 4 pixels in, so with the full width of 40 it would end at 44, outside the
    // picture, and decoding has to refuse it.
    outside.Shown.z = sprite.Width;
    EXPECT_THROW(PackedSprite::Decode(outside.Encode()), ContentError);
}

TEST_F(Packing, APictureHasACopyOnEachAtlasThatItNames) {
    Draw("art/enemies/eye.svg", R"(width="8" height="8" data-copies="king dragon")", R"(fill="blue")");
    // A copy can only go to an atlas that some picture joins, so crown and wing are there to bring
    // "king" and "dragon" into being.
    Draw("art/enemies/crown.svg", R"(width="8" height="8" data-atlas="king")", "");
    Draw("art/enemies/wing.svg", R"(width="8" height="8" data-atlas="dragon")", "");
    const Catalog catalog = Install();

    const PackedSprite eye = PackedSprite::Decode(Read(catalog, "art/enemies/eye"));
    const PackedSprite onKing = PackedSprite::Decode(Read(catalog, CopyAddress("art/enemies/eye", "king")));
    const PackedSprite onDragon = PackedSprite::Decode(Read(catalog, CopyAddress("art/enemies/eye", "dragon")));
    const std::string kingPage = PackedSprite::Decode(Read(catalog, "art/enemies/crown")).Texture;
    EXPECT_EQ(onKing.Texture, kingPage);
    EXPECT_EQ(onDragon.Texture, PackedSprite::Decode(Read(catalog, "art/enemies/wing")).Texture);
    // The original stays on its own folder's page, so the three textures must all differ.
    EXPECT_THAT((std::set{eye.Texture, kingPage, onDragon.Texture}), testing::SizeIs(3));
    EXPECT_EQ(catalog.Find(CopyAddress("art/enemies/eye", "king")).front()->Dependencies.front()->Bundle->Name,
              "art-king");
    EXPECT_EQ(std::pair(onKing.Width, onKing.Size), std::pair(eye.Width, eye.Size));
    const PackedImage page = PackedImage::Decode(Read(catalog, kingPage));
    const auto* pixel = &page.Pixels.at(4 * (onKing.Y * page.Width + onKing.X));
    EXPECT_THAT(std::vector(pixel, pixel + 4), ElementsAre(0, 0, 255, 255));
}

TEST_F(Packing, TablesAndTextsTakeTheFormsThatTheGameReads) {
    // The table mixes Windows line ends, a blank line between rows and empty cells. The blank line
    // makes no row, and a semicolon separates the items of a list.
    Write("tables/FruitTable.csv", "Index,Flavour,Friends\r\n1,Sour,1;2\r\n\r\n2,,\r\n");
    // Both files feed one table per language, in the order of their names. A doubled quote inside
    // a quoted cell stands for one quote, and a backslash with n in a cell becomes a line break.
    Write("texts/basic/a.csv", "key,English,Korean\nhi,\"Well, \"\"hi\"\"\",안녕\n");
    Write("texts/basic/b.csv", "key,English,Korean\nbye,Bye\\nnow,잘 가");
    const Catalog catalog = Install();
    EXPECT_EQ(
        Read(catalog, "tables/FruitTable"),
        R"({"$type":"FruitTable","_keys":[1,2],"_values":[{"Index":1,"Flavour":"Sour","Friends":[1,2]},{"Index":2}]})");
    EXPECT_EQ(Read(catalog, "texts/LocalizeBasicEnglishTable"),
              R"([{"LocalizeKey":"hi","value":"Well, \"hi\""},{"LocalizeKey":"bye","value":"Bye\nnow"}])");
}

TEST_F(Packing, AFontShipsWithItsLicence) {
    EXPECT_THAT(Read(Install(), "fonts/body#licence"), HasSubstr("Open Font License"));
}

TEST_F(Packing, AnAssetNeedsTheBundlesOfAllThatItHolds) {
    Draw("art/ui/dot.svg", R"(width="2" height="2")", "");
    Write("templates/Stall.json", R"({"Components": {"Stall": {"Now": "art/ui/dot", "Later": "fonts/body"}}})");
    Write("scenes/Market.json", R"({"Children": [{"Template": "templates/Stall"}]})");
    const Catalog catalog = Install();
    std::vector<std::string> bundles;
    for (const LocationPtr& bundle : catalog.Find("scenes/Market").front()->Dependencies)
        bundles.push_back(bundle->Bundle->Name);
    // The scene's own bundle comes first, as Read relies on. The picture is reached through the
    // template, while the font's bundle is absent because Later only names it.
    EXPECT_THAT(bundles, ElementsAre("scenes", "art-ui", "templates"));
}

TEST_F(Packing, EveryProblemIsReportedWithItsFileAndField) {
    Write("art/ui/cut.svg", R"(<svg width="4" height="4"><g)");
    Write("art/ui/soft.svg", R"(<svg width="4" height="4" data-detail="soft"/>)");
    Write("art/ui/alone.svg", R"(<svg width="4" height="4" data-page="own" data-copies="hud"/>)");
    Write("art/ui/astray.svg", R"(<svg width="4" height="4" data-copies="nowhere"/>)");
    Write("settings/Odd.json", R"({"$type": "BuildConfig", "gameCode": 1, "colour": 2})");
    Write("tables/FruitTable.csv", "Index,Flavour,Friends,Mix,Price\n1,Bitter,1;7,[1:9][8:1],\n1,,,,\n2\n");
    Write("templates/Stall.json", R"({"Components": {"Kiosk": {}, "Stall": {"Flavour": "Salty", "Title": "nokey",
        "Later": "scenes/Gallery", "Now": "art/lost", "Clicked": "OnNothing", "Size": 1}}})");
    // The skeleton has bones but no animations, so the "Waltz" step below cannot be found. The
    // "Image.Color" step fails likewise, as that template has no Image.
    Write("skeletons/stick.json", R"({"Bones": {"root": {}}})");
    Write("templates/Dance.json",
          R"({"Active": false, "Components": {"SkeletonRenderer": {"Skeleton": "skeletons/stick"},
        "SequenceController": {"Steps": [{"Tween": "Image.Color"}, {"Animation": "Waltz"}]}}})");
    Write("texts/basic/a.csv", "key,English,Korean\nhalf,Half,\nrare,Rare,똠얌뷁햏\xEE\x80\x80\nhalf,Again,또\n");
    // This scene exists only in the test content. The shipped Stall that names it is therefore
    // reported, while the scene itself may use a shipped template without a problem.
    WriteContentFile(folders.TestContent / "scenes/Gallery.json", R"({"Template": "templates/Stall"})");
    const Pack::Packages packages = Build();

    const std::pair<const char*, const char*> expected[] = {
        {"cut.svg", "XML"},
        {"soft.svg", "data-detail: a soft picture needs a page of its own"},
        {"alone.svg", "data-copies: a picture of a page of its own"},
        {"astray.svg", "data-copies: no picture joins \"nowhere\""},
        {"Odd.json", "gameCode: expected text"},
        {"Odd.json", "no field \"colour\""},
        {"FruitTable.csv", "no field \"Price\""},
        {"FruitTable.csv", "line 2: Flavour: \"Bitter\""},
        {"FruitTable.csv", "Friends: FruitTable has no row 7"},
        {"FruitTable.csv", "Mix: FruitTable has no row 8"},
        {"FruitTable.csv", "line 3: Index: an earlier row"},
        {"FruitTable.csv", "line 4: 1 cells"},
        {"Stall.json", "Kiosk"},
        {"Stall.json", "Flavour: \"Salty\""},
        {"Stall.json", "Title: there is no text"},
        {"Stall.json", "Later: there is no asset"},
        {"Stall.json", "Now: there is no Asset"},
        {"Stall.json", "Clicked: no handler"},
        {"Stall.json", "no field \"Size\""},
        {"Dance.json", "no \"Image.Color\" to animate"},
        {"Dance.json", "no animation \"Waltz\""},
        {"a.csv", "half: it has no Korean"},
        {"a.csv", "half: the key is defined twice"},
        {"a.csv", "rare: no font has U+D58F"},
    };
    // Both parts must occur in the same problem, so a right message about the wrong file does not
    // pass. Problems beyond those listed are allowed.
    for (const auto& [file, message] : expected)
        EXPECT_THAT(problems, testing::Contains(AllOf(HasSubstr(file), HasSubstr(message))));
    EXPECT_THAT(problems, testing::Each(testing::Not(HasSubstr("Gallery.json"))));
    EXPECT_THAT(packages.Shipped.CatalogText, testing::Not(HasSubstr("Gallery")));
    EXPECT_THAT(packages.Tests.CatalogText, HasSubstr("Gallery"));
}

TEST_F(Packing, ALaterVersionHoldsOnlyWhatChanged) {
    Write(
        "settings/AppConfig.json",
        R"({"$type": "BuildConfig", "gameCode": "zqk", "buildType": "Live", "buildTarget": "Linux", "appVersion": "1.0"})");
    Draw("art/ui/dot.svg", R"(width="2" height="2")", "");
    Write("templates/Stall.json", "{}");
    // The installed package is what the later version is compared with, so it has to be in place
    // before the template changes.
    Install();
    Write("templates/Stall.json", R"({"Name": "Changed"})");
    // Without the cache everything is built afresh, and unchanged content must still come out the
    // same, or its bundles would be published again.
    fs::remove_all(folders.Cache);

    const fs::path folder = Pack::Publish(Build().Shipped, folders.Content, package, root / "www", "7");
    // The path is made of the config's code, type and target, then its version "1.0" joined with
    // the "7" passed in.
    EXPECT_EQ(folder, root / "www/zqk/Live/Linux/1.0.7/AssetBundles");
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.insert(entry.path().filename());
    // The picture, font and settings are unchanged, so beside the catalog only the templates
    // bundle is written.
    EXPECT_THAT(files, ElementsAre("catalog_1.0.json", testing::StartsWith("templates_")));
}
