/*
 * Checks which enemy a thrown potion or a volley picks, what it costs and what is reported when it
 * lands. Throw schedules the bucket event, so nothing flies until frames run; Landed then collects
 * the shot-end events, while Charges refers straight to the live combo stack that volleys spend.
 */
#include "BattleTest.h"
#include "game/play/settings/GameSettings.h"

namespace {

using namespace Game;
using namespace testing;
using enum MonsterColorType;

class Shots : public Testing::BattleTest {
protected:
    static void Throw(PotionStackInfo potion) {
        EventRouter::Schedule<Event::OnReadyBucket>().StackInfo = std::make_shared<PotionStackInfo>(std::move(potion));
    }

    const std::vector<Event::OnShotEnd>& Landed = Record<Event::OnShotEnd>();
    int& Charges = GameCache::Current().ComboCache.ComboStack;
};

TEST_F(Shots, GoToTheNearestEnemyThatNeedsThemOrMiss) {
    const Unit far = Needing({{Red, Blue}}, -3);
    const Unit near = Needing({{Red, Blue}}, -1);
    // The closest enemy needs the same colours in reverse order, so a red-blue potion passes it by
    // for the one at -1.
    const Unit nearest = Needing({{Blue, Red}}, 1);
    Throw({Red, Blue});
    RunFrames();
    Throw({Green});
    RunSeconds(0.8);
    EXPECT_THAT((std::array{Hp(far), Hp(near), Hp(nearest)}), ElementsAre(1, 0, 1));
    EXPECT_THAT(Landed,
                UnorderedElementsAre(Field(&Event::OnShotEnd::IsHit, true), Field(&Event::OnShotEnd::IsHit, false)));

    near->Damage(1, 0);
    Needing({{Red, Blue}}, 0);
    Throw({Red, Blue});
    Throw({Red, Blue});
    RunSeconds(0.8);
    EXPECT_EQ(Hp(far), 0) << "the second shot leaves the enemy that the first will kill";
}

TEST_F(Shots, ARefusedOneDoesNotLeaveItsEnemyOutOfReach) {
    const Unit unit = Needing({{Red}, {Blue}});
    Throw({Red});
    Throw({Red});
    RunSeconds(0.8);
    EXPECT_EQ(Hp(unit), 1);
    // The second red is refused because blue is needed next, yet it counts as a hit: IsHit tells
    // that an enemy was reached, not that it was hurt.
    EXPECT_THAT(Landed, AllOf(SizeIs(2), Each(Field(&Event::OnShotEnd::IsHit, true))));

    Throw({Blue});
    RunSeconds(0.8);
    EXPECT_EQ(Hp(unit), 0);
}

TEST_F(Shots, OneFrozenByAPauseSparesTheEnemyThatTookItsTargetsPlace) {
    const Unit first = Needing({{Red}}, -2);
    const Battle::BattleUnit* pooled = first.Get();
    Throw({Red});
    RunSeconds(0.25);
    first->Damage(1, 0);
    Rig.Paused = true;
    RunSeconds(GameSettings::Get().BattleEnemySettings.DelayDead + 0.1);
    const Unit second = Needing({{Red}}, 1.5f);
    // Without the same pooled object behind both enemies, the checks below would prove nothing
    // about a stale target.
    ASSERT_EQ(second.Get(), pooled);

    Rig.Paused = false;
    RunSeconds(0.8);
    EXPECT_EQ(Hp(second), 1);
    ASSERT_THAT(Landed, SizeIs(1));
    EXPECT_TRUE(Landed[0].IsHit);
    EXPECT_FALSE(Landed[0].BattleUnit);
    EXPECT_NEAR(Landed[0].Position.x, -2, 0.3);
}

TEST_F(Shots, AVolleyWorksOutwardsFromTheCastleAndADoubleTapFiresOne) {
    const Unit near = Needing({{Red}, {Blue}, {Green}}, 0, 2);
    const Unit far = Needing({{Red}, {Blue}, {Green}, {Yellow}}, -3);
    Charges = 7;
    Rig.Thrower().ShotHolyMoly(5);
    RunFrames();
    Rig.Thrower().ShotHolyMoly(5);
    RunSeconds(1.2);
    // Five shots go 3 to the near enemy and 2 to the far one, leaving it 4 - 2 = 2. The repeated
    // call spends nothing, so 7 - 5 = 2 charges remain.
    EXPECT_EQ(Hp(near), 0);
    EXPECT_EQ(Hp(far), 2);
    EXPECT_EQ(Charges, 2);
    EXPECT_TRUE(GameInstance::Current().Input.IsLock());
    EXPECT_THAT(Landed, IsEmpty());
}

TEST_F(Shots, AVolleyAtAnEmptyFieldCostsNothing) {
    Charges = 2;
    Rig.Thrower().ShotHolyMoly(2);
    RunSeconds(0.3);
    EXPECT_EQ(Charges, 2);
    EXPECT_FALSE(GameInstance::Current().Input.IsLock());

    const Unit unit = Needing({{Red}});
    Rig.Thrower().ShotHolyMoly(2);
    RunSeconds(1);
    EXPECT_EQ(Hp(unit), 0);
    // Two shots were asked for, but one kills the only enemy, so a single charge is spent.
    EXPECT_EQ(Charges, 1);
}

TEST_F(Shots, OneThatWaitsWhileTheBattleEndsIsDropped) {
    Needing({{Red}});
    Throw({Red});
    Rig.Thrower().ShotHolyMoly(1);
    RunFrames();
    // The rig is taken off the frame phase before its area is destroyed. The test asserts nothing
    // itself; it passes if the frames that follow run without trouble.
    Engine::Runtime::On(Engine::Phase::Frame).Disconnect(Rig);
    Rig.Area().GetNode().DestroyNow();
    RunSeconds(1);
}

}
