/*
 * Builds small scenes from JSON, lets a skeleton play and checks what its animation notifications
 * set off in other nodes. A reaction is chosen by the type of the notification, such as START or
 * COMPLETE, or by the name of an event inside the animation, and finds its target by a path from
 * the receiver's node. The tests do not call the receiver: they run frames and look at the nodes,
 * so each frame count has to fall between the notifications that matter.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/SequenceController.h"
#include "engine/animation/SkeletonPlayer.h"
#include "engine/particles/ParticleSource.h"
#include "engine/render/Drawable.h"
#include "engine/ui/Image.h"
#include "support/SceneTest.h"

using namespace Engine;

using SpineEventReceiverTest = Testing::SceneTest;

TEST_F(SpineEventReceiverTest, EachReactionAnswersItsOwnNotification) {
    Node& root = Make(R"({"Components": {
        "SkeletonImage": {"Skeleton": "skeletons/goblin", "Animation": "FireSkill1", "Loop": false},
        "SpineEventReceiver": {
            "_activateEvents": [{"eventType": "START", "actObjects": ["Off"]},
                                {"eventType": "START", "spineAnimName": "Walk", "deactObjects": ["Off"]}],
            "_imageEvents": [{"eventName": "Fire", "target": "Card", "image": "art/ui/badge"}],
            "_scaleEvents": [{"eventName": "Fire", "target": "Card", "fromScale": 3, "duration": 9}],
            "_alphaEvents": [{"eventType": "COMPLETE", "target": "Card", "alpha": 0.5}],
            "_animEvents": [{"eventType": "START", "target": "Card", "animation": "Blink"}],
            "_seqEvents": [{"eventType": "START", "target": "Hidden/Sequence"}],
            "_spineAnimEvents": [{"eventType": "START", "target": "Twin", "animation": "Walk", "delayTime": 0.5,
                                  "deactivateWhenAnimStart": true}],
            "_sortOrderEvents": [{"eventName": "Fire", "target": "Twin", "order": 4}, {"eventName": "fire", "target": "Twin"}],
            "_materialFloatEvents": [{"eventName": "Fire"},
                                     {"eventName": "Fire", "target": "Card", "property": "_DisProgress", "value": 1}]}},
        "Children": [
            {"Name": "Off", "Active": false},
            {"Name": "Card", "Components": {"Image": {}, "CanvasGroup": {}, "Animator": {"Clips": [{"Name": "Blink"}]}}},
            {"Name": "Twin", "Components": {"SortingGroup": {}, "SkeletonRenderer": {"Skeleton": "skeletons/goblin"}}},
            {"Name": "Hidden", "Active": false, "Children": [
                {"Name": "Sequence", "Components": {"SequenceController": {"Steps": [{"Duration": 9}]}}}]}]})");
    Node& card = *root.FindPath("Card");
    Node& twin = *root.FindPath("Twin");
    RunFrames(2);
    // Of the two START entries for Off, the one that would switch it off names Walk. FireSkill1 is
    // playing, so only the first applies.
    EXPECT_TRUE(root.FindPath("Off")->IsActive());
    EXPECT_TRUE(card.Get<Animator>()->CurrentClip());
    EXPECT_TRUE(root.FindBelow<SequenceController>()->IsPlaying());
    // Twin is hidden at START and waits out its delay of 0.5 s; the card has no sprite because
    // Fire has not come by the second frame.
    EXPECT_FALSE(twin.IsActive() || card.Get<Image>()->Sprite);

    RunFrames(8);
    EXPECT_TRUE(card.Get<Image>()->Sprite);
    // Scaling starts from 3 and takes 9 s, so a few frames after Fire it has hardly moved.
    EXPECT_GT(card.Scale().x, 2.9F);
    // The entry for "fire" gives no order. If case were ignored it would apply after the first and
    // could replace the 4.
    EXPECT_EQ(twin.Get<SortingGroup>()->SortingOrder, 4);
    // The entry before this one has neither target nor property, and must not stop this one from
    // being carried out.
    EXPECT_EQ(card.Get<Image>()->Material->GetFloat("_DisProgress"), 1);
    // The value belongs in a material of the card's own; in the shared default it would reach
    // other widgets too.
    EXPECT_TRUE(Widget::DefaultMaterial()->Empty());
    EXPECT_EQ(card.Get<CanvasGroup>()->Alpha, 1);

    RunSeconds(2);
    EXPECT_EQ(card.Get<CanvasGroup>()->Alpha, 0.5F);
    ASSERT_TRUE(twin.IsActive());
    EXPECT_EQ(twin.Get<SkeletonPlayer>()->Track()->Name(), "Walk");
}

TEST_F(SpineEventReceiverTest, ASpawnedEffectLivesUntilTheNextEventOfItsName) {
    Node& root = Make(R"({"Children": [{"Name": "Goblin", "Components": {
        "SkeletonRenderer": {"Skeleton": "skeletons/goblin", "Animation": "Walk"},
        "SpineEventReceiver": {"_instantiateEvents": [{"eventName": "Step", "prefab": "templates/effects/Pop", "behind": true,
            "destroyEvent": true, "destroyEventName": "Step", "destroyDelay": 0.1}]}}}]})");
    RunFrames(15);
    ASSERT_EQ(root.ChildCount(), 2);
    // "behind" puts the effect before the goblin among the children, hence index 0. The Ref turns
    // empty once the effect is destroyed, which the last checks rely on.
    const Ref<ParticleSource> first = root.Child(0).Get<ParticleSource>();
    EXPECT_TRUE(first->IsEmitting());
    RunFrames(5);
    // The next Step has ended the first effect: it no longer emits, but its node stays for the
    // destroyDelay of 0.1 s, 6 frames at 60 a second.
    EXPECT_FALSE(first->IsEmitting());
    RunFrames(8);
    EXPECT_FALSE(first);
    // These are the goblin and the effect of the second Step, since one event both ends the old
    // effect and spawns a new one.
    EXPECT_EQ(root.ChildCount(), 2);
}

// The reaction to START plays Walk on the receiver's own skeleton, which gives START again. The
// chain has to be broken off with a single error, or the frame would not end.
TEST_F(SpineEventReceiverTest, AReactionThatAnswersItselfIsCutShort) {
    Make(R"({"Components": {
        "SkeletonRenderer": {"Skeleton": "skeletons/goblin", "Animation": "Walk"},
        "SpineEventReceiver": {"_spineAnimEvents": [{"eventType": "START", "target": ".", "animation": "Walk"}]}}})");
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("without end")));
}
