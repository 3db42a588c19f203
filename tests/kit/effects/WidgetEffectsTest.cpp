/*
 * Checks effects that bend, move, tint or fade widgets by reading back the geometry and colours
 * that result. The text tests make a label with one effect attached, then compare the corners of
 * its laid-out characters with positions worked out by hand. The slider tests change the value and
 * look at the material, handle and fill that follow it. Effects that work over time need frames to
 * be run between the change and the check.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "kit/effects/sliders/CustomMeshSlider.h"
#include "kit/effects/text/TextRotator.h"
#include "support/SceneTest.h"

#include <fmt/format.h>

using namespace Engine;
using namespace Ostrel;
using Testing::IsAt;

class WidgetEffectsTest : public Testing::SceneTest {
protected:
    static Label& Text(std::string_view text, std::string_view effect) {
        // Doubled braces come out of fmt as single ones; the two plain pairs take the text and the
        // effect, which is passed as a whole JSON member, name included.
        constexpr auto json =
            R"({{"Components": {{"UiRect": {{"Size": [400, 60]}}, "Label": {{"Font": "fonts/body", "Text": "{}"}}, {}}}}})";
        return *Make(fmt::format(json, text, effect)).Get<Label>();
    }
    static auto Corners(Label& label, int index) { return label.Layout().Characters()[index].Corners; }
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre, also for a turned
    // character.
    static glm::vec2 Centre(Label& label, int index) {
        return (Corners(label, index)[0] + Corners(label, index)[2]) / 2.0F;
    }
};

TEST_F(WidgetEffectsTest, TextStandsOnAnArcAlsoAfterItChangesAndIsPlainOnceDisabled) {
    Label& label = Text(
        "H",
        R"("TextRotator": {"_min_angle": 0, "_max_angle": 180, "_stringLengthBase": 2, "_stringLengthWeight": 1})");
    EXPECT_THAT(Centre(label, 0), IsAt(0, 0));

    label.SetText("HHH");
    // One letter stands at the top of the arc, (0, 0). The outer two of three stand at the ends of
    // a half circle of radius 450 around (0, -450).
    EXPECT_THAT(Centre(label, 0), IsAt(-450, -450));
    EXPECT_THAT(Centre(label, 2), IsAt(450, -450));
    // In an upright letter corners 0 and 1 share their x, so a gap between them shows that the
    // letter has been turned on its side.
    EXPECT_GT(Corners(label, 0)[0].x - Corners(label, 0)[1].x, 20);

    label.GetNode().Get<TextRotator>()->SetEnabled(false);
    label.SetText("HHHH");
    EXPECT_EQ(Corners(label, 0)[0].x, Corners(label, 0)[1].x);
}

TEST_F(WidgetEffectsTest, TextFollowsASplineEvenWithOneVisibleCharacter) {
    Label& label = Text("HH", R"("TextSpliner": {})");
    EXPECT_THAT(Centre(label, 0), IsAt(0, 0));
    EXPECT_THAT(Centre(label, 1), IsAt(200, 0));
    label.SetText(" H");
    // The space takes index 0 but is not visible, so H is the only character to place and stands
    // at the start. Spreading over the visible count less one would divide by zero here.
    EXPECT_THAT(Centre(label, 1), IsAt(0, 0));
}

TEST_F(WidgetEffectsTest, TextGrowsTowardsTheRightEdge) {
    const auto plain = Corners(Text("H", R"("CanvasGroup": {})"), 0);
    Label& label = Text("H", R"("TextDeformer": {})");
    // Turns an x measured from the middle of the 400 wide rectangle into a fraction of its width:
    // -200 gives 0, 0 gives 0.5 and 200 gives 1.
    const float left = plain[0].x / 400 + 0.5F;
    const float right = plain[3].x / 400 + 0.5F;
    // If both edges were at 0.5, the corner would move by 12.5 + 2.5 = 15 to the right and by 12.5
    // upwards.
    EXPECT_THAT(Corners(label, 0)[2] - plain[2], IsAt(50 * left * left + 10 * right * right, 25 * right));

    // With no width there is nothing to take a fraction of, yet the positions must stay finite.
    label.GetRect().SetSize({0, 0});
    EXPECT_TRUE(std::isfinite(Centre(label, 0).x));
}

TEST_F(WidgetEffectsTest, AMeshSliderScrollsItsTextureAndTurnsItsHandleAlongTheStrip) {
    Node& node = Make(R"({"Children": [{"Name": "Handle"}], "Components": {"UiRect": {"Size": [200, 150]},
        "CustomMeshSlider": {"sliderType": "ToLeft", "handle": "Handle", "Material": {}, "meshPivot": [0, 0], "mesh": {
            "Positions": [[0, 0], [0, 1], [2, 2], [2, 3], [4, 0], [4, 1]],
            "Uvs": [[0, 0], [0, 1], [0.5, 0], [0.5, 1], [1, 0], [1, 1]]}}}})");
    auto& slider = *node.Get<CustomMeshSlider>();
    slider.SetProgress(0.25F);
    EXPECT_THAT(slider.Material->GetTextureOffset("_MainTex"), IsAt(-0.75, 0));
    // The mesh is 4 x 3 units in a rectangle of 200 x 150, so a unit is 50. ToLeft starts at the
    // right: a quarter of the way is x = 3, where the middle of the strip is at y = 1.5. That is
    // (150, 75), or (50, 0) from the rectangle's centre.
    EXPECT_THAT(node.Child(0).Position(), IsAt(50, 0));
    EXPECT_NEAR(node.Child(0).Angle(), -45, 1e-3);
    slider.SetProgress(7);
    // Progress is held to 1, the left end of the strip: (0, 0.5) becomes (0, 25), less the centre
    // (100, 75).
    EXPECT_THAT(node.Child(0).Position(), IsAt(-100, -50));
}

TEST_F(WidgetEffectsTest, ASliderIsTintedAndShowsItsHandleOnlyAfterAChange) {
    Node& node = Make(R"({"Components": {"Slider": {"Fill": "Fill", "Handle": "Handle"}, "SliderHandleFader": {},
        "SliderColorUpdater": {"_gradient": ["#000000", "#ff0000"]}}, "Children": [
        {"Name": "Fill", "Components": {"UiRect": {}, "Image": {}}},
        {"Name": "Handle", "Active": false, "Components": {"UiRect": {}, "Image": {}}}]})");
    const Image& fill = *node.Child(0).Get<Image>();
    const Image& handle = *node.Child(1).Get<Image>();
    RunFrames(2);
    EXPECT_EQ(fill.Color, Color::White());

    // The second round shows that a handle which has faded out comes back with the next change.
    for (const float value : {0.25F, 0.5F}) {
        node.Get<Slider>()->SetValue(value);
        RunFrames(20);
        EXPECT_EQ(fill.Color, (Color{value, 0, 0, 1}));
        EXPECT_TRUE(handle.IsLive() && handle.Alpha() == 1);
        node.Get<Slider>()->SetValue(1);
        RunFrames(42);
        EXPECT_FALSE(handle.IsLive());
    }
}

TEST_F(WidgetEffectsTest, GroupFadingIsRaisedToAPower) {
    Node& root = Make(R"({"Components": {"CanvasGroup": {"Alpha": 0.5}}, "Children": [
        {"Components": {"CanvasGroup": {"Alpha": 0.8}, "Image": {}, "CanvasGroupPMAFader": {}}}]})");
    RunFrames();
    // Both groups multiply to 0.5 * 0.8 = 0.4 before the power is taken: 0.4 cubed is 0.064.
    EXPECT_NEAR(root.FindBelow<Image>()->Alpha(), 0.064, 1e-5);
}
