/*
 * Fires skills written as JSON in a battle rig and checks whom they target, when their operations
 * run and what they leave behind. Step wraps an operation with its delay, Fire joins such steps
 * with a target rule and hands the parsed skill to the skill controller, and the tests then
 * advance the rig by fixed steps so that positions and health can be worked out by hand. Uid 0
 * stands for the castle, both as firer and as target.
 */
#include "BattleTest.h"
#include "game/play/battle/skills/SkillContext.h"
#include "game/play/monsters/VoppyMonster.h"

namespace {

using namespace Game;
using namespace Game::Battle;
using namespace testing;
using enum MonsterColorType;

class Skills : public Testing::BattleTest {
protected:
    // Target and steps are bare JSON text: the braces around the target are added here and those
    // around an operation in Step. Doubled braces are literal ones to fmt, so {{{}}} turns Self
    // into {"TargetType": "Self", "Count": 1}. Several steps are joined by the caller with commas.
    static bool Fire(int firer, std::string_view target, std::string_view steps) {
        return Testing::BattleRig::Skills().FireSkill(
            Skill(fmt::format(R"({{"Target": {{{}}}, "Operations": [{}]}})", target, steps)), firer);
    }

    static std::string Step(std::string_view operation, float delay = 0) {
        return fmt::format(R"({{"OperationDelay": {{"$type": "Constant", "Value": {}}}, "Operation": {{{}}}}})", delay,
                           operation);
    }

    static constexpr std::string_view Self = R"("TargetType": "Self", "Count": 1)";
    static constexpr std::string_view TheCastle = R"("TargetType": "Castle", "Count": 1)";
    static constexpr std::string_view AllEnemies = R"("Count": -1)";
    static constexpr std::string_view Hit = R"("$type": "Damage", "Amount": {"$type": "ConstantInt", "Value": 1})";
};

TEST_F(Skills, TargetRules) {
    const Unit firer = Needing({{Red}}, 0);
    const Unit strong = Needing({{Red}, {Red}, {Red}}, 1.9f);
    const Unit weak = Needing({{Red}, {Red}}, -4);
    const Unit bonus = Spawn(Balloon, -4.2f);
    // This dead enemy and the hidden one below must not appear in the results, and the firer only
    // in the Self case.
    Needing({{Red}})->Damage(1, 0);
    const Unit hidden = Needing({{Red}});
    Fire(hidden->Uid(), Self, Step(R"("$type": "AddState", "Duration": 9, "State": {"UnableTarget": true})"));

    // These pieces are deliberately left open: byHp still needs its order and a closing brace, and
    // bonuses needs a brace, so that a case can append IsExclude first.
    const std::string byHp = R"("Sort": {"$type": "StatSort", "Stat": "Hp", "Order": )";
    const std::string within = R"({"$type": "Distance", "Min": 1, "Max": 3})";
    const std::string bonuses = R"({"$type": "BattleUnitTypeFilter", "UnitType": "BONUS")";
    // A Count of -1 takes everyone, while 0 and -2 take nobody. From the firer at 0, the distances
    // are 1.9, 4 and 4.2, so the 1 to 3 filter keeps just the strong enemy. The holder demands
    // both of its filters and skips the null, and no enemy here is both a bonus and within range.
    const std::vector<std::pair<std::string, std::vector<int>>> cases{
        {R"("Count": -1, )" + byHp + R"("Highest"})", {strong->Uid(), weak->Uid(), bonus->Uid()}},
        {R"("Count": 2, )" + byHp + R"("Lowest"})", {bonus->Uid(), weak->Uid()}},
        {R"("Count": 0)", {}},
        {R"("Count": -2)", {}},
        {R"("Count": 7, "Filter": )" + within, {strong->Uid()}},
        {R"("Count": 7, "Filter": )" + bonuses + "}", {bonus->Uid()}},
        {R"("Count": 7, "Sort": null, "Filter": )" + bonuses + R"(, "IsExclude": true})", {strong->Uid(), weak->Uid()}},
        {R"("Count": 7, "Filter": {"$type": "FilterHolder", "Holder": [null, )" + within + ", " + bonuses + "}]}", {}},
        {std::string(Self), {firer->Uid()}},
        {std::string(TheCastle), {0}},
        {R"("TargetType": "VoppyMonster", "Count": 3, "Sort": null)", {1, 2, 3}},
    };
    for (const auto& [rule, expected] : cases) {
        std::vector<int> found;
        for (const auto& target : Rig.Skills().GetTargetList(Skill(R"({"Target": {)" + rule + "}}"), firer->Uid()))
            found.push_back(target->Uid());
        EXPECT_EQ(found, expected) << rule;
    }
    EXPECT_FALSE(Fire(0, TheCastle, Step(Hit))) << "only Self picks the firer";
}

TEST_F(Skills, ConditionsAreJudgedForEachTarget) {
    // The pairs are the health expected of the near and the far enemy, where 0 means the condition
    // held and the hit landed. In the second case the firer is the castle, which has no enemy
    // data, so the fallback 7 equals 7 for both targets. In the third, two identical values are
    // compared with false, and neither target is hit.
    const std::vector<std::pair<std::string, std::array<int, 2>>> cases{
        {R"("CompareFloat", "Left": {"$type": "DistanceRatio01"}, "Compare": "LessThan",
            "Right": {"$type": "ConstantFloat", "Value": 0.5})",
         {0, 1}},
        {R"("CompareInt", "Left": {"$type": "FromBattleUnitData", "Fallback": {"$type": "ConstantInt", "Value": 7}},
            "Compare": "Equal", "Right": {"$type": "ConstantInt", "Value": 7})",
         {0, 0}},
        {R"("CompareBool", "Left": {"$type": "ConstantBool"}, "Compare": false, "Right": {"$type": "ConstantBool"})",
         {1, 1}},
    };
    for (const auto& [condition, expected] : cases) {
        // Survivors of an earlier case are still on the field and may be hit too, so only the
        // fresh pair is read.
        const Unit near = Needing({{Red}}, 1);
        const Unit far = Needing({{Red}}, -4);
        Fire(0, AllEnemies, fmt::format(R"({{"Condition": {{"$type": {}}}, "Operation": {{{}}}}})", condition, Hit));
        EXPECT_EQ((std::array{Hp(near), Hp(far)}), expected) << condition;
    }
}

TEST_F(Skills, ADelayIsTestedBeforeItShrinks) {
    Fire(0, Self, Step(Hit) + "," + Step(Hit, -1) + "," + Step(Hit, 0.5f));
    std::vector<int> hp{Rig.Castle().Hp};
    for (int pass = 0; pass < 4; ++pass) {
        Rig.Step(0.2f);
        hp.push_back(Rig.Castle().Hp);
    }
    // The zero delay hits within Fire and the negative one on the first pass. The delay of 0.5 is
    // tested at 0.5, 0.3, 0.1 and -0.1, so it hits on the fourth pass, not on the third, where it
    // first drops below zero.
    EXPECT_THAT(hp, ElementsAre(4, 3, 3, 3, 2));
}

TEST_F(Skills, TheStrongestSlowCountsAndStopsWavesAndClock) {
    const Unit unit = Rig.Spawn(Changed(Goblin, [](auto& row) { row.MoveSpeed = 1; }), -3);
    Fire(0, Self,
         Step(R"("$type": "SlowEnemy", "Duration": 1, "Ratio": 0.6)") + "," +
             Step(R"("$type": "SlowEnemy", "Duration": 2, "Ratio": 0.3)"));
    Rig.StartWaves();
    const float clock = Rig.Area().GameTimer;
    for (int frame = 0; frame < 8; ++frame)
        Rig.Step(0.25f);
    // Ratio is the share of speed taken away. During the first second the 0.6 slow wins and the
    // unit covers 0.4; in the next only the 0.3 slow is left and it covers 0.7. Adding the slows
    // up would give a shorter way.
    EXPECT_NEAR(X(unit), -3 + 0.4f + 0.7f, 1e-4);
    EXPECT_EQ(Rig.Area().GameTimer, clock);
    EXPECT_THAT(Rig.Units().GetUnitList(), SizeIs(1));

    // Both slows have run out after 8 * 0.25 = 2 seconds, so this frame moves the clock again and
    // brings the wave's first enemy.
    Rig.Step(0.25f);
    EXPECT_GT(Rig.Area().GameTimer, clock);
    EXPECT_THAT(Rig.Units().GetUnitList(), SizeIs(2));
}

TEST_F(Skills, WhatAnEnemyHoldsEndsWhenItLeaves) {
    const Unit unit = Needing({{Red}});
    Fire(unit->Uid(), Self,
         Step(R"("$type": "SlowEnemy", "Duration": 99, "Ratio": 1)") + "," +
             Step(R"("$type": "AddState", "Duration": 99, "State": {"Visual": "settings/game/Command/Shielded"})") +
             R"(,
         {"OperationDelay": {"$type": "Constant", "Value": 99}, "Operation": {"$type": "SlowEnemy", "Duration": 99},
          "Visual": "settings/game/Command/Hexed", "ReleaseOnEnd": true})");
    RunFrames(3);
    // The hex belongs to an operation that is still waiting out its 99 seconds, so its visual has
    // to show during the delay and not just once the operation runs.
    EXPECT_EQ(CountNodes("FX_Shield") + CountNodes("FX_Hexed"), 2);

    unit->Damage(1, 0);
    RunSeconds(2);
    // The slow had 99 seconds to run, so only its holder's death can have ended it. One that
    // outlived its holder would keep waves and clock stopped.
    EXPECT_FALSE(Rig.Skills().IsExistSlowEnemyOperations());
    EXPECT_EQ(CountNodes("FX_Shield") + CountNodes("FX_Hexed"), 0);
}

TEST_F(Skills, ADelayedOperationRemembersAFirerThatIsGone) {
    const Unit firer = Rig.Spawn(Changed(Goblin, [](auto& row) { row.PassDamage = 3; }), -3);
    const auto summons = Step(R"("$type": "SpawnEnemy", "Count": 1, "EnemyIndices": [1])", 2);
    Fire(firer->Uid(), TheCastle,
         summons + "," + Step(R"("$type": "Damage", "Amount": {"$type": "FromBattleUnitData"})", 2));
    // Created while the firer is alive, so that the positions read at the end come from what the
    // context remembered.
    const SkillContext context(GameInstance::Current(), firer->Uid(), Skill("{}"));
    firer->Damage(1, 0);
    RunSeconds(1.6);
    // The steps come due at 2 seconds, between these two runs, with a new enemy on the field that
    // must not be taken for the old firer.
    Needing({{Red}}, 1);
    RunSeconds(0.6);
    // The damage still uses the dead firer's PassDamage of 3, while its summons are dropped: the
    // only unit left is the newcomer.
    EXPECT_EQ(Rig.Castle().Hp, 2);
    EXPECT_THAT(Rig.Units().GetUnitList(), SizeIs(1));
    EXPECT_EQ(context.FiredPosition().x, -3);
    EXPECT_NEAR(context.FiredHitPosition().x, -3, 0.3);
}

TEST_F(Skills, HalfWrittenStepsDoNothing) {
    const Unit unit = Needing({{Red}});
    Fire(unit->Uid(), Self,
         Step(R"("$type": "AddState", "Duration": 0.1)") + "," + Step(R"("$type": "SpawnEnemy", "Count": 2)"));
    RunSeconds(0.3);
    // TakeErrors also empties the log, so each later check sees just the messages of the steps
    // fired since the one before.
    EXPECT_THAT(TakeErrors(), IsEmpty());

    Fire(unit->Uid(), Self, "{}," + Step(R"("$type": "Damage")") + "," + Step(R"("$type": "Heal")"));
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(3), Each(HasSubstr("the test's skill"))));
    Fire(unit->Uid(), Self, Step(R"("$type": "SpawnEnemy", "Count": 1, "EnemyIndices": [777])"));
    EXPECT_THAT(TakeErrors(), ElementsAre("SpawnEnemyExecute not Found enemyIndex : 777"));

    const auto skill = Skill(R"({"Operations": [)" + Step(Hit) + "]}");
    const auto context = std::make_shared<SkillContext>(GameInstance::Current(), 0, skill);
    // No unit here has the uid 9999, so the operation runs without a target and must hurt nobody.
    Rig.Castle().AddOperation(0,
                              Rig.Skills().CreateOperation(context, 9999, skill->Operations[0].Operation, {}, false));
    RunSeconds(0.3);
    EXPECT_EQ(Hp(unit), 1);
    EXPECT_THAT(Rig.Units().GetUnitList(), SizeIs(1));
}

TEST_F(Skills, KnockbackFollowsItsCurveAlsoWithNoTimeAtAll) {
    const Unit unit = Needing({{Red}}, -3);
    const std::string push = R"("$type": "Knockback", "PushCurve": "Linear", "Push": 2, "Duration": )";
    Fire(unit->Uid(), Self, Step(push + "0.5"));
    // A linear push of 2 over 0.5 seconds gives 2 * 0.125 / 0.5 = 0.5 per step. It is complete
    // after four steps, and the last two show that nothing is added afterwards.
    for (const float expected : {-2.5f, -2.0f, -1.5f, -1.0f, -1.0f, -1.0f}) {
        Rig.Step(0.125f);
        EXPECT_NEAR(X(unit), expected, 1e-4);
    }

    Fire(unit->Uid(), Self, Step(push + "0"));
    // With no duration the share of time passed cannot be had by dividing; the whole push has to
    // arrive in this one update, from -1 to 1.
    Rig.Step(0);
    EXPECT_NEAR(X(unit), 1, 1e-4);
}

TEST_F(Skills, TwoEnemiesSwapPlaces) {
    const Unit left = Needing({{Red}}, -3);
    const Unit right = Needing({{Red}}, 1);
    Fire(0, AllEnemies, Step(R"("$type": "SwapPosition", "Delay": 0.25)"));
    for (int update = 0; update < 3; ++update)
        Rig.Step(0.1f);
    // The delay of 0.25 is tested at 0.25, 0.15 and 0.05, so after 0.3 seconds the swap is still
    // to come and the fourth update makes it.
    EXPECT_EQ(X(left), -3);
    Rig.Step(0.1f);
    EXPECT_EQ(X(left), 1);
    EXPECT_EQ(X(right), -3);
}

// A push or a swap under way when the screen changes shape ends on the ground as the view shows it now.
TEST_F(Skills, APushOrASwapKeepsToTheGroundWhenTheViewChangesSize) {
    // Height is measured from the start of the lane, because a new view shape moves the ground
    // itself and world heights from before and after cannot be compared.
    const auto aboveLane = [this](const Unit& unit) {
        return unit->GetNode().WorldPosition().y - Rig.Units().StartPos->WorldPosition().y;
    };
    const auto reshape = [this](float height) {
        Engine::UiRect& view = Engine::UiRect::Of(Engine::Node::Create("View"));
        view.SetSize({720, height});
        Rig.Area().CameraController->SetRenderTexture(
            std::make_shared<Engine::RenderTexture>(glm::ivec2(720, static_cast<int>(height))), view);
    };

    const Unit pushed = Needing({{Red}}, -3);
    const float lane = aboveLane(pushed);
    Fire(pushed->Uid(), Self, Step(R"("$type": "Knockback", "PushCurve": "Linear", "Push": 2, "Duration": 0.5)"));
    Rig.Step(0.125f);
    reshape(1200);
    for (int update = 0; update < 5; ++update)
        Rig.Step(0.125f);
    EXPECT_NEAR(X(pushed), -1, 1e-4);
    EXPECT_NEAR(aboveLane(pushed), lane, 1e-4);
    // Clears the field, since the swap below targets all enemies and is meant for exactly two.
    pushed->Damage(99, 1);
    Rig.Step();

    const Unit left = Needing({{Red}}, -3);
    const Unit right = Needing({{Red}}, 1);
    // Both heights are noted before the swap: each enemy should end at the height above the ground
    // that the other had.
    const glm::vec2 lanes{aboveLane(left), aboveLane(right)};
    Fire(0, AllEnemies, Step(R"("$type": "SwapPosition", "Delay": 0.25)"));
    Rig.Step(0.1f);
    reshape(900);
    for (int update = 0; update < 3; ++update)
        Rig.Step(0.1f);
    EXPECT_EQ(X(left), 1);
    EXPECT_NEAR(aboveLane(left), lanes[1], 1e-4);
    EXPECT_NEAR(aboveLane(right), lanes[0], 1e-4);
}

TEST_F(Skills, ACasterStandsStillUntilItsPostDelayIsOver) {
    // This changes the loaded setting itself, so it has to be done before the knight is spawned
    // from it.
    const auto setting = std::const_pointer_cast<BattleUnitSetting>(BattleUnitSetting::LoadAsset("Knight"));
    auto& skill = *setting->SkillSet.at(0).SkillSetting;
    skill.CastingTime = 0.5f;
    skill.PostDelayTime = 0.3f;
    skill.SkillData = Skill(fmt::format(R"({{"Target": {{{}}}, "Operations": [{}]}})", TheCastle, Step(Hit)));
    const Unit knight = Spawn(Knight);

    std::string frames;
    for (int frame = 0; frame < 11; ++frame) {
        // Its skill waits for the first wound.
        if (frame == 1)
            knight->Damage(1, 0);
        const float x = X(knight);
        const int hp = Rig.Castle().Hp;
        Rig.Step(0.125f);
        frames += Rig.Castle().Hp < hp ? 'F' : X(knight) > x ? 'w' : '.';
    }
    // The wound in frame 1 starts the cast: four still frames of 0.125 make up the 0.5 seconds,
    // and the hit falls in the next. The post delay of 0.3 fills three more frames (0.375), after
    // which it walks again.
    EXPECT_EQ(frames, "w....F...ww");
}

TEST_F(Skills, TheGolemCrumblesIntoImpsAsItDies) {
    Spawn(Golem)->Damage(99, 0);
    RunSeconds(1.5);
    ASSERT_THAT(Rig.Units().GetUnitList(), SizeIs(2));
    for (const BattleUnit* imp : Rig.Units().GetUnitList())
        EXPECT_TRUE(imp->Info.IsSpawn && imp->EnemyData().Index == Imp);
}

TEST_F(Skills, EverySkillOfEveryEnemyFiresAndCleansUpAfterItself) {
    // Enough health to outlast every caster, so that the total damage can be checked once at the
    // end.
    Rig.Castle().MaxHp = Rig.Castle().Hp = 99;
    const auto isCaster = [](const auto& row) { return !BattleUnitSetting::LoadAsset(row.Code)->SkillSet.empty(); };
    for (const auto& row : Tables().EnemyDataTable->FindAll(isCaster)) {
        Needing({{Red}}, -2);
        Needing({{Red}}, -1);
        // A boss makes up the difference with its entrance.
        const Unit caster = Rig.Spawn(row, row->UnitType == UNITTYPE::BOSS ? -2.1f : -0.5f);
        // One point of health is left, so skills that wait for a wound can fire while the caster
        // still lives.
        caster->Damage(Hp(caster) - 1, 0);
        for (int frame = 0; frame < 70; ++frame)
            Rig.Step(0.1f);
        // A cooldown with a duration is the sign that the skill has fired. Skills triggered by
        // death cannot have done so yet and are let through.
        for (const auto& skill : caster->SkillController.Skills)
            EXPECT_TRUE(skill.CoolDown.Duration > 0 || skill.TriggerType == Skill::TriggerType::OnDie)
                << row->Code << ": " << skill.SkillSetting->Address();

        for (int frame = 0; frame < 50; ++frame) {
            // Iterates over a copy, because a kill may change the controller's list. It is
            // repeated every frame since the dying can leave new enemies, as the golem does.
            for (BattleUnit* unit : std::vector(Rig.Units().GetUnitList()))
                unit->Damage(99, 0);
            Rig.Step(0.1f);
        }
        ASSERT_THAT(Rig.Units().GetUnitList(), IsEmpty());
        // Anything still under the root would be a leftover of this caster's skills, and the next
        // caster would start with it.
        EXPECT_EQ(Rig.Area().Root->ChildCount(), 0) << row->Code;
    }
    EXPECT_EQ(Rig.Castle().Hp, 98) << "the dragon's fireball";
}

TEST_F(Skills, ItemsCoolDownOnlyWhenTheyFoundATarget) {
    const auto use = [&](int slot) {
        // The event is only queued here, so its fields can still be filled in before RunFrames
        // delivers it. Slot 2 looks up item 202.
        auto& item = EventRouter::Schedule<Event::OnUseItem>();
        item.ItemSlotId = slot;
        item.ItemData = Tables().ItemDataTable->GetItemData(static_cast<ITEMTYPE>(200 + slot));
        RunFrames();
    };
    const auto coolsDown = [](int slot) { return GameCache::Current().ItemSkillCache.GetCache(slot)->IsCoolDown; };

    use(2);
    EXPECT_FALSE(coolsDown(2));
    const Unit unit = Spawn(Goblin);
    use(2);
    RunSeconds(1);
    EXPECT_TRUE(coolsDown(2));
    EXPECT_EQ(Hp(unit), 0);
    // The use that found no target is counted as well, though it started no cooldown.
    EXPECT_EQ(GameCache::Current().ActionLogCache.GetUseCount(ITEMTYPE::INGAMEITEM_2), 2);

    use(1);
    EXPECT_TRUE(Rig.Skills().IsExistSlowEnemyOperations());
    EventRouter::Schedule<Event::OnDropReward>().RewardData = Tables().StageRewardDataTable->Find(
        [](const auto& reward) { return reward.StageRewardType == STAGE_REWARD_TYPE::ITEM_2; });
    RunFrames();
    // The reward for item 2 ends that slot's cooldown alone; slot 1 keeps cooling down.
    EXPECT_TRUE(coolsDown(1));
    EXPECT_FALSE(coolsDown(2));

    // A continue brings a bomb and a heal for nothing.
    const Unit next = Spawn(Goblin);
    Rig.Castle().Hp = 1;
    EventRouter::Schedule<Event::OnGameContinue>();
    RunSeconds(1);
    EXPECT_EQ(Hp(next), 0);
    EXPECT_GT(Rig.Castle().Hp, 1);
    EXPECT_FALSE(coolsDown(2) || coolsDown(3));
}

}
