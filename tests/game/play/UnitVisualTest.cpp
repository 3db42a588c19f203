/*
 * Drives the sequences, skeleton animations, skins, pivots and damage flashes of one unit picture
 * built from JSON. The fixture initializes the unit with manual skeleton updates, so animations
 * advance through the unit's OnUpdate while sequences and flashes advance with the engine's
 * frames. Tests therefore use Step for the one and OnUpdate for the other, and read the results
 * from the renderers and materials themselves.
 */
#include "engine/animation/SkeletonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/visuals/Flashes.h"
#include "game/play/visuals/SpineSequencer.h"
#include "support/SceneTest.h"

namespace Game {
namespace {

using namespace testing;
using Engine::Node;

// B_head exists twice on purpose: as a plain sprite directly below the root and as a bone follower
// below Base. Only the first sprite has a material, and it precedes the one without.
constexpr std::string_view Picture = R"({
  "Components": {
    "SpineSequencer": {},
    "SpineFillMaterialProxy": {"DamageMat": {}, "FlashCurve": "Linear"},
    "DamageFlash": {"FlashCurve": "Linear", "_flashColor": "#ff0000"}
  },
  "Children": [
    {"Name": "B_head", "Components": {"SpriteRenderer": {"Material": {}}}},
    {"Name": "Plain", "Components": {"SpriteRenderer": {}}},
    {"Name": "Base", "Components": {"SkeletonRenderer": {"Skeleton": "skeletons/goblin"}},
     "Children": [{"Name": "B_head", "Components": {"BoneFollower": {}}}]},
    {"Name": "Rider", "Components": {"SkeletonRenderer": {"Skeleton": "skeletons/goblin"}}},
    {"Name": "Walk", "Components": {"SequenceController": {"Steps": [{"Tween": "Angle", "By": 90, "Duration": 1}]}}},
    {"Name": "Stun", "Components": {"SequenceController": {"Steps": [{"Tween": "Angle", "By": 90, "Duration": 1}]}}},
    {"Name": "Hit", "Components": {"SequenceController": {"Steps": [{"Tween": "Angle", "By": 90, "Duration": 0.2}]}}}
  ]})";

struct UnitVisuals : Testing::SceneTest {
    UnitVisuals() {
        unit.Initialize(Engine::SkeletonUpdate::Manual);
        Step();
    }

    static void Step(int frames = 1) {
        // Frames of 0.1 seconds keep the sums short: the 0.2 second Hit is over within three
        // steps.
        while (frames-- > 0)
            Engine::Runtime::Current().RunFrame(0.1f);
    }

    // Members are initialized in the order they are declared, so the root must stay first; the
    // others are looked up in it. The constructor body runs after them all.
    Node& root = Make(Picture);
    SpineSequencer& unit = *root.Get<SpineSequencer>();
    Engine::SkeletonRenderer& body = *root.FindPath("Base")->Get<Engine::SkeletonRenderer>();
    Engine::SkeletonRenderer& rider = *root.FindPath("Rider")->Get<Engine::SkeletonRenderer>();
    SpineFillMaterialProxy& fill = *root.Get<SpineFillMaterialProxy>();
    DamageFlash& flash = *root.Get<DamageFlash>();
    Engine::Material& spriteMaterial = *root.FindBelow<Engine::SpriteRenderer>()->Material;
};

TEST_F(UnitVisuals, ASequenceStopsTheOthersButNotTheExcludedAndMayHandOverFromItsCallback) {
    std::string completed;
    unit.SequencerFacade.SetStopExcludeSeqNames({"Stun"});
    unit.PlaySequencer("Walk", false, [&] { completed += "walk "; }, false);
    unit.PlaySequencer("Stun", false, {}, false);
    // An unknown name is reported before anything is stopped: Walk goes on although the last
    // argument asks to stop the others.
    unit.PlaySequencer("Nothing", true, {}, true);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nothing")));
    EXPECT_TRUE(unit.IsSequencerPlaying("Walk"));

    const auto walkOn = [&] {
        completed += "hit ";
        unit.PlaySequencer("Walk", false, {}, true);
    };
    unit.PlaySequencer("Hit", false, walkOn, true);
    // Hit is already playing, so this call neither restarts it nor replaces its callback; "again"
    // is never added.
    unit.PlaySequencer("Hit", false, [&] { completed += "again "; }, true);
    EXPECT_FALSE(unit.IsSequencerPlaying("Walk"));
    Step(3);
    EXPECT_TRUE(unit.IsSequencerPlaying("Walk"));
    EXPECT_TRUE(unit.IsSequencerPlaying("Stun"));
    // Twelve steps outlast the one-second Walk. Its first callback was dropped when Hit stopped
    // it, so "walk" must not appear even now.
    Step(12);
    EXPECT_EQ(completed, "hit ");
}

TEST_F(UnitVisuals, AnAnimationMovesOnlyByHandAndStartsAgainOnlyWhenAskedOrComplete) {
    const auto play = [&](bool restart) { unit.SpineFacade.Play("Base", "Die1", false, restart, 2); };
    play(false);
    Step();
    // The frame before this moved nothing. At speed 2, these 0.05 seconds bring the track to 0.1,
    // and the play without restart that follows leaves it there.
    unit.OnUpdate(0.05f);
    play(false);
    EXPECT_FLOAT_EQ(body.Track()->Time, 0.1f);
    EXPECT_FALSE(rider.Track());
    EXPECT_TRUE(unit.SpineFacade.IsPlaying("Die1"));
    play(true);
    EXPECT_EQ(body.Track()->Time, 0);

    unit.OnUpdate(10);
    EXPECT_FALSE(unit.SpineFacade.IsPlaying("Die1"));
    // Once the track is complete, even a play without restart begins again.
    play(false);
    EXPECT_FALSE(body.Track()->IsComplete());
}

TEST_F(UnitVisuals, ASkinThatIsEmptyOrUnknownChangesNoSkeleton) {
    Testing::LogCapture log;
    unit.SetSkin("G");
    unit.SetSkin("Rider", "Y");
    // None of the last three calls may change a skin, and between them they log a single warning.
    unit.SetSkin("");
    unit.SetSkin("Rider", "Purple");
    unit.SetSkin("Nobody", "B");
    EXPECT_EQ(unit.GetSkinName(), "G");
    EXPECT_EQ(body.SkinName(), "G");
    EXPECT_EQ(rider.SkinName(), "Y");
    EXPECT_THAT(log.Warnings, ElementsAre(StartsWith("SetSkin, Exception : ")));
}

TEST_F(UnitVisuals, BonesComeBeforePlainPivotsAndAMissIsNotRemembered) {
    EXPECT_EQ(unit.GetBoneTransform("B_head"), root.FindPath("Base/B_head"));
    EXPECT_FALSE(unit.GetBoneTransform("Item"));
    // The node is added after a failed lookup, so it is found only if the miss was not cached.
    const Node& late = Node::Create("Item", &root);
    EXPECT_EQ(unit.GetBoneTransform("Item"), &late);
}

TEST_F(UnitVisuals, AFlashFadesAlongItsCurveAndSkeletonsGetTheirMaterialBack) {
    fill.CallDamageFlash();
    flash.CallDamageFlash();
    EXPECT_EQ(spriteMaterial.GetColor("_FlashColor"), Engine::Color::FromHex(0xff0000));
    // The amount is 0.6 as soon as the flash is called and loses 0.4 with each frame. The third
    // would be -0.2 but is held at 0, and the skeleton keeps the flash material until the frame
    // after that.
    for (const float amount : {0.6f, 0.2f, 0.0f}) {
        EXPECT_EQ(rider.Material, fill.DamageMat);
        EXPECT_NEAR(fill.DamageMat->GetFloat("_FillPhase"), amount, 1e-5);
        EXPECT_NEAR(spriteMaterial.GetFloat("_FlashAmount"), amount, 1e-5);
        Step();
    }
    EXPECT_FALSE(rider.Material);

    fill.CallDamageFlash();
    fill.ReleaseDamageFlash();
    // A release puts the phase at 0, but the flash material is still on the skeleton a frame
    // later.
    Step();
    EXPECT_EQ(fill.DamageMat->GetFloat("_FillPhase"), 0);
    EXPECT_EQ(rider.Material, fill.DamageMat);
}

TEST_F(UnitVisuals, APictureThatIsPutAwayDuringAFlashComesBackUnlit) {
    fill.CallDamageFlash();
    flash.CallDamageFlash();
    // Deactivating the root interrupts both flashes halfway; nothing of them may be left once it
    // is active again.
    root.SetActive(false);
    root.SetActive(true);
    Step();
    EXPECT_FALSE(body.Material);
    EXPECT_EQ(spriteMaterial.GetFloat("_FlashAmount"), 0);
}

}
}
