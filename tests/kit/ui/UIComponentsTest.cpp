/*
 * Runs several UI components on a screen of 720 x 1280 and checks where they end up and what a
 * touch does to them. The layout test compares rectangles on the screen, given as left, bottom,
 * width and height. The others send taps and drags through the real input path, so what lies under
 * the finger decides which component hears of them.
 */
#include "engine/ui/Label.h"
#include "kit/ui/CButtonEXComponent.h"
#include "kit/ui/UIScrollConflictManager.h"
#include "kit/ui/UITextLink.h"
#include "support/UiTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

struct UIComponents : Testing::UiTest {};

TEST_F(UIComponents, APanelKeepsToTheSafeAreaAndItsBackgroundsReachPastIt) {
    GetPlatform().GetDisplay().SetSafeInsets({.Left = 30, .Bottom = 40, .Top = 100});
    Show(
        R"({"Name": "Panel", "Components": {"UiRect": {"Margin": [10, 0, 10, 0]}, "UISafeAreaController": {}}, "Children": [
        {"Name": "Full", "Components": {"UiRect": {}, "UIBackgroundSafeAreaControl": {}}},
        {"Name": "Wide", "Components": {"UiRect": {}, "UIBackgroundSafeAreaControl": {"type": 3, "Bottom_Offset": 5}}},
        {"Name": "Bar", "Components": {"UiRect": {"Anchor": "StretchTop", "Size": [0, 80]},
                                       "UIBackgroundSafeAreaControl": {"type": 8}}},
        {"Name": "Cover", "Components": {"UiRect": {"Size": [10, 10]}, "StrechImage": {}}}]})");
    RunFrames();
    // The height is 1280 less the insets of 40 and 100. The left inset of 30 has no effect: the 10
    // is the panel's own margin.
    EXPECT_THAT(Place("Panel"), ElementsAre(10, 40, 700, 1140));
    EXPECT_THAT(Place("Full"), ElementsAre(0, 0, 720, 1280));
    // Reaches both sides of the screen but keeps between the insets: from 40 + 5 = 45 up to 1180.
    EXPECT_THAT(Place("Wide"), ElementsAre(0, 45, 720, 1135));
    // Its lower edge stays 80 below the safe top, 1180 - 80 = 1100, and it grows by the inset of
    // 100 to the screen's top.
    EXPECT_THAT(Place("Bar"), ElementsAre(10, 1100, 700, 180));
    EXPECT_THAT(Place("Cover"), ElementsAre(0, 0, 720, 1280));

    GetPlatform().GetDisplay().Resize({720, 1600});
    RunFrames();
    EXPECT_THAT(Place("Panel"), ElementsAre(10, 40, 700, 1460));
    // Growing the bar must start from its own height of 80 each time, or the inset would be added
    // again after a resize.
    EXPECT_THAT(Place("Bar"), ElementsAre(10, 1420, 700, 180));
}

TEST_F(UIComponents, AnExtendedButtonFiresWhenAllowedAndLetsItsListScroll) {
    Show(R"({"Name": "List", "Components": {"ScrollView": {"Content": "Content"}}, "Children": [
        {"Name": "Flag", "Active": false},
        {"Name": "Content", "Components": {"UiRect": {"Size": [720, 3000]}, "Image": {}, "Button": {"Interactable": false},
         "CButtonEXComponent": {"buttonEvent": {"PointerClick": {"Target": "Flag", "Method": "SetActive", "Argument": true}}}}}]})");
    // The flag starts inactive, so the search has to include inactive nodes.
    const Node& flag = *Root->FindNamed("Flag", Inactive::Include);
    Tap({360, 640});
    EXPECT_FALSE(flag.IsActive());
    Find<CButtonEXComponent>("Content").forceUse = true;
    Tap({360, 640});
    EXPECT_TRUE(flag.IsActive());

    // The button covers the content, yet the drag has to reach the list behind it. The bound of
    // 200 leaves room for travel lost before a drag begins.
    Drag({360, 400}, {360, 700});
    EXPECT_GT(Find<UiRect>("Content").AnchoredPosition().y, 200);
}

TEST_F(UIComponents, ACarouselHandsSteepDragsToItsList) {
    // Paths start at the root of the JSON, so "." is the list. Inertia is off so that positions
    // stand still once the finger stops.
    Show(R"({"Name": "List", "Components": {"ScrollView": {"Content": "Rows", "Inertia": false}}, "Children": [
        {"Name": "Rows", "Components": {"UiRect": {"Size": [720, 3000]}}, "Children": [
            {"Name": "Carousel", "Components": {"UIScrollConflictManager": {"ParentScrollRect": "."},
             "ScrollView": {"Content": "Rows/Carousel/Pages", "Horizontal": true, "Vertical": false, "Inertia": false}},
             "Children": [{"Name": "Pages", "Components": {"UiRect": {"Size": [3000, 3000]}, "Image": {}}}]}]}]})");
    const auto moved = [&] {
        return glm::vec2(Find<UiRect>("Pages").AnchoredPosition().x, Find<UiRect>("Rows").AnchoredPosition().y);
    };
    // Rising 300 over 100 across counts as steep and moves the list alone; 300 over 150 is still
    // the carousel's. The limit lies between those two slopes.
    Drag({300, 400}, {400, 700});
    Release({400, 700});
    const glm::vec2 afterSteep = moved();
    EXPECT_EQ(afterSteep.x, 0);
    EXPECT_GT(afterSteep.y, 200);

    Drag({300, 400}, {450, 700});
    EXPECT_GT(moved().x, 100);
    EXPECT_EQ(moved().y, afterSteep.y);
}

TEST_F(UIComponents, ALinkIdIsANameOrANumber) {
    Show(R"({"Name": "Text", "Components": {"Label": {"Font": "fonts/body"}, "UITextLink": {}}})");
    std::vector<eTextLinkType> heard;
    // Declared after the vector it writes to, so the connection ends first.
    const Connection listening =
        Find<UITextLink>("Text").OnClickLink.Connect([&](eTextLinkType type) { heard.push_back(type); });
    // A name must match in case, and a number must be the whole id: "opengdpr" and "1x" report
    // nothing, while "1" gives the type with that value.
    for (const char* id : {"OpenGDPR", "opengdpr", "1", "1x"}) {
        Find<Label>("Text").SetText(fmt::format("<link=\"{}\">wwwww</link>", id));
        Tap({360, 640});
    }
    EXPECT_THAT(heard, ElementsAre(eTextLinkType::OpenGDPR, eTextLinkType::OpenPrivacyPolicy));
}

}
