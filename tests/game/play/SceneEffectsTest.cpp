/*
 * Runs camera, shake, bounce, press and sequence components on nodes built from JSON and compares
 * the node's transform after a known number of frames. A frame is a sixtieth of a second, so 30
 * frames are half of a one-second effect. The effects are also interrupted midway, to show where
 * they restart from and that they end exactly at rest.
 */
#include "game/play/visuals/SceneEffects.h"

#include "engine/animation/SequenceController.h"
#include "engine/render/Camera.h"
#include "support/SceneTest.h"

namespace Game {
namespace {

using Engine::Node;
using Testing::IsAt;

using SceneEffects = Testing::SceneTest;

TEST_F(SceneEffects, TheCameraShowsAllOfItsReferenceAreaOnAnyScreen) {
    const Node& view = Make(R"({"Components": {
        "Camera": {}, "CameraResolution": {"PixelsToUnit": 100, "ReferenceSize": [720, 1280]}}})");
    // The reference area is 7.2 by 12.8 units, so half its height is 6.4. A 360 by 840 screen is
    // narrower, and fitting the width needs 7.2 * 840 / 360 / 2 = 8.4; the wider 768 by 1024 keeps
    // 6.4.
    const std::pair<glm::ivec2, float> cases[] = {{{540, 960}, 6.4f}, {{360, 840}, 8.4f}, {{768, 1024}, 6.4f}};
    for (const auto& [screen, halfHeight] : cases) {
        GetPlatform().GetDisplay().Resize(screen);
        RunFrames();
        EXPECT_NEAR(view.Get<Engine::Camera>()->OrthographicSize, halfHeight, 1e-4) << screen.x;
    }
}

TEST_F(SceneEffects, AShakeStaysAboveItsRestAndReturnsThereEvenWhenRestartedOrSlowed) {
    const Node& camera = Make(R"({"Position": [1, 2, -10], "Components": {"CameraShake": {}}})");
    const glm::vec3 rest = camera.Position();
    // With time stopped, the shake can end only if it runs on unscaled time.
    Engine::Time::SetScale(0);
    for (int frame = 0; frame < 30; ++frame) {
        // A shake of 0.2 seconds lasts 12 frames, so each restart comes while the camera is still
        // displaced. The rest position must not be taken anew from there.
        if (frame % 10 == 0)
            camera.Get<CameraShake>()->StartShake(0.2f, 0.5f);
        RunFrames();
        const glm::vec3 offset = camera.Position() - rest;
        EXPECT_TRUE(std::abs(offset.x) <= 0.5f && offset.y > 0 && offset.y <= 1 && offset.z == 0) << frame;
    }
    RunFrames(5);
    EXPECT_EQ(camera.Position(), rest);
}

TEST_F(SceneEffects, ABounceRestartsAndEndsAtRestWhereverItsCurveEnds) {
    const Node& node = Make(R"({"Components": {"PositionBouncer":
        {"Target": ".", "Pos": [1, 0, 0], "Dir": [1, 4, 0], "Curve": "Linear", "Duration": 1}}})");
    // The second round begins at frame 30 of the first. It reaches y = 4 * 15 / 60 = 1 only if
    // Play starts over; going on would give 3.
    for (const int frames : {30, 15}) {
        node.Get<PositionBouncer>()->Play();
        RunFrames(frames);
        EXPECT_THAT(node.Position(), IsAt(1, frames / 15.0));
    }
    RunSeconds(1);
    EXPECT_EQ(node.Position(), glm::vec3(1, 0, 0));
}

TEST_F(SceneEffects, APressScalesUntilTheFingerLiftsWhereverThatHappens) {
    const Node& node = Make(R"({"Scale": [2, 2, 1], "Components":
        {"TouchScaler": {"Target": ".", "TargetScaler": 1.5, "Duration": 0.1}}})");
    Press({10, 10});
    node.Get<TouchScaler>()->OnPress({});
    RunFrames(3);
    // The target is 2 * 1.5 = 3, and three of the six frames cover half the way.
    EXPECT_THAT(node.Scale(), IsAt(2.5, 2.5));
    RunFrames(20);
    EXPECT_THAT(node.Scale(), IsAt(3, 3));
    Release({300, 300});
    EXPECT_EQ(node.Scale(), glm::vec3(2, 2, 1));
}

TEST_F(SceneEffects, APlayerRunsItsSequencesBackFromTheirEndAndSkipsMissingOnes) {
    const Node& node = Make(R"({"Components": {
        "SequencePlayer": {"Controllers": [null, "."]},
        "SequenceController": {"Steps": [{"Tween": "Position.x", "From": 0, "To": 4, "Duration": 1, "Ease": "Linear"}]}}})");
    SequencePlayer& player = *node.Get<SequencePlayer>();
    player.PlayForward();
    RunFrames(30);
    EXPECT_THAT(node.Position(), IsAt(2, 0));
    // Backward starts from the end at 4, not from the present 2, so a quarter of a second later x
    // is 3.
    player.PlayBackward();
    RunFrames(15);
    EXPECT_THAT(node.Position(), IsAt(3, 0));
    player.PlayForward();
    RunSeconds(1.1);
    EXPECT_THAT(node.Position(), IsAt(4, 0));
}

}
}
