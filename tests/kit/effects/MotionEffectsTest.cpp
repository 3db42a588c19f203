/*
 * Checks components that move things: path followers, flights to a target, particles, rotators, a
 * wheel, a noisy line and a smoothed trail. Most nodes are built from JSON with few fields, so the
 * expected numbers also depend on the components' defaults. Tests run a set number of frames, or
 * until a condition holds, and then compare positions, angles or points.
 */
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSource.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/scene/World.h"
#include "kit/effects/motion/WheelRotator.h"
#include "support/SceneTest.h"

#include <fmt/format.h>

using namespace Engine;
using namespace Ostrel;
using Testing::IsAt;

using MotionEffectsTest = Testing::SceneTest;

TEST_F(MotionEffectsTest, AFollowerPassesThroughItsChainAndNeverLeavesIt) {
    const struct {
        const char* Fields;
        glm::vec2 Position;
    } cases[] = {
        {R"("_speed01": 0.5)", {-4.5F, -1.5F}},
        {R"("_speed01": 0.75, "_isOpenEnded": false)", {-9, -3}},
        {R"("_speed01": 0.875, "_isOpenEnded": false)", {-4.5F, -1.5F}},
        {R"("_speed01": -0.5)", {0, 0}},
        {R"("_duration": 0, "_wrapMode": "Once")", {0, 0}},
    };
    for (const auto& [fields, position] : cases) {
        // In a format string doubled braces stand for literal ones, so just the innermost pair is
        // replaced by the fields.
        Node& node = Make(fmt::format(R"({{"Components": {{"CatmullRomFollower": {{{}}}}}}})", fields));
        RunFrames(2);
        EXPECT_THAT(node.FindPath("Object")->Position(), IsAt(position.x, position.y)) << fields;
    }

    Node& canvas = Make(R"({"Components": {"Canvas": {}}, "Children": [
        {"Scale": 2, "Components": {"CatmullRomFollower": {}}}, {"Scale": 150, "Components": {"MoveToTarget": {}}}]})");
    // Under a canvas the follower's scale of 2 is multiplied by 120, while the other component's
    // 150 ends as 120, so the two do not share one rule.
    EXPECT_EQ(canvas.Child(0).Scale().x, 240);
    EXPECT_EQ(canvas.Child(1).Scale().x, 120);
}

TEST_F(MotionEffectsTest, AFlightEndsOnItsTargetAndSpawnsItsEffectOnce) {
    Node& root = Make(R"({"Children": [{"Position": [1, 0], "Components": {"MoveToTarget": {
        "_randomRangeMin": -2, "_randomRangeMax": 2, "_scaleCurve": [[0, 1], [1, 3]], "_endEffect": "templates/effects/Pop"}}}]})");
    // 64 frames are a little over one second, enough for the flight to end. The random range may
    // bend the path but must not shift the end point, and the scale curve must finish on its last
    // key, 3.
    RunFrames(64);
    EXPECT_THAT(root.FindNamed("Object")->WorldPosition(), IsAt(2, 1));
    EXPECT_EQ(root.FindNamed("Object")->Scale().x, 3);
    // The flying node and one effect. A second child too many would mean that the end was handled
    // in more than one frame.
    ASSERT_EQ(root.ChildCount(), 2);
    EXPECT_THAT(root.Child(1).WorldPosition(), IsAt(2, 1));
}

TEST_F(MotionEffectsTest, ParticlesArePulledToTheTargetAsTheyDie) {
    Node& node = Make(R"({"Components": {"MoveParticleToTarget": {}}})");
    const auto& source = Ref(node.Get<ParticleSource>());
    // Waits for a particle close to its death, when the pull must have brought it almost to (5,
    // 5). The last one in the list is still near its origin, so the pull grows with age.
    ASSERT_TRUE(RunUntil([&] { return !source->Particles().empty() && source->Particles()[0].Age() > 0.97F; }, 2));
    EXPECT_LT(glm::distance(source->Particles()[0].Position, glm::vec2(5, 5)), 0.1F);
    EXPECT_LT(glm::length(source->Particles().back().Position), 1);
}

TEST_F(MotionEffectsTest, ARotatorTurnsAboutItsNodesOwnAxes) {
    Node& node = Make(R"({"Rotation": [0, 0, 90], "Components": {"Rotator": {"_x": 18}}})");
    RunFrames(60);
    // The node's own X axis points up after the 90-degree turn and stays there, since it is the
    // axis of rotation. A turn about the world's X axis would have flipped it.
    EXPECT_THAT(node.WorldTransform().X, IsAt(0, 1));
    // The node's Y axis pointed to -1 at the start; 60 frames turned it half way round.
    EXPECT_GT(node.WorldTransform().Y.x, 0.99F);
}

TEST_F(MotionEffectsTest, AWheelRestsAtTheChosenAngleFromAnyStart) {
    for (const bool clockwise : {true, false}) {
        Node& node = Make(fmt::format(R"({{"Rotation": [0, 0, 30], "Components": {{"WheelRotator": {{"_isClockwise": {},
            "_prefixRotateInfos": [{{"duration": 0.2, "wheelCount": 3}}]}}}}}})",
                                      clockwise));
        // The list has one entry, so index 1 is out of range and yields a tween that is not alive.
        EXPECT_FALSE(node.Get<WheelRotator>()->RotPrefixInfo(1, 45).IsAlive());
        Await(node.Get<WheelRotator>()->Rot(45).Ended());
        // Three full turns and 45 degrees make 3 * 360 + 45 = 1125, negative when clockwise. The
        // starting angle of 30 does not appear in the result.
        EXPECT_EQ(node.Angle(), clockwise ? -1125 : 1125);
    }
}

TEST_F(MotionEffectsTest, ANoisyLineIsPinnedAtBothEndsWhateverItsLength) {
    const auto pointsWith = [&](const char* fields) {
        return Make(fmt::format(R"({{"Components": {{"LineRenderer": {{}}, "LineNoiser": {{{}}}}}}})", fields))
            .Get<LineRenderer>()
            ->Points;
    };
    const auto points = pointsWith("");
    // The line from (0, 0) to (5, 5) is about 7.07 long, so 70 segments are about 0.1 each, plus
    // one point to close the last.
    ASSERT_EQ(points.size(), 71);
    EXPECT_THAT(points.front(), IsAt(0, 0));
    EXPECT_THAT(points.back(), IsAt(5, 5));
    // A straight line would have x equal to y at each point, so a gap between them proves that
    // noise was added.
    EXPECT_TRUE(std::ranges::any_of(points, [](glm::vec3 point) { return std::abs(point.x - point.y) > 0.05F; }));

    EXPECT_TRUE(pointsWith(R"("_disappearOverTimeCurve": 0)").empty());
    // A segment length of zero must neither divide by zero nor loop endlessly, whether the line
    // has vanished or is drawn to its end point.
    EXPECT_TRUE(pointsWith(R"("_disappearOverTimeCurve": 0, "_segmentLength": 0)").empty());
    EXPECT_THAT(pointsWith(R"("_segmentLength": 0)").back(), IsAt(5, 5));
}

TEST_F(MotionEffectsTest, ATrailIsBentOnceTheNextStepIsKnownAndFadesWithoutItsOwner) {
    Node& node = Make(R"({"Components": {"TrailSpliner": {"_trailSrc": "templates/effects/Trail"}}})");
    const Ref<TrailRenderer> trail = Service<World>().Find<TrailRenderer>();
    RunFrames(2);
    const int first = trail->PointCount();
    node.SetPosition(glm::vec2(0.5F, 0));
    RunFrames();
    // The step adds three points on a straight line, because the curve through its end depends on
    // where the node goes next.
    ASSERT_EQ(trail->PointCount(), first + 3);
    EXPECT_EQ(trail->Point(first + 1).y, 0);

    node.SetPosition(glm::vec2(0.5F, 0.5F));
    RunFrames();
    // The turn upwards is now known, so the inner point is moved below the line after the fact,
    // while the step's end point stays at (0.5, 0).
    EXPECT_LT(trail->Point(first + 1).y, -0.03F);
    EXPECT_THAT(trail->Point(first + 2), IsAt(0.5, 0));

    node.Destroy();
    RunFrames(2);
    // The trail must outlast the node that fed it, then disappear by itself within a second.
    EXPECT_TRUE(trail);
    EXPECT_TRUE(RunUntil([&] { return !trail; }, 1));
}
