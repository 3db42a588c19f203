/*
 * Exercises components that act on a node over its lifetime: delayed activation, timed
 * destruction, lowering the frame rate when idle, and scaling to the screen's shape. Nodes are
 * built from JSON, time is advanced in seconds or frames, and the node's state is then read.
 * Checks fall shortly before and after a deadline, so a timer that fails to restart, or that
 * survives its node, shows up.
 */
#include "engine/async/Coroutine.h"
#include "engine/async/Time.h"
#include "kit/effects/utility/AutoDestroy.h"
#include "kit/effects/utility/ObjectAutoScaler.h"
#include "support/SceneTest.h"

using namespace Engine;
using namespace Ostrel;

using LifetimeEffectsTest = Testing::SceneTest;

TEST_F(LifetimeEffectsTest, ADelayedNodeWaitsAtEveryEnableAndNotBeyondItsLife) {
    const std::size_t waits = Coroutine::LiveCount();
    Node& root = Make(R"({"Children": [{"Components": {"ObjectDelayActivator": {"delay": 0.5}}}]})");
    Node& node = root.Child(0);
    // Reports the node's own active flag, which can be true while its parent is inactive, as
    // happens below.
    const auto shownAfter = [&](double seconds) {
        RunSeconds(seconds);
        return node.IsActive();
    };
    EXPECT_FALSE(shownAfter(0.4));
    // Starts the delay of 0.5 afresh: 0.8 seconds have passed in total after the next check, yet
    // the node is still hidden.
    node.SetActive(true);
    EXPECT_FALSE(shownAfter(0.4));
    // Disabling the root ends the wait at once and leaves the node's flag on, so that enabling the
    // root can start a full new wait.
    root.SetActive(false);
    EXPECT_TRUE(shownAfter(0.05));
    root.SetActive(true);
    EXPECT_FALSE(shownAfter(0.4));
    EXPECT_TRUE(shownAfter(0.15));

    // Leaves a wait pending when the root is destroyed; the count of live coroutines must return
    // to its starting value.
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_FALSE(shownAfter(0.1));
    const Ref<Node> waiting = node;
    root.Destroy();
    RunFrames(2);
    EXPECT_FALSE(waiting);
    EXPECT_EQ(Coroutine::LiveCount(), waits);
}

TEST_F(LifetimeEffectsTest, ATimerDestroysOrHandsBackAndDisablingCutsItShort) {
    const auto make = [] { return Ref(Make(R"({"Components": {"AutoDestroy": {"autoDestroyTime": 0.5}}})")); };
    const Ref<Node> timed = make(), disabled = make(), pooled = make(), destroyed = make();
    // The callback takes the place of destruction, so this node ends up inactive but alive.
    pooled->Get<Corvane::AutoDestroy>()->ResetTimer(0, [](Node& node) { node.SetActive(false); });
    disabled->SetActive(false);
    destroyed->DestroyNow();
    RunSeconds(0.4);
    // At 0.4 of 0.5 seconds the disabled node is already gone, while the untouched one still
    // waits.
    EXPECT_TRUE(timed && !disabled);
    RunSeconds(0.15);
    EXPECT_FALSE(timed);
    EXPECT_TRUE(pooled && !pooled->IsActive());
}

TEST_F(LifetimeEffectsTest, TheFrameRateSleepsAfterTwoMinutesAndWakesAtATouch) {
    Time::SetTargetFrameRate(30);
    // Each frame of 1/60 second now counts as about 1.67 seconds: 70 frames make 117 seconds and
    // 75 make 125, either side of the two minutes.
    Time::SetScale(100);
    Make(R"({"Components": {"TargetFrameController": {}}})");
    RunFrames(70);
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    RunFrames(5);
    EXPECT_EQ(Time::TargetFrameRate(), 10);
    Press({10, 10});
    // These frames make about 167 seconds, longer than the idle time that lowered the rate before,
    // and the rate is still 30.
    RunFrames(100);
    EXPECT_EQ(Time::TargetFrameRate(), 30);
}

TEST_F(LifetimeEffectsTest, TheScaleFollowsTheScreensShape) {
    Node& node =
        Make(R"({"Scale": 2, "Components": {"ObjectAutoScaler": {"_screenOrientation": "Portrait", "_160x90": 1.1}}})");
    // The factor multiplies the node's own scale: 2 * 1.1 = 2.2.
    EXPECT_NEAR(node.Scale().x, 2.2, 1e-3);
    // The first and last shapes lie outside the supported range and keep a factor of 1; 2.777
    // still gets 1.5.
    for (const auto& [aspect, factor] : {std::pair(0.9F, 1.0), {2340.0F / 1080, 1.2}, {2.777F, 1.5}, {2.8F, 1.0}})
        EXPECT_NEAR(node.Get<ObjectAutoScaler>()->FactorAt(aspect), factor, 1e-3) << aspect;
}
