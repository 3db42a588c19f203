/*
 * Plays sequences written as JSON on a small scene and checks where the nodes stand after a
 * counted number of frames. With builds the scene and points the fixture's nodes at it, a test
 * starts the sequence, and RunFrames moves time on by a sixtieth of a second a frame. The frame
 * counts are mostly chosen a little before or after a step is due, so a change to a duration means
 * working them out again.
 */
#include "engine/animation/SequenceController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/particles/ParticleSource.h"
#include "support/SceneTest.h"

#include <fmt/format.h>

using namespace Engine;
using Testing::IsAt;

class SequenceTest : public Testing::SceneTest {
protected:
    // Builds a new scene at each call and points root, a and b at it; earlier scenes are not
    // removed. The text in `fields` is pasted in before "Steps", so it has to end with a comma.
    SequenceController& With(std::string_view steps, std::string_view fields = "") {
        root = &Make(fmt::format(R"({{"Components": {{"SequenceController": {{{} "Steps": [{}]}}}}, "Children": [
            {{"Name": "A", "Components": {{"ParticleEmitter": {{"PlayOnEnable": false}}}}}},
            {{"Name": "B", "Active": false, "Components": {{"SkeletonRenderer": {{"Skeleton": "skeletons/monster"}}}}}}]}})",
                                 fields, steps));
        a = root->FindPath("A");
        b = root->FindPath("B");
        return *root->Get<SequenceController>();
    }

    // Six units in one second, evenly, make 0.1 a frame.
    static constexpr auto Slide = R"({"Tween": "Position.x", "Target": "A", "By": 6, "Duration": 1, "Ease": "Linear"})";
    Node* root = nullptr;
    Node* a = nullptr;
    Node* b = nullptr;
    int completions = 0;
    const std::function<void()> count = [this] { ++completions; };
};

// The joined scale starts with the move, waits 0.5 s and ends at 0.75 s. The steps after it follow
// there, and the particles hold the last call back until 1 s. So 44 frames (0.73 s) fall short of
// B's activation, 46 (0.77 s) are past it, and 60 reach the end.
TEST_F(SequenceTest, PlaysEveryKindOfStepAtItsTime) {
    auto& sequence = With(R"(
        {"Tween": "Position", "Target": "A", "To": [2, 4], "Duration": 0.5},
        {"Tween": "Scale", "Target": "A", "From": 0, "Duration": 0.25, "Delay": 0.5, "Join": true},
        {"Active": true, "Target": "B"},
        {"Animation": "S_Lock", "Target": "B", "Duration": 0},
        {"Sound": "audio/sfx/click"},
        {"Particles": "Play", "Target": "A", "Duration": 0.25},
        {"Call": {"Target": "A", "Method": "SetActive", "Argument": false}})");
    int sounds = 0;
    const Connection listening = Service<Audio>().EffectPlayed.Connect([&](const Sound&) { ++sounds; });
    EXPECT_FALSE(sequence.IsPlaying());

    sequence.Play(count);
    // The starting value of a "From" tween shows at once, although its delay has yet to pass.
    EXPECT_THAT(a->Scale(), IsAt(0, 0));
    RunFrames(44);
    EXPECT_THAT(a->Position(), IsAt(2, 4));
    EXPECT_FALSE(b->IsActive());
    RunFrames(2);
    EXPECT_EQ(a->Scale(), glm::vec3(1));
    EXPECT_TRUE(b->IsActive());
    EXPECT_EQ(b->Get<SkeletonPlayer>()->Track()->Name(), "S_Lock");
    EXPECT_TRUE(a->Get<ParticleSource>()->IsEmitting());
    RunFrames(14);
    EXPECT_FALSE(a->IsActive());
    EXPECT_FALSE(sequence.IsPlaying());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(sounds, 1);
}

TEST_F(SequenceTest, RestartingOrRewindingGivesValuesBackAndDropsTheCallback) {
    auto& sequence = With(Slide);
    sequence.Play([] { FAIL(); });
    RunFrames(30);
    // The first play has brought A to 3. Starting again puts it back to 0, so ten frames lead to 1
    // and not to 4.
    sequence.Play([] { FAIL(); });
    RunFrames(10);
    EXPECT_THAT(a->Position(), IsAt(1, 0));
    sequence.Pause();
    RunFrames(10);
    EXPECT_FALSE(sequence.IsPlaying());
    EXPECT_THAT(a->Position(), IsAt(1, 0));

    sequence.Rewind();
    EXPECT_EQ(a->Position().x, 0);
    // The first rewind has given back all that the play changed, so the second must leave this new
    // place alone. The full run then ends at 1 + 6 = 7, and without reaching FAIL, as the callback
    // went with the rewind.
    a->SetPosition(glm::vec2(1, 0));
    sequence.Rewind();
    sequence.Resume();
    RunFrames(70);
    EXPECT_EQ(a->Position().x, 7);
}

TEST_F(SequenceTest, BackwardRetracesTheLastPlay) {
    auto& sequence = With(fmt::format(R"({{"Active": true, "Target": "B"}}, {})", Slide));
    sequence.Finished.Connect(count).Detach();
    sequence.Play();
    RunFrames(70);
    sequence.Direction = PlayDirection::Backward;
    sequence.Play();
    sequence.SetProgress(1);
    // Progress counts from the forward start: 15 frames back from 1 leave 0.75, which puts A at 6
    // * 0.75 = 4.5. The other 45 frames lead to 0, where the activation of B is undone too.
    RunFrames(15);
    EXPECT_THAT(a->Position(), IsAt(4.5, 0));
    EXPECT_NEAR(sequence.Progress(), 0.75, 1e-4);
    RunFrames(46);
    EXPECT_EQ(a->Position().x, 0);
    EXPECT_FALSE(b->IsActive());
    // Finished is heard once for each direction.
    EXPECT_EQ(completions, 2);
}

TEST_F(SequenceTest, MayBeControlledFromItsOwnStepsAndCallbacks) {
    auto& sequence = With(Slide);
    // Two runs of 60 frames fit into 125. The rewind between them is why A ends at 6 and not at
    // 12.
    sequence.Play([&] {
        sequence.Rewind();
        sequence.Play(count);
    });
    RunFrames(125);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(a->Position().x, 6);

    // The second step resets the sequence that is playing it. That drops the callback, gives A's
    // place back and keeps the third step from running.
    With(fmt::format(R"({}, {{"Call": "ResetToInitialState"}}, {{"Active": true, "Target": "B"}})", Slide)).Play(count);
    RunFrames(65);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(a->Position().x, 0);
    EXPECT_FALSE(b->IsActive());
}

TEST_F(SequenceTest, AnEndlessPlayRestartsWithItsNodeAndAFiniteOneOutlastsIt) {
    auto& endless = With(Slide, R"("PlayOnEnable": true, "Loops": -1,)");
    // At 1.5 s the second loop is half done, and as each loop starts from the same place, A is at
    // 3 and not at 9.
    RunFrames(90);
    EXPECT_THAT(a->Position(), IsAt(3, 0));
    root->SetActive(false);
    EXPECT_FALSE(endless.IsPlaying());
    root->SetActive(true);
    RunFrames(10);
    EXPECT_THAT(a->Position(), IsAt(1, 0));

    // The sequence switches its own node off after 0.1 s, yet has to finish at 0.2 s, which is 12
    // frames.
    With(R"({"Duration": 0.1}, {"Active": false}, {"Duration": 0.1})").Play(count);
    RunFrames(13);
    EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, SurvivesLostTargetsBrokenStepsAndItsOwnDestruction) {
    With(fmt::format(R"({}, {{"Tween": "Nothing", "Duration": 0.1}}, {{"Particles": "Stop", "Target": "A"}})", Slide))
        .Play(count);
    // The unknown tween costs one error, and the steps around it still play.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("\"Nothing\"")));
    // With the target gone the steps keep their time, so the end comes at 1.1 s, or 66 frames.
    a->Destroy();
    RunFrames(70);
    EXPECT_EQ(completions, 1);

    With(Slide).Play(count);
    // Destroying the sequence's own node ends the play without its callback, so the count stays at
    // 1.
    root->Destroy();
    RunFrames(70);
    EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, AnAnimatorPlaysOneStateAtATime) {
    Node& node = Make(R"({"Components": {"Animator": {"DefaultState": "Up", "Clips": [
        {"Name": "Up", "Steps": [{"Tween": "Position.y", "To": 1, "Duration": 0.1}]},
        {"Name": "Leave", "Length": 0.5, "Events": [{"Time": 0.2, "Function": "Destroy"}]}]}}})");
    const Ref<Animator> animator = node.Get<Animator>();
    RunFrames(10);
    EXPECT_EQ(node.Position().y, 1);
    animator->Play("Leave");
    EXPECT_EQ(animator->CurrentClip()->Name, "Leave");
    // Changing state gives back what "Up" had changed.
    EXPECT_EQ(node.Position().y, 0);
    RunFrames(14);
    // The event at 0.2 s destroys the node after 12 frames, long before the clip's own end, and
    // the reference then reads as empty.
    EXPECT_FALSE(animator);
}
