/*
 * Builds small scenes from JSON, advances them by frames or seconds and checks what particle
 * emitters, attractors and trails have done by then. Emitters are reached as ParticleSource, so
 * the same checks serve the world and the UI kind. The expected numbers depend on how much time
 * has passed, so the order and length of the runs matter.
 */
#include "engine/async/Generators.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/Camera.h"
#include "support/SceneTest.h"

using namespace Engine;
using Testing::IsAt;

using ParticleTest = Testing::SceneTest;

TEST_F(ParticleTest, EmitsByRateAndBurstThenDiesOutWithoutTouchingTheGamesRandomNumbers) {
    // A copy of the game's generator as it stands now. If the emitter drew from the original, the
    // two next seeds at the end would differ.
    Random untouched = GameRandom();
    auto& source = *Make(R"({"Components": {"ParticleEmitter": {"Delay": 0.5, "Rate": 10.5, "Life": 2, "Speed": [1, 2],
        "Bursts": [{"Count": 5}, {"Time": 0.75, "Count": 100}], "MaxParticles": 30}}})")
                        .Get<ParticleSource>();
    RunSeconds(0.45);
    EXPECT_TRUE(source.Particles().empty());
    // One second in, emission has lasted 0.5 seconds: 10.5 * 0.5 gives 5 whole particles, and the
    // first burst adds 5. The burst of 100 is not due until 0.75 and is then cut off by
    // MaxParticles.
    RunSeconds(0.55);
    EXPECT_EQ(source.Particles().size(), 10);
    RunSeconds(1);
    EXPECT_EQ(source.Particles().size(), 30);
    EXPECT_TRUE(source.IsPlaying() && !source.IsEmitting());
    RunSeconds(1.5);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(GameRandom().NextSeed(), untouched.NextSeed());
}

TEST_F(ParticleTest, FliesInTheEmittersUnitsAndStaysBehindInTheWorld) {
    Node& node = Make(R"({"Position": [5, 0], "Rotation": [0, 0, 90], "Scale": 0.01, "Components": {"ParticleEmitter": {
        "Bursts": [{"Count": 1}], "Direction": 0, "Spread": 0, "Speed": 200}}})");
    // The particle must be born before the node moves, or it would start at the origin. It then
    // flies 200 * 0.01 = 2 units a second, turned upwards by the rotation, and 30 frames are half
    // a second.
    RunFrames();
    node.SetPosition(glm::vec2(0));
    RunFrames(30);
    EXPECT_THAT(node.Get<ParticleSource>()->Particles()[0].Position, IsAt(5, 1));
}

TEST_F(ParticleTest, EveryAttractedParticleHitsAGoalThatMovesOnce) {
    for (const bool collide : {false, true}) {
        Node& root = Make(R"({"Children": [
            {"Name": "Coins", "Components": {"UIParticleEmitter": {"Bursts": [{"Count": 12}], "Speed": 3, "Life": [0.5, 1]}}},
            {"Name": "Goal", "Position": [4, 9], "Components": {"ParticleAttractor": {"Emitter": "Coins"}, "CircleCollider": {}}}]})");
        Node& goal = *root.FindPath("Goal");
        auto& source = *root.FindBelow<ParticleSource>();
        source.Collide = collide;
        std::vector<Node*> hits;
        source.Hit.Connect(root, [&](Node& node) { hits.push_back(&node); });
        RunSeconds(0.3);
        // The shortest life is 0.5 seconds, so at 0.3 the particles are still on their way and
        // must turn to the new place of the goal.
        goal.SetPosition(glm::vec2(-4, 9));
        ASSERT_TRUE(RunUntil([&] { return !source.IsPlaying(); }, 1));
        // Twelve entries, all the goal, mean that each particle hit once, with or without
        // collision.
        EXPECT_EQ(hits, std::vector(12, &goal));
        root.DestroyNow();
    }
}

TEST_F(ParticleTest, NothingBecomesNanAtZeroScaleSizeOrDuration) {
    Node::Create().Add<Camera>().IsMain = true;
    Node& node = Make(R"({"Scale": 0, "Components": {
        "ParticleEmitter": {"Duration": 0, "Loop": true, "Rate": 1e30, "Bursts": [{"Count": 20}], "Life": [0, 1], "Size": 0,
                            "Speed": 1, "AlignToVelocity": true, "WorldSpace": false},
        "ParticleAttractor": {"Delay": 1, "Arrival": 1},
        "TrailRenderer": {"Lifetime": 0}, "LineRenderer": {"Points": [[1, 1], [1, 1]]}}})");
    RunFrames(5);
    // Drawing has divisions of its own, such as the direction of a line whose two points coincide,
    // so a frame is rendered as well.
    GetApplication().Capture();
    const auto particles = node.Get<ParticleSource>()->Particles();
    // Without particles the loop below would check nothing and still pass.
    ASSERT_FALSE(particles.empty());
    for (const Particle& particle : particles)
        EXPECT_TRUE(std::isfinite(particle.Position.x + particle.Position.y + particle.Age()));
}

TEST_F(ParticleTest, ATrailFollowsFadesAndRemovesItself) {
    const Ref<TrailRenderer> trail = Node::Create().Add<TrailRenderer>();
    trail->Lifetime = 0.11F;
    for (int i = 1; i <= 20; ++i) {
        trail->GetNode().SetPosition(glm::vec2(i, 0));
        RunFrames();
    }
    // At 60 frames a second, 0.11 seconds cover ages of 0 to 6 frames, as 6 / 60 = 0.1 but 7 / 60
    // = 0.117. That leaves the seven points from 14 to 20, oldest first.
    EXPECT_THAT(trail->Point(0), IsAt(14, 0));
    EXPECT_EQ(trail->PointCount(), 7);

    trail->Emitting = false;
    trail->DestroyWhenFaded = true;
    // The newest point is still young enough after six frames; the seventh removes it, and the
    // component with it, which empties the Ref.
    RunFrames(6);
    EXPECT_TRUE(trail);
    RunFrames();
    EXPECT_FALSE(trail);
}
