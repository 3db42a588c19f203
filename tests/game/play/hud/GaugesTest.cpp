/*
 * Drives the play's HUD through real events, taps and damage and reads back what its gauges,
 * buttons, clock and haptics show. Most tests begin a stage, change the battle or the cache, run a
 * frame or two so that the HUD catches up, and then compare texts, fill amounts and active nodes.
 * The fixture checks at its end that no error is left in the log, so a test that provokes one has
 * to take it out.
 */
#include "HudTest.h"
#include "game/play/hud/BossGauge.h"
#include "game/play/hud/CastleHp.h"
#include "game/play/hud/ComboHud.h"
#include "game/play/hud/GameTopUI.h"
#include "game/play/hud/HolyMolyButton.h"
#include "game/play/hud/ItemButton.h"
#include "game/play/hud/MonsterGauge.h"
#include "game/play/monsters/VoppyMonster.h"
#include "game/play/settings/GameSettings.h"
#include "game/ui/HapticManager.h"

namespace Game {
namespace {

using enum MonsterColorType;

struct Gauges : Testing::HudTest {
    static GameTopUI& Top() { return *Play().GameUI->TopUI; }

    // In one frame, on targets that have gone.
    void Land(int shots, bool isHit = true) {
        while (shots-- > 0) {
            auto& shot = EventRouter::Schedule<Event::OnShotEnd>();
            shot.IsHit = isHit;
            shot.BattleUnit = nullptr;
        }
        RunFrames(2);
    }

    // A letter for each bottle that shows: the colour at its bottom.
    static std::string Bottles() {
        std::string letters;
        for (const BossGaugePotion* slot : Find<BossGauge>()->GetNode().FindAllBelow<BossGaugePotion>()) {
            if (slot->IsLit()) {
                const Engine::Color color = slot->PotionJuiceRoot->FindBelow<Engine::Image>()->Color;
                letters += Engine::EnumName(GameSettings::ToMonsterColor(color))[0];
            }
        }
        return letters + " " + Find<BossGauge>()->PhaseCountText->Text();
    }
};

TEST_F(Gauges, AFullRunOfHitsChargesTheSpecialShot) {
    Begin();
    const ComboCache& combo = Cache().ComboCache;
    const int run = combo.RequrieCombo;
    HolyMolyButton& button = *Play().GameUI->HolyMoly;

    // There is no charge yet, so this tap must not open the special shot.
    Tap(button.GetNode());
    EXPECT_EQ(Find<UIVoppyAreaHolyMoly>(), nullptr);
    RunSeconds(0.5);
    Land(3);
    EXPECT_FLOAT_EQ(button.ProgressImage->FillAmount, 3.0f / static_cast<float>(run));
    Land(1, false);
    EXPECT_EQ(combo.Combo(), 0);

    // Passing the multiple within one frame charges nothing; the next one does.
    Land(run + 1);
    EXPECT_EQ(combo.ComboStack, 0);
    // The run stood at run + 1, so these run - 1 hits bring it to exactly 2 * run, a multiple,
    // which charges one shot and sets the count back to zero.
    Land(run - 1);
    EXPECT_EQ(combo.ComboStack, 1);
    EXPECT_EQ(combo.Combo(), 0);
    EXPECT_EQ(button.AmountText->Text(), "x1");

    Spawn(UNITTYPE::ARMORED);
    // The second tap comes while the first one's shot is open and must not open another.
    Tap(button.GetNode());
    Tap(button.GetNode());
    EXPECT_EQ(Engine::Service<Engine::World>().FindAll<UIVoppyAreaHolyMoly>().size(), 1);
    EXPECT_FALSE(Play().Time.IsPause());
    ASSERT_TRUE(RunUntil([] { return !Find<UIVoppyAreaHolyMoly>() && !Find<UIComboText>(); }, 5));
    EXPECT_EQ(combo.ComboStack, 0);
    EXPECT_FALSE(button.AmountText->GetNode().IsActive());
}

TEST_F(Gauges, ABossGaugeShowsWhatIsNeededWhenDamageCrossesAPageTurn) {
    Begin();
    const auto potion = [](MonsterColorType color) {
        return std::make_shared<const PotionStackInfo>(PotionStackInfo{color});
    };
    // Damage takes potions from the end. At three to a page, green is alone on the page shown
    // first. A hit of 2 removes it and the second red, which turns the page to red and blue; the
    // red potion thrown next leaves blue, and the last hit empties the gauge.
    const Potion pages[] = {potion(Red), potion(Blue), potion(Red), potion(Green)};
    Battle::BattleUnit& boss = Spawn(UNITTYPE::BOSS);
    *boss.Info.HpSet = PotionStackInfoSet(pages, 3);
    RunFrames(2);
    EXPECT_EQ(Bottles(), "G x2");
    EXPECT_LT(Engine::Time::Scale(), 1);

    boss.Damage(2, 0);
    RunFrames(2);
    // Either order of the two bottles is accepted, since it is the page's contents that matter
    // here.
    EXPECT_THAT(Bottles(), testing::AnyOf("RB x1", "BR x1"));
    boss.TakeDamage(false, 0, std::span(pages, 1));
    RunFrames(2);
    EXPECT_EQ(Bottles(), "B x1");

    boss.Damage(1, 0);
    RunFrames(2);
    EXPECT_EQ(Bottles(), " x0");
    EXPECT_TRUE(RunUntil([] { return !Find<BossGauge>(); }, 5));
}

TEST_F(Gauges, TheTopBarFollowsEnemiesAndTheCastle) {
    Begin();
    const int listed = Play().Stage->GetEnemyCount();
    EXPECT_FALSE(Top().TimeRoot->IsActive());
    // An extra enemy is not in the stage's own count, so it has to raise the number when it
    // appears and lower it when it dies.
    Battle::BattleUnit& summoned = Spawn(UNITTYPE::ARMORED, true);
    RunFrames(2);
    EXPECT_EQ(Top().EnemyNum->Text(), std::to_string(listed + 1));
    summoned.Damage(9, 0);
    RunFrames(2);
    EXPECT_EQ(Top().EnemyNum->Text(), std::to_string(listed));

    const auto hearts = Top().GetNode().FindAllBelow<UI_HplCount_Icon>();
    ASSERT_EQ(hearts.size(), Castle().MaxHp);
    // Leaves a single point of health: the second heart goes out and the first one starts its
    // warning.
    Castle().Damage(Castle().Hp - 1, 0);
    RunFrames(2);
    EXPECT_FALSE(hearts[1]->Icon->IsActive());
    EXPECT_TRUE(hearts[0]->WarningSeq->IsPlaying());
    EXPECT_THAT(GetPlatform().GetHaptics().History(),
                testing::Contains(testing::Field(&Engine::Haptics::Played::Preset, Engine::HapticPreset::HeavyImpact)));
    Castle().Heal(1);
    RunFrames(2);
    EXPECT_TRUE(hearts[1]->Icon->IsActive());
    EXPECT_FALSE(hearts[0]->WarningSeq->IsPlaying());
}

TEST_F(Gauges, TheRankClockBlinksNearItsEndUntilTimeIsWonBack) {
    Begin(RankStage);
    const auto leave = [&](float seconds) {
        // The time left is StageTime + AddtionalTime - GameTimer, solved here for the added time
        // so that exactly the wanted seconds remain. The half second in the calls keeps the frame
        // that follows from tipping the text over to the next lower second.
        Cache().AddtionalTime = Cache().GameTimer + seconds - Cache().StageTime;
        RunFrames(1);
    };
    leave(5.5f);
    EXPECT_EQ(Top().TimeText->Text(), "00:05");
    EXPECT_TRUE(Top().TimeBlink->IsPlaying());
    leave(65.5f);
    EXPECT_EQ(Top().TimeText->Text(), "01:05");
    EXPECT_FALSE(Top().TimeBlink->IsPlaying());
}

TEST_F(Gauges, AMonsterGaugeIsFullOrShowsTheNextRefill) {
    Begin();
    const UI_Monster_Gauge& gauge = *Find<UI_Monster_Gauge>();
    EXPECT_EQ(gauge.Slider->FillAmount, 1);
    for (Voppy::VoppyMonster* monster : Engine::Service<Engine::World>().FindAll<Voppy::VoppyMonster>()) {
        if (!monster->IsLock())
            monster->Damage(2, 0);
    }
    // Half a refill period has passed, so the slider stands at 0.5 while the health is still what
    // the damage left.
    RunSeconds(Play().Stage->RegenTimeSec / 2.0);
    EXPECT_EQ(gauge.Hp->Text(), "3");
    EXPECT_NEAR(gauge.Slider->FillAmount, 0.5, 0.05);
    EXPECT_THAT(gauge.RegenHud.GetLabel(), testing::MatchesRegex(R"([0-9]+\.[0-9]{2}/[0-9]+\.[0-9]{2})"));

    // One that destroys itself leaves the others working.
    Find<UI_Monster_Gauge>()->Release();
    RunFrames(2);
}

TEST_F(Gauges, AWorldPointIsFoundOnTheCanvasOfItsCamera) {
    Begin();
    const Engine::Canvas& canvas = Play().GameUI->GetNode().FindAbove<Engine::Canvas>()->Root();
    const glm::vec2 expected{120, -340};
    // A hundred canvas units make one world unit, so the point lies 1.2 to the right of the canvas
    // centre and 3.4 below it. Converting it back has to return the canvas units.
    const glm::vec3 world = canvas.GetRect().GetNode().WorldPosition() + glm::vec3(expected / 100.0f, 0);
    EXPECT_LT(glm::distance(UIHudBase::WorldToCanvasPosition(canvas, *canvas.GetCamera(), world), expected), 0.1f);
}

TEST_F(Gauges, AButtonCooldownLastsItsTimeOrUntilItIsSwitchedOff) {
    Engine::Node& node = Engine::Node::Create("Button");
    auto& button = node.Add<Engine::Button>();
    node.Add<ButtonCooldown>().CooldownTime = 0.5f;
    RunFrames(2);

    button.Clicked.Emit();
    RunSeconds(0.3);
    // Emitting directly gets past the disabled button, and this second click restarts the
    // cooldown. At 0.7 seconds after the first click only 0.4 have passed since this one, so the
    // button is still off; 0.2 later it is on.
    button.Clicked.Emit();
    RunSeconds(0.4);
    EXPECT_FALSE(button.Interactable);
    RunSeconds(0.2);
    EXPECT_TRUE(button.Interactable);

    button.Clicked.Emit();
    // Switching the node off in mid-cooldown has to give the button back at once, or it could
    // return unusable.
    node.SetActive(false);
    EXPECT_TRUE(button.Interactable);
}

TEST_F(Gauges, AHapticClipPlaysItsStepsAndAMissingOneTheFallback) {
    const auto& played = GetPlatform().GetHaptics().History();
    HapticDataTableRecord row;
    row.HapticPath = "Knock";
    HapticManager::Instance().PlayHapticClip(row);
    EXPECT_THAT(played.back().Pulses,
                testing::ElementsAre(Engine::HapticPulse{1, 0.5f, 0.125f}, Engine::HapticPulse{0.25f, 1, 0.5f}));

    row.HapticPath = "Missing";
    HapticManager::Instance().PlayHapticClip(row);
    EXPECT_EQ(played.back().Preset, Engine::HapticPreset::MediumImpact);
    // The exchange empties the log after the expected error; otherwise the fixture's destructor
    // would fail the test.
    EXPECT_THAT(std::exchange(Logged.Errors, {}), testing::Contains(testing::HasSubstr("Missing")));
}

TEST_F(Gauges, HapticsPlayTheirRowsOnlyWhileTheyAreOn) {
    Begin();
    const auto& played = GetPlatform().GetHaptics().History();
    HapticManager& haptics = HapticManager::Instance();
    TapButton("Bar/Pause");
    EXPECT_EQ(played.back().Preset, Engine::HapticPreset::Selection);
    haptics.PlayHapticData("game_damage_castle");
    haptics.PlayHapticData("no_such_row");
    haptics.SetEnable(false);
    haptics.PlayHapticData("OutGame_Button");
    haptics.PlayPreset(Engine::HapticPreset::Success);
    haptics.PlayConstant(1, 1, 1);
    // The castle row played last. This one check covers the unknown row and the three calls made
    // while haptics are off, since any of them would have added a later entry.
    EXPECT_EQ(played.back().Preset, Engine::HapticPreset::HeavyImpact);
}

}
}
