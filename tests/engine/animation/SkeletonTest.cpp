/*
 * Poses skeletons read from JSON and checks where bones, followers and pictures end up, and which
 * events are heard. Most tests share one puppet in manual mode, with a follower on its hand bone:
 * Play chooses an animation, Advance moves its time, and reading a node's place shows the result
 * without a frame in between. The last tests load other texts and the built-in bosses to check the
 * loader's errors and its choice of pages.
 */
#include "engine/animation/BoneFollower.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/content/AssetLoader.h"
#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "support/SceneTest.h"

using namespace Engine;
using testing::ElementsAre;
using Testing::IsAt;

namespace {

// A hundred units of the file make one in the world, so the arm rests at (1, 0) and the hand at
// (2, 0). "Wave" swings the hand round the arm: (1, 1) after half a second, (0, 0) after a whole
// one. "Hide" adds (0, 100) to the arm's resting place and shrinks it to nothing, which brings the
// hand onto the arm at (1, 1). Skin "R" gives the hat slot no picture, while "B" does.
constexpr auto Puppet = R"({
    "Folder": "art/ui", "Mix": 0.5,
    "Bones": {"root": {}, "arm": {"Parent": "root", "Position": [100, 0]}, "hand": {"Parent": "arm", "Position": [100, 0]}},
    "Slots": {"body": {"Bone": "root", "Attachment": "white", "Scale": 20}, "hat": {"Bone": "root", "Attachment": "hat"}},
    "Skin": "R",
    "Skins": {"R": {"white": {"Color": "#ff0000"}}, "B": {"white": {"Color": "#0000ff"}, "hat": "badge"}},
    "Animations": {
        "Wave": {"Ease": "Linear", "Bones": {"arm": {"Rotation": [[0, 0], [1, 180]]}}, "Events": [[0, "Go"], [0.5, "Up"]]},
        "Hide": {"Bones": {"arm": {"Position": [0, 100], "Scale": 0}}, "Slots": {"body": {"Attachment": [[0, null]]}}}
    }})";

// Runs the loader on the text itself, so errors in it come out here as exceptions. The cast relies
// on "Skeleton" naming the loader that makes SkeletonData.
std::shared_ptr<SkeletonData> Load(std::string_view json) {
    return std::static_pointer_cast<SkeletonData>(
        AssetLoader::Run("Skeleton", {"test", json, Content::Get().Library()}));
}

class SkeletonTest : public Testing::SceneTest {
protected:
    SkeletonTest() {
        skeleton.Skeleton = Load(Puppet);
        // From here on only Advance moves the skeleton, so the tests choose the exact times.
        skeleton.SetUpdateMode(SkeletonUpdate::Manual);
        hand.Add<BoneFollower>();
        skeleton.Started.Connect(skeleton, [this](const std::string& name) { heard.push_back("start " + name); });
        skeleton.Completed.Connect(skeleton, [this](const std::string& name) { heard.push_back("end " + name); });
        skeleton.EventFired.Connect(skeleton, [this](const auto&, const std::string& name) { heard.push_back(name); });
    }

    // Has to be declared before the hand, which is created as a child of its node.
    SkeletonRenderer& skeleton = Node::Create().Add<SkeletonRenderer>();
    Node& hand = Node::Create("hand", &skeleton.GetNode());
    std::vector<std::string> heard;
};

}

TEST_F(SkeletonTest, BonesFollowTheirKeysOnTheChosenClockAndCarryFollowers) {
    EXPECT_THAT(hand.WorldPosition(), IsAt(2, 0));
    skeleton.Play("Wave", false, 2);
    // In manual mode these frames must change nothing. The quarter of a second below, at double
    // speed, then reaches 0.5 s of "Wave": a turn of 90 degrees.
    RunFrames(10);
    skeleton.Advance(0.25F);
    EXPECT_THAT(hand.WorldPosition(), IsAt(1, 1));
    EXPECT_NEAR(hand.Angle(), 90, 1e-3);
    EXPECT_FALSE(skeleton.Track()->IsComplete());

    skeleton.SetUpdateMode(SkeletonUpdate::Automatic);
    // At double speed a second of frames goes well past the end. The last pose stays, and the end
    // is heard once.
    RunFrames(60);
    EXPECT_THAT(hand.WorldPosition(), IsAt(0, 0));
    EXPECT_TRUE(skeleton.Track()->IsComplete());
    EXPECT_THAT(heard, ElementsAre("start Wave", "Go", "Up", "end Wave"));
}

TEST_F(SkeletonTest, AFollowerIsOnItsBoneWheneverItsPlaceIsReadAndLetsGoWhenRemoved) {
    // The ring has no follower of its own. Its place is right only if reading it first brings the
    // hand, its parent, to the bone.
    Node& ring = Node::Create("ring", &hand);
    skeleton.Play("Wave", false, 2);
    skeleton.Advance(0.25F);
    EXPECT_THAT(ring.WorldPosition(), IsAt(1, 1));
    skeleton.Advance(0.25F);
    // Half a turn may be read as 180 or as -180.
    EXPECT_NEAR(std::abs(hand.Angle()), 180, 1e-3);
    EXPECT_THAT(ring.WorldPosition(), IsAt(0, 0));

    auto& follower = *hand.Get<BoneFollower>();
    // A disabled follower leaves the hand where it is put, though the bone goes on moving.
    follower.SetEnabled(false);
    hand.SetPosition(glm::vec3(3, 0, 0));
    skeleton.Play("Wave");
    skeleton.Advance(0.25F);
    EXPECT_THAT(ring.WorldPosition(), IsAt(3, 0));

    follower.SetEnabled(true);
    // The new "Wave" fades in from the earlier one, so the bone's place is asked for and not
    // worked out by hand.
    const glm::vec3 bone = skeleton.BonePlacement("hand")->Origin;
    EXPECT_THAT(ring.WorldPosition(), IsAt(bone.x, bone.y));
    // Once the follower is gone, the next Advance must not pull the hand back to the bone.
    follower.DestroyComponentNow();
    hand.SetPosition(glm::vec3(0, 3, 0));
    skeleton.Advance(0.25F);
    EXPECT_THAT(ring.WorldPosition(), IsAt(0, 3));
}

TEST_F(SkeletonTest, APlaceSetOnAFollowerHoldsUntilItsBoneMovesAgain) {
    Node& ring = Node::Create("ring", &hand);
    skeleton.Play("Wave", false, 2);
    skeleton.Advance(0.25F);
    // Reading the ring afterwards must not snap the hand back, since the bone has not moved since.
    // The next Advance moves it, and the follower takes over again at (0, 0).
    hand.SetWorldPosition(glm::vec3(3, 0, 0));
    hand.SetAngle(0);
    EXPECT_THAT(ring.WorldPosition(), IsAt(3, 0));
    EXPECT_EQ(hand.Angle(), 0);

    skeleton.Advance(0.25F);
    EXPECT_THAT(ring.WorldPosition(), IsAt(0, 0));
}

TEST_F(SkeletonTest, AFollowerKeepsToTheSkeletonThatItWasEnabledWith) {
    SkeletonRenderer& other = Node::Create().Add<SkeletonRenderer>();
    other.Skeleton = Load(Puppet);
    other.SetUpdateMode(SkeletonUpdate::Manual);
    Node& ring = Node::Create("ring", &hand);
    auto& follower = *hand.Get<BoneFollower>();
    EXPECT_THAT(ring.WorldPosition(), IsAt(2, 0));

    // Takes effect only when the follower is next enabled. Until then the hand stays at (2, 0)
    // with the first skeleton, while the other one's hand bone is already at (1, 1).
    follower.Skeleton = &other;
    other.Play("Wave", false, 2);
    other.Advance(0.25F);
    EXPECT_THAT(ring.WorldPosition(), IsAt(2, 0));
    EXPECT_THAT(hand.Position(), IsAt(2, 0));

    follower.SetEnabled(false);
    follower.SetEnabled(true);
    EXPECT_THAT(ring.WorldPosition(), IsAt(1, 1));
    other.Advance(0.25F);
    EXPECT_THAT(ring.WorldPosition(), IsAt(0, 0));
}

TEST_F(SkeletonTest, PosesAtOnceWhenItHasNotMovedAndFadesOnceItHas) {
    skeleton.Play("Hide");
    // Nothing has been advanced yet, so "Hide" shows in full without a fade. The arm's scale of 0
    // reaches the hand in x and y, but not in z.
    EXPECT_THAT(hand.WorldPosition(), IsAt(1, 1));
    EXPECT_EQ(hand.Scale(), glm::vec3(0, 0, 1));

    skeleton.Advance(1);
    // A speed of 0 holds "Wave" at its first key, with the hand at (2, 0), so any movement comes
    // from the fade alone. "Mix" makes that 0.5 s: after 0.25 s the hand is half way from (1, 1),
    // at (1.5, 0.5).
    skeleton.Play("Wave", true, 0);
    EXPECT_THAT(hand.WorldPosition(), IsAt(1, 1));
    skeleton.Advance(0.25F);
    EXPECT_THAT(hand.WorldPosition(), IsAt(1.5, 0.5));
    skeleton.Advance(0.25F);
    EXPECT_THAT(hand.WorldPosition(), IsAt(2, 0));

    // A fade that starts during another starts from what shows.
    skeleton.Play("Hide");
    skeleton.Advance(0.25F);
    EXPECT_THAT(hand.WorldPosition(), IsAt(1.5, 0.5));
    skeleton.Play("Wave", true, 0);
    EXPECT_THAT(hand.WorldPosition(), IsAt(1.5, 0.5));
    skeleton.Advance(0.25F);
    // Half way from (1.5, 0.5), where the broken-off fade stood, to (2, 0).
    EXPECT_THAT(hand.WorldPosition(), IsAt(1.75, 0.25));
}

TEST_F(SkeletonTest, ALoopNotifiesEachPassUntilAListenerPlaysSomethingElse) {
    skeleton.Play("Wave", true);
    skeleton.Advance(0.9F);
    // Goes from 0.9 s to 1.1 s, over the end of the first pass and the "Go" at the start of the
    // second.
    skeleton.Advance(0.2F);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("start Wave", "Go", "Up", "end Wave", "Go"));

    // Connected after the fixture's own listener, so "Up" is noted before "Hide" starts. The rest
    // of that step of "Wave" is dropped: neither its end nor another "Go" is heard. "Hide" does
    // not loop, so it ends only once.
    skeleton.EventFired.Connect(skeleton, [this](const auto&, const auto&) { skeleton.Play("Hide"); });
    skeleton.Advance(1);
    skeleton.Advance(1);
    skeleton.Advance(1);
    EXPECT_THAT(heard, ElementsAre("Up", "start Hide", "end Hide"));
}

TEST_F(SkeletonTest, SkinsTintAndSwapWhatIsDrawn) {
    Node::Create().Add<Camera>().IsMain = true;
    const auto besideCentre = [this] {
        const Bitmap screen = GetApplication().Capture();
        // A point 60 pixels to the right of the centre, which the enlarged body covers, so its
        // colour tells the skin.
        return glm::ivec3(screen.At(screen.Size.x / 2 + 60, screen.Size.y / 2));
    };
    EXPECT_EQ(besideCentre(), glm::ivec3(255, 0, 0));
    skeleton.SetSkin("B");
    // A refused skin must leave the current one in place, as the blue below shows.
    EXPECT_THROW(skeleton.SetSkin("Z"), std::invalid_argument);
    EXPECT_EQ(besideCentre(), glm::ivec3(0, 0, 255));
    EXPECT_FALSE(skeleton.Skeleton->FindSkin("R")->Attachments[1].Picture);
    EXPECT_TRUE(skeleton.Skeleton->FindSkin("B")->Attachments[1].Picture);

    skeleton.Play("Hide");
    // Putting the slots back does not bring the body back while "Hide" plays, and an unknown
    // animation logs one error and answers null. The point therefore ends up black.
    skeleton.SetSlotsToSetupPose();
    EXPECT_FALSE(skeleton.Play("Fly"));
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(besideCentre(), glm::ivec3(0));
}

TEST_F(SkeletonTest, ABrokenFileIsRefusedWithThePlace) {
    // Each text has one fault, paired with the place or name that the message must contain: a bone
    // that is its own parent, an unknown bone, a missing picture, a key with a time but no value,
    // an empty list of keys, and a skin that is not defined.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Bones": {"a": {"Parent": "a"}}})", "Bones.a"},
        {R"({"Slots": {"s": {"Bone": "x"}}})", "Slots.s"},
        {R"({"Bones": {"a": {}}, "Slots": {"s": {"Bone": "a", "Attachment": "art/none"}}})", "art/none"},
        {R"({"Bones": {"a": {}}, "Animations": {"Run": {"Bones": {"a": {"Scale": [[0]]}}}}})", "Animations.Run"},
        {R"({"Bones": {"a": {}}, "Animations": {"Run": {"Bones": {"a": {"Rotation": []}}}}})", "Animations.Run"},
        {R"({"Skin": "R"})", "\"R\""},
    };
    for (const auto& broken : cases)
        EXPECT_THAT([&] { Load(broken.first); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(broken.second)));
}

// A skeleton that names an atlas draws the copies that lie there, so that a boss, whose eyes, feet and shadow the
// other enemies share, is drawn from its own page alone.
TEST_F(SkeletonTest, ASkeletonThatNamesAnAtlasIsDrawnFromItsPages) {
    // Each held, so that no page is freed and another made in its place while they are compared.
    std::vector<std::shared_ptr<Texture>> held;
    const auto pageOf = [&](std::string_view json) {
        return held.emplace_back(Load(json)->Skins.front().Attachments.front().Picture->Page).get();
    };
    const auto pageOfPicture = [&](std::string_view address) {
        return held.emplace_back(Content::Get().Load<Sprite>(address)->Page).get();
    };
    const Texture* enemies = pageOfPicture("art/enemies/shadow");
    const Texture* king = pageOfPicture("art/enemies/king_crown");
    // If both pictures lay on one page, the comparisons below would prove nothing.
    ASSERT_NE(enemies, king);
    // Makes a skeleton of one bone and one slot, so the first attachment of the first skin is the
    // picture asked about.
    const auto slot = [](std::string_view atlas, std::string_view picture) {
        return fmt::format(R"({{"Folder": "art/enemies", "Atlas": "{}", "Bones": {{"a": {{}}}},
                              "Slots": {{"s": {{"Bone": "a", "Attachment": "{}"}}}}}})",
                           atlas, picture);
    };
    EXPECT_EQ(pageOf(slot("king", "shadow")), king);
    EXPECT_EQ(pageOf(slot("", "shadow")), enemies);
    // Without a copy there, the picture's own page.
    EXPECT_EQ(pageOf(slot("king", "alert")), pageOfPicture("art/enemies/alert"));

    for (const char* boss :
         {"skeletons/boss_king", "skeletons/boss_golem", "skeletons/boss_dragon", "skeletons/boss_witch"}) {
        const auto data = Content::Get().Load<SkeletonData>(boss);
        std::set<const Texture*> pages;
        for (const SkeletonData::Skin& skin : data->Skins) {
            for (const SkeletonData::Attachment& attachment : skin.Attachments) {
                if (attachment.Picture)
                    pages.insert(attachment.Picture->Page.get());
            }
        }
        // More than one page would mean that some picture still comes from elsewhere, and none
        // that the boss has no pictures at all.
        EXPECT_EQ(pages.size(), 1) << boss;
    }
}
