/*
 * Drives tweens over a single node and compares its values after counted frames with values worked
 * out by hand. The expected numbers rest on sixty frames to a second, so 30 frames are half of a
 * one-second tween. Callbacks append short words to one shared string, and the order and number of
 * those words show how tweens and sequences start, complete and are killed.
 */
#include "engine/animation/Tween.h"

#include "engine/async/Time.h"
#include "engine/core/TypeOf.h"
#include "engine/render/SpriteRenderer.h"
#include "support/SceneTest.h"

using namespace Engine;
using Testing::IsAt;

class TweenTest : public Testing::SceneTest {
protected:
    Node& node = Node::Create();
    std::string heard;

    // The returned callback keeps the pointer, not a copy of the text, so pass a literal. It also
    // holds the fixture, which must outlive the tween.
    auto Note(const char* text) {
        return [this, text] { heard += text; };
    }
};

TEST(Ease, EveryOneRunsFromZeroToOneWithoutAJump) {
    for (int id = static_cast<int>(Ease::InSine); id <= static_cast<int>(Ease::InOutBounce); ++id) {
        const auto ease = static_cast<Ease>(id);
        // Starts below 0 and ends above 1, so a curve that breaks at either end fails too. A step
        // of 0.001 may change the value by at most 0.06, which leaves room for the steep elastic
        // kinds.
        for (float t = -0.01F; t < 1.01F; t += 0.001F)
            ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.001F), 0.06) << EnumName(ease) << " at " << t;
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5F), 0.75F);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.25F), 0.0625F);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7F), 1);
}

TEST_F(TweenTest, MovesDescribedValuesAndLeavesTheirOtherPartsAlone) {
    auto& sprite = node.Add<SpriteRenderer>();
    node.SetPosition({1, 2, 3});
    Tween::To(node, "Position.y", 6.0F, 1);
    Tween::By(node, "Rotation", 720.0F, 1).Eased(Ease::Linear);
    Tween::From(node, "SpriteRenderer.Color.a", 0.0F, 1).Eased(Curve::Linear()).Delayed(0.25F);
    // The starting value of a From is written at once, although its delay has not yet passed.
    EXPECT_EQ(sprite.Color, Color::White().WithAlpha(0));

    RunFrames(30);
    // No ease was chosen for y, and the default gives 0.75 at half time: 2 + 4 * 0.75 = 5. The
    // alpha has run for 0.5 - 0.25 seconds, hence 0.25.
    EXPECT_THAT(node.Position(), IsAt(1, 5));
    EXPECT_NEAR(node.Angle(), 360, 0.01);
    EXPECT_NEAR(sprite.Color.a, 0.25, 1e-4);
    RunFrames(45);
    EXPECT_EQ(node.Position(), glm::vec3(1, 6, 3));
    EXPECT_EQ(node.Rotation(), glm::vec3(0, 0, 720));
    EXPECT_EQ(sprite.Color, Color::White());

    for (const char* path : {"Name", "Position.q", "Camera.Depth", ""})
        EXPECT_THROW(Channel::Of(node, path), std::invalid_argument) << path;
}

TEST_F(TweenTest, LoopsThereAndBackOnTheChosenClock) {
    Time::SetScale(0);
    const Tween frozen = Tween::To(node, "Position.y", 1.0F, 0.1F);
    const Tween tween = Tween::To(node, "Position.x", 1.0F, 0.5F).Eased(Ease::Linear).Looped(2, true).Unscaled();
    RunFrames(45);
    // 45 frames are 0.75 seconds: one pass of 0.5 out, then half of the pass back. The count of 2
    // covers both directions, so the tween is over after 60 frames.
    EXPECT_THAT(node.Position(), IsAt(0.5, 0));
    RunFrames(15);
    EXPECT_EQ(node.Position().x, 0);
    EXPECT_FALSE(tween.IsAlive());
    EXPECT_TRUE(frozen.IsPlaying());
}

TEST_F(TweenTest, ASequenceRunsItsPartsInOrderEachFromWhereTheLastLeft) {
    const Tween sequence = Tween::Sequence()
                               .Append(Tween::To(node, "Position.x", 2.0F, 0.5F).OnComplete(Note("a")))
                               .Join(Tween::To(node, "Position.y", 1.0F, 0.25F).OnComplete(Note("b")))
                               .AppendPause(0.5F)
                               .AppendCall(Note("c"))
                               .Append(Tween::By(node, "Position.x", 1.0F, 0).OnStart(Note("d")))
                               .OnComplete(Note("e"));
    RunFrames(59);
    // The joined part starts together with the one before it and is shorter, so b comes before a.
    // The pause then lasts until second 1, one frame away.
    EXPECT_EQ(heard, "ba");
    Await(sequence.Ended(), 0.05);
    EXPECT_EQ(heard, "bacde");
    EXPECT_THAT(node.Position(), IsAt(3, 1));
}

TEST_F(TweenTest, EndsOnceHoweverItEnds) {
    const auto start = [&](float duration) {
        heard.clear();
        return Tween::By(node, "Position.x", 1.0F, duration).OnComplete(Note("complete ")).OnKill(Note("kill"));
    };
    start(1).Kill();
    EXPECT_EQ(heard, "kill");

    const Tween hurried = start(1);
    hurried.Kill(true);
    hurried.Kill(true);
    EXPECT_EQ(heard, "complete kill");
    EXPECT_EQ(node.Position().x, 1);

    // A tween without duration ends after one pass even when looped without end, and adds its 1
    // just once.
    start(0).Looped(-1);
    RunFrames(2);
    EXPECT_EQ(heard, "complete kill");
    EXPECT_EQ(node.Position().x, 2);

    const Tween orphan = start(1);
    const Tween sequence = Tween::Sequence().Append(Tween::To(node, "Scale", 2.0F, 0.2F));
    RunFrames(2);
    // Destroying the target kills the lone tween without completing it, while the sequence must
    // still reach its end with its part's target gone.
    node.Destroy();
    Await(orphan.Ended(), 0.1);
    Await(sequence.Ended(), 0.3);
    EXPECT_EQ(heard, "kill");
}
