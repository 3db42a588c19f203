/*
 * Shows small screens built from JSON and compares where each rectangle ends up. Place gives left,
 * bottom, width and height in whole screen pixels, with y pointing up from the lower left corner.
 * Most tests use a 720 by 1280 screen, where one canvas unit is one pixel; the last two use 1080
 * by 2520, where it is 1.5. Changes made after Show need a frame or a Refresh before rows and
 * columns follow them.
 */
#include "engine/async/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "support/UiTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

using UiLayout = Testing::UiTest;

TEST_F(UiLayout, ShortFormsPlaceARectangleInAnyOrder) {
    // Margins run left, bottom, right, top: 720 - 10 - 30 = 680 wide and 1280 - 20 - 40 = 1220
    // high. Without an anchor a sized rectangle is centred: 360 - 50 + 10 = 320. The pivot follows
    // the anchor unless it is given, so TopRight ends at 720 - 10, while a centred pivot at
    // BottomLeft starts at -50. A stretched side ignores its size, as the 300 does.
    const std::pair<const char*, std::array<int, 4>> cases[] = {
        {R"({})", {0, 0, 720, 1280}},
        {R"({"Margin": [10, 20, 30, 40]})", {10, 20, 680, 1220}},
        {R"({"Size": [100, 50], "Position": [10, 5]})", {320, 620, 100, 50}},
        {R"({"Size": [100, 50], "Position": [-10, -10], "Anchor": "TopRight"})", {610, 1220, 100, 50}},
        {R"({"Pivot": [0.5, 0.5], "Anchor": "BottomLeft", "Size": [100, 50]})", {-50, -25, 100, 50}},
        {R"({"Size": [300, 80], "Anchor": "StretchTop", "Margin": [20, 0, 40, 0]})", {20, 1200, 660, 80}},
        {R"({"Anchor": "StretchRight", "Size": [60, 0]})", {660, 0, 60, 1280}},
    };
    for (const auto& [rect, expected] : cases) {
        // The doubled braces are literal ones for fmt; the single pair takes the rectangle.
        Node& node = Show(fmt::format(R"({{"Name": "A", "Components": {{"UiRect": {}}}}})", rect));
        EXPECT_EQ(Place("A"), expected) << rect;
        // Gone at once, so that the next case finds its own "A" and not this one.
        node.DestroyNow();
    }
}

TEST_F(UiLayout, AMovedNodeKeepsItsNewOffsetAndReparentingKeepsWhatWasAsked) {
    Show(R"({"Children": [
        {"Name": "Box", "Components": {"UiRect": {"Size": [200, 200]}}, "Children": [
            {"Name": "A", "Components": {"UiRect": {"Anchor": "TopRight", "Size": [20, 20]}}}]}]})");
    UiRect& rect = Find<UiRect>("A");
    // Puts the upper right corner of "A" at (410, 690), which is 50 left of and 50 below that of
    // the box. This offset is what it keeps: once the box is 400 wide its right side is at 560,
    // and "A" starts at 560 - 50 - 20 = 490.
    rect.GetNode().SetWorldPosition(glm::vec2(0.5f, 0.5f));
    Find<UiRect>("Box").SetSize({400, 200});
    EXPECT_THAT(Place("A"), ElementsAre(490, 670, 20, 20));

    // The same offset of 50, now from the corner of the screen: 720 - 50 - 20 = 650 and 1280 - 50
    // - 20 = 1210.
    rect.GetNode().SetParent(Root.Get(), Keep::Local);
    EXPECT_THAT(Place("A"), ElementsAre(650, 1210, 20, 20));

    // Moves the new parent first, so that keeping the world place calls for a new offset.
    Find<UiRect>("Box").SetAnchoredPosition({30, 0});
    rect.GetNode().SetParent(&Find<UiRect>("Box").GetNode(), Keep::World);
    EXPECT_THAT(Place("A"), ElementsAre(650, 1210, 20, 20));
}

TEST_F(UiLayout, RowsShareSpareRoomAndFollowTheirChildren) {
    Show(R"({"Components": {"UiRect": {"Anchor": "BottomLeft", "Size": [400, 100]},
                            "HorizontalLayout": {"Spacing": 10, "Padding": [20, 0, 20, 0]}}, "Children": [
        {"Name": "A", "Components": {"UiRect": {"Size": [100, 40]}}},
        {"Name": "B", "Components": {"UiRect": {"Size": [0, 60]}, "LayoutItem": {"Flexible": 1}}},
        {"Name": "C", "Components": {"LayoutItem": {"Ignored": true}}}]})");
    EXPECT_THAT(Place("A"), ElementsAre(20, 30, 100, 40));
    // "B" takes what is left over: 400 - 2 * 20 - 100 - 10 = 250. Each child is centred in height,
    // and the ignored "C" fills its parent as if there were no row.
    EXPECT_THAT(Place("B"), ElementsAre(130, 20, 250, 60));
    EXPECT_THAT(Place("C"), ElementsAre(0, 0, 400, 100));

    Find<UiRect>("A").GetNode().MoveToLast();
    RunFrames();
    // "B" now comes first and ends at 270, plus the spacing of 10.
    EXPECT_THAT(Place("A"), ElementsAre(280, 30, 100, 40));
    Find<UiRect>("B").GetNode().SetActive(false);
    RunFrames();
    // Without the flexible child nothing takes up the spare room, so "A" is centred in it.
    EXPECT_THAT(Place("A"), ElementsAre(150, 30, 100, 40));
}

TEST_F(UiLayout, AGridWrapsAndCentresItsLastRow) {
    Show(R"({"Name": "Grid", "Components": {"UiRect": {"Anchor": "BottomLeft", "Size": [210, 0]},
            "GridLayout": {"CellSize": [100, 50], "Spacing": [10, 20]}, "SizeFitter": {"Height": true}}, "Children": [
        {"Components": {"UiRect": {}}}, {"Name": "B", "Components": {"UiRect": {}}},
        {"Name": "C", "Components": {"UiRect": {}}}]})");
    // Two cells and a gap fill the width of 210 exactly, so three children need two rows: 2 * 50 +
    // 20 = 120.
    EXPECT_THAT(Place("Grid"), ElementsAre(0, 0, 210, 120));
    EXPECT_THAT(Place("B"), ElementsAre(110, 70, 100, 50));
    // Alone in the last row: (210 - 100) / 2 = 55.
    EXPECT_THAT(Place("C"), ElementsAre(55, 0, 100, 50));
}

TEST_F(UiLayout, AColumnGrowsWithItsWrappedTextAndThenRests) {
    Show(R"({"Name": "Column", "Components": {"UiRect": {"Size": [200, 0]}, "VerticalLayout": {"Stretch": true},
            "SizeFitter": {"Height": true}}, "Children": [
        {"Name": "Text", "Components": {"Label": {"Font": "fonts/body", "Text": "One"}, "SizeFitter": {"Height": true}}}]})");
    const int oneLine = Place("Column")[3];
    ASSERT_GT(oneLine, 0);
    Find<Label>("Text").SetText("Several words that cannot share a line");
    // Lays out again without running a frame.
    Service<UiSystem>().Refresh();
    EXPECT_GT(Place("Column")[3], 2 * oneLine);
    EXPECT_FALSE(Find<Label>("Text").Layout().Overflows());

    // A mark that any rebuild of the characters would wipe out; it has to be there after the idle
    // frames.
    Find<Label>("Text").Layout().Characters()[0].Corners[0] = {-7, -7};
    const auto work = [] { return std::pair(Service<UiSystem>().LayoutCount(), TextLayout::ShapedCount()); };
    const auto before = work();
    RunFrames(3);
    Service<Renderer>().Prepare();
    EXPECT_EQ(work(), before);
    EXPECT_EQ(Find<Label>("Text").Layout().Characters()[0].Corners[0], glm::vec2(-7, -7));
}

// What lays itself over something else as the frame ends, as the tutorial's holes and the hud's gauges do, finds the
// canvas fitted and laid out for a new shape in the first frame of it, and so does a press in that frame.
TEST_F(UiLayout, TheFirstFrameOfANewShapeIsLaidOutForItBeforeAnythingRuns) {
    Node& corner = Show(R"({"Name": "A", "Components": {"UiRect": {"Anchor": "TopRight", "Size": [20, 20]}}})");
    // Gives the pointer something to hit.
    corner.Add<Image>();
    std::vector<std::array<int, 4>> followed;
    std::vector<const Node*> pressed;
    // The connections are held until the end of the test, as both must be live during the frame.
    const Connection late = Runtime::On(Phase::LateFrame).Connect([&] { followed.push_back(Place("A")); });
    const Connection ui =
        Runtime::On(Phase::Ui).Connect([&] { pressed.push_back(Service<UiSystem>().HitTest({1070, 2510})); });
    GetPlatform().GetDisplay().Resize({1080, 2520});
    RunFrames(1);
    // The scale is 1080 / 720 = 1.5, so 20 becomes 30, and the corner starts at 1080 - 30 = 1050
    // and 2520 - 30 = 2490. The point tested above lies inside it.
    EXPECT_THAT(followed, ElementsAre(ElementsAre(1050, 2490, 30, 30)));
    EXPECT_THAT(pressed, ElementsAre(&corner));
}

struct TallScreen : Testing::UiTest {
    TallScreen() : UiTest({1080, 2520}) {}
};

TEST_F(TallScreen, TheCanvasKeepsItsWidthAndCoversTheView) {
    // The width stays 720 and the height follows the shape of the screen: 2520 / 1.5 = 1680.
    EXPECT_EQ(Find<UiRect>("Canvas").Size(), glm::vec2(720, 1680));
    EXPECT_THAT(Place("Canvas"), ElementsAre(0, 0, 1080, 2520));
}

}
