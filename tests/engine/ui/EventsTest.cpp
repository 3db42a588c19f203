/*
 * Posts pointer, wheel and text events to the platform and checks what the widgets make of them.
 * Tests build their screen from JSON with Show, act through helpers such as Tap, Drag, Move and
 * Release, and then read widget state. Drag leaves the pointer down, so a test can change the
 * scene in the middle of a gesture before Release ends it. Points are on a 720 by 1280 screen with
 * y pointing up.
 */
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PagedScroll.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "support/LogCapture.h"
#include "support/UiTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

// The centre of the screen, where an object without an anchor of its own lies.
constexpr glm::vec2 Middle{360, 640};

class UiEvents : public Testing::UiTest {
protected:
    void CountClicks(std::string_view name) {
        Find<Button>(name).Clicked.Connect([this] { ++Clicks; }).Detach();
    }

    // Gives an empty string where nothing is hit.
    std::string Hit(glm::vec2 point) {
        const Node* node = Service<UiSystem>().HitTest(point);
        return node ? node->Name() : "";
    }

    // Runs frames after posting, so the event has been handled on return. Tests that need two
    // events in one go post the first one directly.
    void Type(TextEvent::Kind kind, std::string text = {}) {
        GetPlatform().Post(TextEvent{kind, std::move(text)});
        RunFrames();
    }

    // A view 400 high over 1000 of content.
    ScrollView& ShowList() {
        // With 1000 of content in a view of 400, the content can travel 600, the figure the wheel
        // test ends on.
        Show(R"({"Template": "templates/ui/ScrollList", "Components": {"UiRect": {"Size": [400, 400]}},
            "Overrides": {"Content": {"Children": [
                {"Template": "templates/ui/Button", "Components": {"UiRect": {"Size": [0, 984]}}}]}}})");
        return Find<ScrollView>("List");
    }

    int Clicks = 0;
};

TEST_F(UiEvents, AButtonClicksOnlyWhenReleasedOnItAndInteractable) {
    Show(R"({"Name": "Group", "Components": {"CanvasGroup": {}}, "Children": [{"Template": "templates/ui/Button"}]})");
    CountClicks("Button");
    Tap(Middle);
    EXPECT_EQ(Clicks, 1);

    // Sliding off the button with the pointer down releases its pressed look, and letting go out
    // there is no click.
    Drag(Middle, {10, 10});
    EXPECT_FALSE(Find<Button>("Button").IsPressed());
    Release({10, 10});
    Find<CanvasGroup>("Group").Interactable = false;
    Tap(Middle);
    // Switched back on, so that the next tap is refused by the button's own flag alone.
    Find<CanvasGroup>("Group").Interactable = true;
    Find<Button>("Button").Interactable = false;
    Tap(Middle);
    EXPECT_EQ(Clicks, 1);
}

// A button that spends and stays takes no second tap of a double tap after one of its own, nor a third while within a
// double tap's time (0.35 s) of the first; a tap elsewhere between makes no double tap. Gaps are in frames of 1/60 s
// from the release of the tap before.
TEST_F(UiEvents, AButtonThatIgnoresSecondTapsTakesOneTapOfADoubleTap) {
    Show(R"({"Children": [{"Template": "templates/ui/Button"},
        {"Name": "Elsewhere", "Components": {"UiRect": {"Anchor": "BottomLeft", "Size": [50, 50]}, "Image": {}}}]})");
    CountClicks("Button");
    const auto taps = [&](bool ignores, std::initializer_list<int> gaps, bool elsewhere = false) {
        Find<Button>("Button").IgnoresSecondTap = ignores;
        Tap(Middle);
        if (elsewhere)
            Tap({10, 10});
        for (const int gap : gaps) {
            // One frame less, as the tap itself takes up the last frame of the gap.
            RunFrames(gap - 1);
            Tap(Middle);
        }
        // Longer than a double tap's time, so the last tap of one case cannot pair with the first
        // tap of the next.
        RunSeconds(1);
        return std::exchange(Clicks, 0);
    };
    // 21 frames are exactly 0.35 s and still make a double tap; 22 frames, about 0.367 s, no
    // longer do.
    for (const int gap : {1, 10, 21}) {
        EXPECT_EQ(taps(true, {gap}), 1) << gap;
        EXPECT_EQ(taps(false, {gap}), 2) << gap;
    }
    EXPECT_EQ(taps(true, {22}), 2);
    EXPECT_EQ(taps(true, {10, 10}), 1);
    // The third tap comes 10 + 12 = 22 frames after the first and counts, though it is just 12
    // frames after the second. With 10 + 10 = 20 above it does not.
    EXPECT_EQ(taps(true, {10, 12}), 2);
    EXPECT_EQ(taps(true, {1}, true), 2);
}

TEST_F(UiEvents, ThePointerMeetsWhatIsOnTop) {
    Show(R"({"Children": [
        {"Name": "Raised", "Components": {"UiRect": {"Anchor": "TopLeft", "Size": [50, 50]}, "Image": {},
                                          "Canvas": {"OwnSorting": true, "SortingOrder": 1}}},
        {"Name": "Clear", "Components": {"Image": {"Color": "#ffffff00"}}},
        {"Components": {"UiRect": {"Size": [100, 100]}, "ClipMask": {}}, "Children": [
            {"Name": "Clipped", "Components": {"UiRect": {"Size": [600, 600]}, "Image": {}}}]},
        {"Name": "Hole", "Components": {"UiRect": {"Size": [300, 300]}, "MaskHole": {}}},
        {"Name": "Dim", "Components": {"DimMask": {}}},
        {"Name": "Collapsed", "Scale": [0, 0, 1], "Components": {"Image": {}}},
        {"Components": {"CanvasGroup": {"Hittable": false}, "Image": {}}}]})");
    // Later siblings lie on top, but the last one is not hittable and the collapsed one has no
    // area. The hole, 210 to 510 across, lets the point through the dimming, and the mask leaves
    // "Clipped" the 100 by 100 around the centre.
    EXPECT_EQ(Hit(Middle), "Clipped");
    // Inside the hole but outside the clip mask, so the pointer falls through to the image below,
    // which is hit despite being fully transparent.
    EXPECT_EQ(Hit({460, 640}), "Clear");
    EXPECT_EQ(Hit({600, 640}), "Dim");
    // First among its siblings, yet above the dimming through its own sorting order.
    EXPECT_EQ(Hit({10, 1270}), "Raised");
}

TEST_F(UiEvents, ADragScrollsInsteadOfClickingAndCoastsToRestInside) {
    ScrollView& view = ShowList();
    CountClicks("Button");
    // A move of 5 is still a tap; the 150 below is a scroll and must not click.
    Drag(Middle, Middle + glm::vec2(0, 5));
    Release(Middle + glm::vec2(0, 5));
    EXPECT_EQ(Clicks, 1);

    Drag(Middle, Middle + glm::vec2(0, 150));
    Release(Middle + glm::vec2(0, 150));
    EXPECT_EQ(Clicks, 1);
    const float released = view.Content->AnchoredPosition().y;
    RunSeconds(4);
    // The content goes on by itself after the release, and its velocity ends at exactly zero.
    EXPECT_GT(view.Content->AnchoredPosition().y, released + 100);
    EXPECT_EQ(view.Velocity, glm::vec2(0));

    // 1 is the top, where the content is at 0. Pulling 300 beyond it moves the content by less
    // than the pointer, and the release lets it spring back.
    view.SetVerticalPosition(1);
    Drag(Middle, Middle - glm::vec2(0, 300));
    EXPECT_THAT(view.Content->AnchoredPosition().y, testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    Release(Middle);
    RunSeconds(1);
    EXPECT_NEAR(view.NormalizedPosition().y, 1, 1e-4);

    // Far more than the list can scroll, so it stops at the other end: 1000 - 400 = 600.
    GetPlatform().PostWheel({0, -100});
    RunFrames();
    EXPECT_NEAR(view.Content->AnchoredPosition().y, 600, 0.01);
}

TEST_F(UiEvents, ASwipeTurnsOnePageAndASlowShortDragDoesNot) {
    Show(R"({"Template": "templates/ui/Pager", "Overrides": {"Content": {"Children": [
        {"Name": "A"}, {"Name": "B"}, {"Name": "C"}]}}})");
    auto& pager = Find<PagedScroll>("Pager");
    // 160 of 720 is well below half a page, so it is the speed that turns the page.
    Drag(Middle, {200, 640}, 5);
    Release({200, 640});
    RunSeconds(1);
    EXPECT_EQ(pager.SelectedPage(), 1);
    EXPECT_THAT(Place("B"), ElementsAre(0, 0, 720, 1280));

    Drag(Middle, {200, 640});
    // Holding still before letting go takes the speed away, and the same distance leaves the page
    // where it was.
    RunSeconds(0.5);
    Release({200, 640});
    RunSeconds(1);
    EXPECT_THAT(Place("B"), ElementsAre(0, 0, 720, 1280));
}

TEST_F(UiEvents, ASliderFollowsThePointerWithinItsRange) {
    Show(R"({"Template": "templates/ui/Slider",
             "Components": {"Slider": {"Value": 7, "MaxValue": 10, "WholeNumbers": true}}})");
    const auto& slider = Find<Slider>("Slider");
    EXPECT_EQ(slider.Value(), 7);
    // A little right of the centre is just over 5, which whole numbers round to 5.
    Drag(Middle, {365, 640});
    EXPECT_EQ(slider.Value(), 5);
    // The pointer is at the bottom of the screen by now, but the slider follows it as long as it
    // is held, and stops at its maximum.
    Move({719, 0});
    EXPECT_EQ(slider.Value(), 10);
}

TEST_F(UiEvents, AFieldEditsWholeCharactersWithinItsLimit) {
    using enum TextEvent::Kind;
    Show(R"({"Template": "templates/ui/InputField", "Components": {"InputField": {"CharacterLimit": 5}}})");
    auto& field = Find<InputField>("InputField");
    std::vector<std::string> ended;
    field.EditEnded.Connect([&](std::string text) { ended.push_back(std::move(text)); }).Detach();
    // Setting the text from code does not start an edit.
    field.SetText("a");
    EXPECT_FALSE(Service<Input>().IsTextInputActive());

    Tap(Middle);
    Type(Insert, "물\n약bcdef");
    // The newline is dropped, and the limit counts characters, not bytes: the "a" and four more
    // make five.
    EXPECT_EQ(field.Text(), "a물약bc");
    // Puts the caret after the second character, then removes one to its left and one to its
    // right, which leaves the caret behind the "a".
    for (const auto key : {Home, Right, Right, Backspace, Delete})
        Type(key);
    // Text being composed shows in the label but is not part of the field's text until the edit
    // ends, as the tap outside does below.
    Type(Compose, "하");
    EXPECT_EQ(field.Text(), "abc");
    EXPECT_EQ(field.TextLabel->Text(), "a하bc");
    Tap({10, 10});
    EXPECT_THAT(ended, ElementsAre("a하bc"));
    EXPECT_FALSE(Service<Input>().IsTextInputActive());

    // Dragging to the left selects what was typed, so the insert replaces it all.
    Drag({550, 640}, {100, 640});
    Release({100, 640});
    Type(Insert, "<b>");
    Type(Submit);
    // The label shows typed tags as they are and does not read them as markup.
    EXPECT_EQ(field.TextLabel->Layout().PlainText(), "<b>");
    EXPECT_EQ(ended.size(), 2U);
}

TEST_F(UiEvents, ADragOrAnEditEndsQuietlyWithItsTarget) {
    const Testing::LogCapture log;
    Node& list = ShowList().GetNode();
    Drag(Middle, {360, 700});
    // Destroyed while the pointer still drags it; the moves and the release that follow have lost
    // their target.
    list.Destroy();
    Move({360, 720});
    Move({360, 740});
    Release(Middle);

    Node& field = Show(R"({"Template": "templates/ui/InputField"})");
    Tap(Middle);
    ASSERT_TRUE(Service<Input>().IsTextInputActive());
    // The field is destroyed from within the report of its own change.
    field.Get<InputField>()->ValueChanged.Connect([&](const std::string&) { field.DestroyNow(); }).Detach();
    // Posted without running a frame, so "b" is already waiting when "a" destroys the field.
    GetPlatform().Post(TextEvent{TextEvent::Kind::Insert, "a"});
    Type(TextEvent::Kind::Insert, "b");
    EXPECT_FALSE(Service<Input>().IsTextInputActive());
    EXPECT_THAT(log.Errors, testing::IsEmpty());
}

TEST_F(UiEvents, AZeroScaleOrSizeLosesNothing) {
    ScrollView& view = ShowList();
    view.SetVerticalPosition(0.5f);
    // Ends where it starts: the pointer is pressed and held without scrolling.
    Drag(Middle, {360, 640});
    // At scale zero a screen point has no matching point in the view, and the scroll position must
    // not suffer from it.
    view.GetNode().SetScale(0.0f);
    RunFrames(5);
    EXPECT_NEAR(view.NormalizedPosition().y, 0.5f, 1e-4);

    view.GetRect().SetSize({0, 0});
    Move({360, 800});
    Move({360, 900});
    Release(Middle);
    Service<Renderer>().Prepare();
    // The sum is finite only if both parts are, so one check covers position and velocity.
    EXPECT_TRUE(std::isfinite(view.Content->AnchoredPosition().y + view.Velocity.y));
}

}
