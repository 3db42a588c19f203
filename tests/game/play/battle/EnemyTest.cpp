/*
 * Plays enemies through a whole battle rig: walking to the castle, taking potions, dying, dropping
 * rewards, and being spawned from waves and reservations. Units stay in the unit list for a while
 * after death, and events reach their listeners with a later frame, so tests run frames between an
 * action and its check. A unit reference turns false once the unit is gone, so whatever is needed
 * afterwards has to be read before. Several tests alter shared rows or settings in place through a
 * const cast.
 */
#include "BattleTest.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "game/play/battle/BattleField.h"
#include "game/play/battle/ToastText.h"
#include "game/play/battle/units/BattleFacade.h"
#include "game/play/battle/units/Unit_Reward_Item.h"
#include "game/play/settings/GameSettings.h"
#include "support/TestContent.h"

namespace {

using namespace Game;
using namespace Game::Battle;
using namespace testing;
using enum MonsterColorType;
using Enemies = Testing::BattleTest;

TEST_F(Enemies, ArriveAtEveryStepLength) {
    const auto& passed = Record<Event::OnEnemyPass>();
    const float end = Rig.Area().BattleField->FieldRect().Max.x;
    const auto row = Changed(Goblin, [](auto& enemy) { enemy.MoveSpeed = 1; });
    // Five units at 0.1 end a hair short of the line in 32-bit floats; so does the last case from the start.
    for (const auto [distance, step] : {std::pair(5.0f, 0.1f), {1.0f, 1 / 60.0f}, {3.0f, 2.0f}, {4e-6f, 0.1f}}) {
        const Unit unit = Rig.Spawn(row, end - distance);
        // At speed 1 the distance is also the time in seconds. Five units at 0.1 should take 50
        // frames and get 53; a unit that never arrives ends the loop instead of hanging the test.
        for (int frame = 0; frame < std::lround(distance / step) + 3 && !unit->Expire; ++frame)
            Rig.Step(step);
        ASSERT_TRUE(unit->Expire) << distance << " at " << step;
        // A unit stops on the line even when the step is too long: 3 units in steps of 2 would
        // otherwise end 1 beyond it.
        EXPECT_NEAR(X(unit), end, 1e-5);
    }
    Rig.Step();
    EXPECT_THAT(passed, SizeIs(4));
    // Four passes take 1 each from the castle's 5.
    EXPECT_EQ(Rig.Castle().Hp, 1);
}

TEST_F(Enemies, TurnPagesRefuseWrongPotionsAndDieWithTheLast) {
    const auto& hits = Record<Event::OnHitEnemy>();
    const auto& expired = Record<Event::OnDeadExpireEnemy>();
    const Unit unit = Needing({{Red}, {Red}, {Blue, Green}}, -2, 2);
    // Kept for the lookup below, when the unit itself can no longer be asked.
    const int uid = unit->Uid();
    // With pages of two, Blue with Green is alone on the first page served. Red is refused because
    // it is on the next page, and Green with Blue because of the order. The right mix turns the
    // page, two Reds finish the unit, and the last Red finds it dead.
    for (const PotionStackInfo& potion : {PotionStackInfo{Red}, {Green, Blue}, {Blue, Green}, {Red}, {Red}, {Red}}) {
        unit->TakeDamage(false, 0, std::array{Potion(std::make_shared<PotionStackInfo>(potion))});
        RunFrames();
    }

    ASSERT_THAT(hits, SizeIs(3));
    EXPECT_TRUE(hits[0].ChangedHpSeq && !hits[0].IsDead);
    EXPECT_FALSE(hits[1].ChangedHpSeq || hits[1].IsDead);
    EXPECT_TRUE(hits[2].IsDead && hits[2].UnitType == UNITTYPE::ARMORED);
    EXPECT_THAT(Log.Warnings, SizeIs(2));

    // The delay after death must run out even while the battle is paused.
    Rig.Paused = true;
    RunSeconds(GameSettings::Get().BattleEnemySettings.DelayDead + 0.1);
    EXPECT_FALSE(unit);
    EXPECT_FALSE(Rig.Units().Find(uid));
    ASSERT_THAT(expired, SizeIs(1));
    // The event still carries the full Hp, one for each of the three potions.
    EXPECT_EQ(expired[0].Info->Stat.Hp, 3);
}

// Debug texts rise from the unit one every `term` seconds, and only those added while they are enabled.
TEST_F(Enemies, ShowDebugTextsOneAtATimeOnlyWhileEnabled) {
    const Unit unit = Needing({{Red}}, 0);
    Engine::Node& node = unit->GetNode();
    auto& toasts = *node.Get<ToastText>();
    const auto shown = [&] {
        return std::ranges::count_if(node.Children(),
                                     [](const Engine::Node* child) { return child->Get<Engine::WorldText>(); });
    };

    DebugToast(node, "unseen");
    toasts.enable = true;
    toasts.term = 0.5f;
    DebugToast(node, "first", 10);
    DebugToast(node, "second", 10);
    // The first text shows at once. At about 0.33 seconds the second still waits for its term of
    // 0.5, and at about 0.73 it is there. The count then stays at two, since the text added while
    // disabled was not queued.
    RunFrames(2);
    EXPECT_EQ(shown(), 1);
    RunSeconds(0.3);
    EXPECT_EQ(shown(), 1);
    RunSeconds(0.4);
    EXPECT_EQ(shown(), 2);
    RunSeconds(1);
    EXPECT_EQ(shown(), 2);
}

// What is drawn on the unit, from the bottom up, as colour letters.
std::string Worn(BattleUnit& unit) {
    std::string letters;
    const auto addSprite = [&](std::string_view pivot) {
        const Engine::Node* bone = unit.Facade()->GetPivot(pivot);
        // A missing pivot counts as one without children and adds no letter.
        for (Engine::Node* child : bone ? bone->Children() : std::span<Engine::Node* const>()) {
            const std::string& address = child->Get<Engine::SpriteRenderer>()->Sprite->Address();
            // The colour is the letter after the last underscore, so an address ending in "_r"
            // gives R. Without an underscore, npos + 1 wraps to 0 and the first letter is taken.
            letters += static_cast<char>(std::toupper(address[address.rfind('_') + 1]));
        }
    };
    // Bonus units show their colours as sprites on two pivots and not as skins. Top is read first
    // because the result has to match the order of the needed colours.
    if (unit.EnemyData().UnitType == UNITTYPE::BONUS) {
        addSprite(PivotName::Top);
        addSprite(PivotName::Bottom);
        return letters;
    }
    // The vehicle is below the rider, so its skin comes first. Units without one skip it.
    for (const char* skeleton : {"Vehicle", "Base"}) {
        if (const Engine::Node* node = unit.GetNode().FindNamed(skeleton))
            letters += node->Get<Engine::SkeletonPlayer>()->SkinName();
    }
    addSprite(PivotName::Head);
    return letters;
}

TEST_F(Enemies, WearThePotionTheyNeedAlsoWhenTheyComeFromThePool) {
    // The second round gets units that have already worn a colour in the first, so a leftover
    // sprite or skin would show up as an extra or wrong letter.
    for (int round = 0; round < 2; ++round) {
        for (const auto& row : Tables().EnemyDataTable->Values()) {
            if (row->UnitType == UNITTYPE::ELITE || row->UnitType == UNITTYPE::BOSS)
                continue;
            const Unit unit = Rig.Spawn(row, -2);
            std::string needed;
            for (const MonsterColorType color : unit->Info.HpSet->CurrenctAt(0)->MonsterColorList())
                needed += Engine::EnumName(MonsterColorTypeHelper::ToSkinEnum(color));
            EXPECT_EQ(Worn(*unit), needed) << "enemy " << row->Index;
            unit->Damage(99, 1);
        }
        // Long enough for the dead to leave the list; the next round relies on that to reuse them.
        RunSeconds(2);
        ASSERT_THAT(Rig.Units().GetUnitList(), IsEmpty());
    }
}

// A taller view moves the ground, and with it the lanes: those who come later walk them, and one who is put where it
// stands stays there.
TEST_F(Enemies, KeepToTheGroundWhenTheViewChangesSize) {
    const Unit before = Spawn(Goblin, -1);
    Engine::UiRect& view = Engine::UiRect::Of(Engine::Node::Create("TallView"));
    view.SetSize({720, 1200});
    Rig.Area().CameraController->SetRenderTexture(std::make_shared<Engine::RenderTexture>(glm::ivec2(720, 1200)), view);
    Rig.Step();

    const glm::vec3 moved = before->GetNode().WorldPosition();
    // Setting a unit to the place it already has must not shift it by the distance the ground
    // moved.
    before->SetPosition(moved);
    EXPECT_EQ(before->GetNode().WorldPosition(), moved);

    const BattleUnitController& units = Rig.Units();
    const float lane = units.StartPos->WorldPosition().y;
    // Walkers are spread over the height of the field around the start position, so many are
    // spawned to sample it. The balloon below has a start of its own, without spread.
    for (int spawned = 0; spawned < 20; ++spawned) {
        const Unit unit = Spawn(Goblin, -1);
        ASSERT_TRUE(unit);
        EXPECT_NEAR(unit->GetNode().WorldPosition().y, lane, units.FieldHeight / 2 + 1e-4f);
        unit->Damage(99, 1);
    }
    const Unit balloon = Spawn(Balloon, -1);
    EXPECT_NEAR(balloon->GetNode().WorldPosition().y, units.StartPosBonus->WorldPosition().y, 1e-4f);
}

TEST_F(Enemies, OneBossOrTwoElitesAtATimeCountingThoseThatLinger) {
    const Unit king = Spawn(King, -4.4f);
    EXPECT_EQ(king->Uid(), 1001);
    RunFrames();
    // The dead king lingers in the list and still blocks the knights, so after ten frames all
    // three are still reserved.
    king->Damage(99, 0);
    Rig.Generator().ReserveSpawn(Rig.Enemy(Knight), 3);
    RunFrames(10);
    EXPECT_THAT(Rig.Units().GetUnitList(), SizeIs(1));
    EXPECT_EQ(Rig.Generator().GetReservedCount(STAGE_TYPE::NORMAL), 3);
    EXPECT_EQ(Rig.Generator().GetReservedCount(STAGE_TYPE::RANK), 0);

    RunSeconds(2);
    // With the king gone two knights come in at once, and the third has to wait.
    EXPECT_THAT(Rig.Units().GetUnitList(), ElementsAre(Property(&BattleUnit::Uid, 1002), _));
    EXPECT_THAT(Rig.Generator().PendingEnemies, SizeIs(1));
}

TEST_F(Enemies, DropTheirRewardOnceAndLeaveNoBadgeBehind) {
    const auto& drops = Record<Event::OnDropReward>();
    auto& world = Engine::Service<Engine::World>();
    Spawn(Balloon)->Damage(1, 0);
    RunSeconds(2);
    EXPECT_THAT(drops, SizeIs(1));
    EXPECT_FALSE(world.Find<Unit_Reward_Item>());

    Testing::TestContent content;
    // This badge has nothing but the reward component, so it is removed only if that needs no
    // other component to finish.
    content.AddTemplate("StillBadge", R"({"Components": {"Unit_Reward_Item": {}}})").Mount();
    const Unit unit = Needing({{Red}});
    // The first drop's reward is borrowed, so this unit has something to drop.
    unit->Info.RewardData = drops[0].RewardData;
    const_cast<ItemSettings&>(ItemSettings::Get()).RewardItemRef = {"StillBadge"};
    unit->Damage(1, 0);
    RunFrames();
    EXPECT_THAT(drops, SizeIs(2));
    EXPECT_FALSE(world.Find<Unit_Reward_Item>());
}

TEST_F(Enemies, BrokenRowsAreNamedAndHoldNothingUp) {
    EnemyGenerator& generator = Rig.Generator();
    generator.ReserveSpawn(Changed(Helmeted, [](auto& row) { row.HpStack.clear(); }), 2);
    generator.ReserveSpawn(Changed(Cart, [](auto& row) { row.Code = "Nobody"; }), 2);
    // The rows are refused when they are reserved, before any frame is run.
    EXPECT_THAT(TakeErrors(), IsSupersetOf({HasSubstr("Enemy 2 needs"), HasSubstr("Enemy 8 has no unit setting")}));

    const auto wave = std::const_pointer_cast<WaveDataTableRecord>(Rig.Area().StageData->GetWaveDatas().front());
    // Each pair is an enemy index and a count. The three of the unknown 777 give a single error
    // and leave no reservation, and the one goblin after them still comes.
    wave->EnemyIndices = "[777:3][1:1]";
    Rig.StartWaves();
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("enemy 777")));
    EXPECT_THAT(Rig.Units().GetUnitList(), SizeIs(1));
    EXPECT_EQ(generator.GetReservedCount(STAGE_TYPE::NORMAL), 0);

    // Neither a missing stage nor one with default values has waves to offer. Both must count as
    // being at the last wave and log one error per reset.
    for (const auto& stage : {Row<StageDataTableRecord>(), std::make_shared<const StageDataTableRecord>()}) {
        generator.WaveSpawn.Init(stage, generator);
        generator.ResetWave();
        RunFrames();
        EXPECT_TRUE(generator.WaveSpawn.IsLastWave);
        EXPECT_THAT(TakeErrors(), SizeIs(1));
    }
}

TEST_F(Enemies, OneWithoutAPictureIsNamedAndStillPasses) {
    // Helmeted enemies use the Goblin setting too, which is why the errors name it. The missing
    // prefab and the empty skill give one error each.
    const auto setting = std::const_pointer_cast<BattleUnitSetting>(BattleUnitSetting::LoadAsset("Goblin"));
    setting->Prefab = {};
    setting->SkillSet.emplace_back();
    const Unit unit = Spawn(Helmeted, 1.9f);
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(2), Each(HasSubstr("BattleUnit/Goblin"))));
    RunSeconds(1);
    EXPECT_FALSE(unit);
    // The unit starts just before the line, and its pass costs the castle 1 of 5.
    EXPECT_EQ(Rig.Castle().Hp, 4);
}

TEST_F(Enemies, ColoursThatWereUsedLeastWeighMost) {
    const EnemyGenColor::Colors inPlay{Red, Blue, Green};
    EnemyGenColor colors([&] { return inPlay; });
    for (const MonsterColorType used : {Red, Red, Red, Blue})
        colors.IncColorCounter(used);
    const float floor = GameSettings::Get().Diff.FrequencyGenSameColor;
    // A colour weighs the floor plus its distance from the most used count. Red was used 3 times,
    // Blue once and Green never, which adds 0, 2 and 3.
    EXPECT_THAT(colors.ColorWeight(inPlay), ElementsAre(floor, floor + 2, floor + 3));
    // Four are asked for but three are in play; each comes once and none is repeated.
    EXPECT_THAT(colors.GetColorList(4), UnorderedElementsAreArray(inPlay));
    // Green has the only weight and must be drawn first. Those of weight zero are not lost but
    // follow in their given order.
    EXPECT_THAT(colors.WeightedShuffle(inPlay, std::array{0.0f, 0.0f, 1.0f}, 3), ElementsAre(Green, Red, Blue));
}

TEST_F(Enemies, EachPassOverTheWavesIsFaster) {
    std::const_pointer_cast<StageDataTableRecord>(Rig.Area().StageData)->SpdIncScale = 0.1f;
    Rig.Generator().ResetWave();
    // The increase compounds: two resets at 0.1 give 1.1 * 1.1 = 1.21, not 1.2.
    Rig.Generator().ResetWave();
    EXPECT_FLOAT_EQ(Spawn(Goblin)->StatController.GetStatF(StatType::MoveSpeed), Rig.Enemy(Goblin)->MoveSpeed * 1.21f);
}

TEST_F(Enemies, TheCastleStaysBetweenZeroAndFull) {
    const auto& damage = Record<Event::OnDamageCastle>();
    const auto& heals = Record<Event::OnHealCastle>();
    Rig.Castle().Damage(2, 0);
    // Added to the remaining 3, the largest int would overflow, so the heal has to be limited
    // before the sum; it ends at 5. The 9 damage after it stops at 0.
    Rig.Castle().Heal(std::numeric_limits<int>::max());
    Rig.Castle().Damage(9, 0);
    EXPECT_TRUE(Rig.Castle().IsDead());
    Rig.Castle().Revival();
    EXPECT_EQ(Rig.Castle().Hp, 5) << "a continued play tests it in its first frame";
    RunFrames();
    ASSERT_THAT(damage, SizeIs(2));
    // The revival is reported as a heal too, so there are two.
    ASSERT_THAT(heals, SizeIs(2));
    EXPECT_THAT(damage, Contains(AllOf(Field(&Event::OnDamageCastle::PreHp, 5), Field(&Event::OnDamageCastle::Hp, 0))));
    EXPECT_THAT(heals, Each(Field(&Event::OnHealCastle::Hp, 5)));
}

}
