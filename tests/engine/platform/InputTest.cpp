/*
 * Feeds pointer, wheel and key events by hand and checks what the input reports within a frame.
 * Pressed, released, the event list and the wheel belong to one frame and are cleared by
 * BeginFrame, while held states last until the release. Events that begin outside Frame are
 * dropped before they reach this state.
 */
#include "engine/platform/Input.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using enum PointerEvent::Kind;

TEST(Input, AQuickClickIsPressedAndReleasedInOneFrameWhereItHappened) {
    Input input;
    input.Feed({Press, {1, 2}});
    input.Feed({Release, {1, 2}});
    // This move comes after the click in the same frame. The reported position must stay at the
    // click, or whoever reads it at the end of the frame would act on the wrong place.
    input.Feed({Move, {50, 50}});
    EXPECT_TRUE(input.PointerPressed() && input.PointerReleased() && !input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(1, 2));

    input.BeginFrame();
    EXPECT_FALSE(input.PointerPressed() || input.PointerReleased());
}

TEST(Input, ASecondFingerNeverBecomesThePrimaryPointer) {
    for (const bool multiTouch : {true, false}) {
        Input input;
        input.MultiTouchEnabled = multiTouch;
        input.Feed({Press, {1, 1}, 1});
        // Clears the first finger's press, so any press reported later would have come from the
        // second.
        input.BeginFrame();
        input.Feed({Press, {2, 2}, 2});
        input.Feed({Move, {3, 3}, 2});
        input.Feed({Release, {3, 3}, 2});

        // Without multi-touch the second finger's three events are dropped; with it they are
        // listed, but still leave the primary pointer alone.
        EXPECT_EQ(input.PointerEvents().size(), multiTouch ? 3u : 0u);
        EXPECT_TRUE(input.PointerHeld() && !input.PointerPressed() && !input.PointerReleased());
        EXPECT_EQ(input.PointerPosition(), glm::vec2(1, 1));
    }
}

// Beside the frame lies a border that nothing reaches, but a drag that began inside may go there.
TEST(Input, APointerOutsideTheFrameReachesNothing) {
    Input input;
    input.Frame = Rect{{100, 0}, {200, 100}};
    input.Feed({Move, {50, 50}});
    input.Feed({Press, {50, 50}});
    input.Feed({Release, {50, 50}});
    EXPECT_TRUE(input.PointerEvents().empty());
    EXPECT_FALSE(input.PointerPressed() || input.PointerReleased());

    // The frame spans 100 to 200 across. The press at 150 is inside, so the move and the release
    // at 250 still count, and the drag cannot get stuck.
    input.Feed({Press, {150, 50}});
    input.Feed({Move, {250, 50}});
    input.Feed({Release, {250, 50}});
    EXPECT_EQ(input.PointerEvents().size(), 3u);
    EXPECT_TRUE(input.PointerPressed() && input.PointerReleased());
}

// The wheel turns what lies under the mouse: over the border, nothing, however the mouse got there.
TEST(Input, TheWheelOverTheBorderTurnsNothing) {
    Input input;
    input.Frame = Rect{{100, 0}, {200, 100}};
    input.Feed({Move, {150, 50}});
    // This move is not reported as an event, yet it must be remembered: otherwise the wheel would
    // still act at 150, the last place inside.
    input.Feed({Move, {50, 50}});
    input.FeedWheel({0, 1});
    EXPECT_EQ(input.Wheel(), glm::vec2(0));

    input.Feed({Move, {150, 50}});
    input.FeedWheel({0, 1});
    EXPECT_EQ(input.Wheel(), glm::vec2(0, 1));

    input.BeginFrame();
    // A drag may carry the pointer over the border, but that does not let the wheel work there
    // once it has ended.
    input.Feed({Press, {150, 50}});
    input.Feed({Move, {250, 50}});
    input.Feed({Release, {250, 50}});
    input.FeedWheel({0, 1});
    EXPECT_EQ(input.Wheel(), glm::vec2(0));
}

TEST(Input, AHeldKeyIsPressedOnce) {
    Input input;
    input.FeedKey(Key::Back, true);
    EXPECT_TRUE(input.KeyPressed(Key::Back));
    input.BeginFrame();
    // A key that is held down may be fed again as down; without a release in between, it is not a
    // new press.
    input.FeedKey(Key::Back, true);
    EXPECT_TRUE(input.KeyHeld(Key::Back) && !input.KeyPressed(Key::Back));
}

} // namespace
} // namespace Engine
