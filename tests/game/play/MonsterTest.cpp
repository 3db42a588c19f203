/*
 * Builds battles on a rig and checks which shelf slots count as monsters in play, and how a status
 * holds back taps, refills and damage. Shelf reaches the controller of the current game instance,
 * so it needs a living BattleRig.
 */
#include "game/play/monsters/VoppyMonster.h"
#include "support/BattleRig.h"
#include "support/GameDataTest.h"
#include "support/LogCapture.h"

namespace Game {
namespace {

using namespace testing;
using Testing::BattleRig;

struct Status final : Battle::IState {
    const Battle::StateData* StateData() const override { return &Flags; }
    Battle::StateData Flags;
};

struct Monsters : Testing::GameDataTest {
    static Voppy::VoppyUnitController& Shelf() { return *GameInstance::Current().VoppyArea->VoppyUnitController; }

    Testing::LogCapture Log;
};

TEST_F(Monsters, LockedUnknownAndSurplusSlotsGetNoIdAndGiveNoColour) {
    StageDataTableRecord stage = BattleRig::FourColourStage();
    // Red gets id 1. Nobody leaves its slot empty, and the locked Blue has a monster but no id, so
    // Green in the fourth slot gets id 2.
    stage.MonsterPositions = "[Red:1][Nobody:1][Blue:0][Green:1][Yellow:1]";
    const BattleRig rig(stage);

    EXPECT_THAT(Shelf().GetColorList(), ElementsAre(MonsterColorType::Red, MonsterColorType::Green));
    EXPECT_EQ(Shelf().Get(2), Shelf().GetRoot(3)->FindBelow<Voppy::VoppyMonster>());
    EXPECT_FALSE(Shelf().GetRoot(1)->FindBelow<Voppy::VoppyMonster>());
    EXPECT_THAT(Log.Errors, Contains(HasSubstr("Nobody")));

    const Engine::Ref locked = Shelf().GetRoot(2)->FindBelow<Voppy::VoppyMonster>();
    locked->OnPress({});
    EXPECT_TRUE(locked->StatController.IsMaxHp());
}

TEST_F(Monsters, AStatusStopsTapsRefillsAndDamageUntilItEnds) {
    Status status;
    status.Flags.UnableMove = status.Flags.UnableRegen = status.Flags.ImmuneDamage = true;
    const BattleRig rig;
    Voppy::VoppyMonster& monster = *Shelf().Get(1);
    const int hp = monster.StatController.MaxHp() - 2;
    // The stars are hidden until a status is added, so the search has to include inactive nodes.
    const Engine::Ref stars = monster.GetNode().FindNamed("Stun", Engine::Inactive::Include);
    // Short enough that the 0.3 seconds below would bring refills if the status did not stop them.
    monster.StatController.RegenTime = 0.1f;
    monster.Damage(2, 0);

    monster.StateController().Add(status);
    monster.OnPress({});
    monster.Damage(1, 0);
    RunSeconds(0.3);
    EXPECT_TRUE(stars->IsActive());
    EXPECT_EQ(monster.StatController.Hp(), hp);

    monster.StateController().Remove(status);
    RunFrames(10);
    EXPECT_FALSE(stars->IsActive());
    EXPECT_EQ(monster.StatController.Hp(), hp + 1);
    monster.OnPress({});
    EXPECT_EQ(monster.StatController.Hp(), hp);
    EXPECT_THAT(Log.Errors, IsEmpty());
}

}
}
