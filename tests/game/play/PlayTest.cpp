/*
 * Plays stages in the running game and checks potion mixing, how a play ends, and what is granted
 * and saved. The fixture launches the game and walks to the lobby; Begin then enters a stage and
 * waits for its instance, which the static accessors need. Tests act through taps, direct damage
 * and scheduled drops, and run frames so that the game can respond. The destructor expects an
 * empty error log, so a test that provokes an error has to take it out itself.
 */
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/headless/TemporaryFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/play/GameInstance.h"
#include "game/play/battle/BattleArea.h"
#include "game/play/battle/BattleUnit.h"
#include "game/play/battle/BattleUnitController.h"
#include "game/play/battle/Castle.h"
#include "game/play/battle/EnemyGenerator.h"
#include "game/play/hud/GameBottomUI.h"
#include "game/play/hud/GameUI.h"
#include "game/play/hud/HolyMolyButton.h"
#include "game/play/hud/popups/UIPurchaseItemInGamePopUp.h"
#include "game/play/monsters/VoppyArea.h"
#include "game/play/monsters/VoppyBucket.h"
#include "game/play/monsters/VoppyMonster.h"
#include "game/play/settings/GameSettings.h"
#include "game/play/states/GameStates.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Game {
namespace {

using enum MonsterColorType;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int ThreeColourStage = 3;
constexpr int FourColourStage = 9;
constexpr int RankStage = 1001;
// This and TimeDrop are row keys of the stage reward table, not amounts.
constexpr int CoinDrop = 101;
constexpr int TimeDrop = 121;

struct Play : Testing::GameTest {
    Play() {
        Launch();
        SkipTutorials();
        ReachLobby();
    }
    ~Play() override { EXPECT_THAT(Logged.Errors, ElementsAre()); }

    void Begin(int stage) {
        EnterStage(stage);
        // ASSERT_TRUE returns from the function on failure, which is why Begin has to be void.
        ASSERT_TRUE(RunUntil([] { return Instance().Initialized(); }, 5));
    }

    static GameInstance& Instance() { return GameInstance::Current(); }
    static std::string_view State() { return Instance().StateUpdater->CurrentState()->Name(); }
    static Battle::Castle& Castle() { return *Instance().BattleArea->BattleUnitController->Castle; }
    // Ids count from 1 in the order of GetColorList: in the three colour stage 1 is Blue, 2 Green
    // and 3 Red.
    static Voppy::VoppyMonster& Monster(int uid) { return *Instance().VoppyArea->VoppyUnitController->Get(uid); }
    static Voppy::VoppyBucket& Bucket() { return *Instance().VoppyArea->BucketController->VoppyBucket; }
    static auto Mixed() { return Bucket().PotionStack->PotionStackInfo().MonsterColorList(); }

    void Touch(const Engine::Component& target, int times = 1) {
        while (times-- > 0) {
            // Aims half a unit above the node's origin. The frames that follow let the game handle
            // one tap before the next.
            Tap(Engine::Camera::Main()->WorldToScreen(glm::vec2(target.GetNode().WorldPosition()) +
                                                      glm::vec2(0, 0.5f)));
            RunFrames(4);
        }
    }

    // The last wave, with no drops, and every enemy beaten at once.
    static void BeatEveryEnemy() {
        Battle::BattleArea& battle = *Instance().BattleArea;
        battle.EnemyGenerator->WaveSpawn.IsLastWave = true;
        battle.EnemyGenerator->ReservedEnemies.clear();
        // Loops over a copy, so that a unit leaving the list when it is beaten cannot invalidate
        // the loop.
        for (Battle::BattleUnit* unit : std::vector(battle.BattleUnitController->GetUnitList())) {
            unit->Info.RewardData = nullptr;
            unit->Damage(100, 0);
        }
    }

    // What the end of a play saves, as the game would find it were it killed now.
    Engine::Preferences::Values SavedEnd() {
        // Opens a copy of the data folder with a second platform, so the values come from what is
        // on disk and not from the running game's memory, and the game's own folder is left alone.
        const Engine::TemporaryFolder copy;
        std::filesystem::copy(GetPlatform().GetDataFolder().Path(), copy.Path(),
                              std::filesystem::copy_options::recursive);
        Engine::HeadlessPlatform reopened({.DataFolderPath = copy.Path()});
        const Engine::Preferences::Values& saved = reopened.CheckedPreferences().All();
        Engine::Preferences::Values end;
        for (const char* key : {"UserCurrencyInfo_coin", "UserCurrencyInfo_heart", "UserStageInfo_stageInfo",
                                "UserLocalInfo_currentStage"}) {
            // A key that was not saved yet is left out, so a comparison of two results also
            // notices a key that appears.
            if (const auto found = saved.find(key); found != saved.end())
                end.insert(*found);
        }
        return end;
    }

    // Answers the amount.
    static int Drop(int rewardIndex) {
        const auto reward = Tables().StageRewardDataTable->GetValue(rewardIndex);
        // The event is only scheduled here. The caller has to run a frame before the reward can
        // show, and can add the answered amount to the total it expects.
        auto& drop = EventRouter::Schedule<Event::OnDropReward>();
        drop.BattleUnit = nullptr;
        drop.RewardData = reward;
        return reward->Amount;
    }
};

TEST_F(Play, TapsMixAPotionInOrderUnlessThePlayIsPausedOrLocked) {
    Begin(ThreeColourStage);
    EXPECT_THAT(Instance().VoppyArea->VoppyUnitController->GetColorList(), ElementsAre(Blue, Green, Red));
    std::vector<Potion> thrown;
    const auto listener = Event::OnReadyBucket::AddListener([&](const auto& e) { thrown.push_back(e.StackInfo); });

    // The mix is still empty, so this tap must throw nothing.
    Touch(Bucket());
    Touch(Monster(3));
    Touch(Monster(1));
    Touch(Monster(3));
    EXPECT_EQ(Monster(3).StatController.Hp(), 3);
    EXPECT_FLOAT_EQ(Bucket().GetNode().WorldPosition().x, Monster(3).GetNode().WorldPosition().x);
    // Each squeeze cuts the last one's juice short, also on the same monster.
    Touch(Monster(3));
    const auto roots = Engine::Service<Engine::World>().Roots();
    EXPECT_EQ(std::ranges::count_if(roots, [](auto* root) { return root->Name().starts_with("FX_Monster_Juice"); }), 1);

    // Neither tap on monster 2 may count, one during the pause and one during the lock. Otherwise
    // Green would be in the thrown potion.
    const IPause pause;
    Instance().Time.AddIPause(pause);
    Touch(Monster(2));
    Instance().Time.RemoveIPause(pause);
    Instance().Input.AddLock(0.5f);
    Touch(Monster(2));
    // Waits out the lock, or the tap on the bucket would be lost too.
    RunSeconds(0.5);
    Touch(Bucket());
    // Red was tapped three times but is in the potion once, in the place of its first tap.
    EXPECT_THAT(thrown, ElementsAre(testing::Pointee(PotionStackInfo{Red, Blue})));
    EXPECT_THAT(Mixed(), ElementsAre());
}

TEST_F(Play, TheBucketStaysClearOfTheSpecialShotButtonWhoseTapsAreItsOwn) {
    Begin(FourColourStage);
    Engine::Node& button = Instance().GameUI->HolyMoly->GetNode();
    const Engine::Rect buttonArea = button.FindAbove<Engine::Canvas>()->ScreenRect(Engine::UiRect::Of(button));
    const Engine::Camera& camera = *Engine::Camera::Main();
    Touch(Monster(4));
    const Engine::Rect drawn = Bucket().Bg->WorldBounds();
    // The button's area is in screen coordinates, so the bucket's world bounds are converted
    // before the two are compared.
    const Engine::Rect onScreen{camera.WorldToScreen(drawn.Min), camera.WorldToScreen(drawn.Max)};
    EXPECT_TRUE(onScreen.Intersection(buttonArea).IsEmpty());

    // Puts the bucket under the button by force, so that the tap could hit both. Yellow staying in
    // the mix shows that the bucket did not get it.
    Bucket().SetMoveTarget(glm::vec3(camera.ScreenToWorld(buttonArea.Center()), 0) - glm::vec3(0, 0.8f, 0));
    RunFrames(5);
    Tap(buttonArea.Center());
    RunFrames(4);
    EXPECT_THAT(Mixed(), ElementsAre(Yellow));
}

// The end state takes over two frames later, and a heal in between must not bring the castle back.
TEST_F(Play, AFallenCastleDecidesThePlayAtOnce) {
    Begin(ThreeColourStage);
    const ItemButton& heal = *Instance().GameUI->BottomUI->ItemButtons.at(2);
    const auto count = [&] { return Player().InventoryInfo().GetCount(heal.ItemData.ItemType); };
    const int before = count();
    // No frame runs between the damage and the check, so the play must be decided within the call
    // itself.
    Castle().Damage(100, 0);
    EXPECT_TRUE(Instance().IsDecided());
    Tap(heal.GetNode());
    RunFrames(3);
    EXPECT_EQ(count(), before);
    EXPECT_TRUE(Castle().IsDead());
}

TEST_F(Play, AnItemBoughtWhileTheCastleFallsIsKept) {
    Begin(ThreeColourStage);
    const ItemButton& heal = *Instance().GameUI->BottomUI->ItemButtons.at(2);
    const ITEMTYPE type = heal.ItemData.ItemType;
    // Empties the stock, so that tapping the button offers a purchase instead of using an item.
    Player().InventoryInfo().Apply(type, -Player().InventoryInfo().GetCount(type));
    Player().CurrencyInfo().SetCoin(1000);
    Tap(heal.GetNode());
    auto& popup = WaitFor<UIPurchaseItemInGamePopUp>();
    Castle().Damage(100, 0);
    popup.OnClickBuyGold();
    ASSERT_TRUE(RunUntil([] { return !Find<UIPurchaseItemInGamePopUp>(); }, 5));
    RunFrames(3);
    // One item left means that the purchase went through and that the item was not spent on the
    // fallen castle.
    EXPECT_EQ(Player().InventoryInfo().GetCount(type), 1);
    EXPECT_TRUE(Castle().IsDead());
}

TEST_F(Play, AMonsterRefillsButOneSqueezedDryHasToBeWoken) {
    Begin(ThreeColourStage);
    Voppy::VoppyMonster& monster = Monster(1);
    const GameSettings::GameDiff& rules = GameSettings::Get().Diff;
    const float regenTime = monster.StatController.RegenTime;
    // Two taps take the monster from 5 to 3, and one refill brings it to 4. Four more taps then
    // squeeze it dry.
    Touch(monster, 2);
    RunSeconds(regenTime + 0.1);
    EXPECT_EQ(monster.StatController.Hp(), 4);

    Touch(monster, 4);
    RunSeconds(regenTime + 0.1);
    EXPECT_EQ(monster.StateUpdater.CurrentStateName(), "Dead");
    // Throws away the Blue from the earlier taps, so that an empty mix afterwards proves the
    // revival taps gave no colour.
    Touch(Bucket());
    Touch(monster, rules.RequireRevival);
    EXPECT_THAT(Mixed(), ElementsAre());

    // The required number of taps is not enough by itself; the one after it wakes the monster and
    // gives its colour.
    Touch(monster);
    EXPECT_THAT(Mixed(), ElementsAre(Blue));
    EXPECT_EQ(monster.StatController.Hp(), rules.RevivalHP);
}

TEST_F(Play, ADropIsGrantedOnceInTheEndDelayAndAfterAContinue) {
    Begin(ThreeColourStage);
    int coins = Player().CurrencyInfo().Coin();
    // There is nothing to continue while the play is still undecided.
    EXPECT_FALSE(Instance().TryContinue());
    Castle().Damage(100, 0);
    RunFrames(3);
    ASSERT_EQ(State(), "EndState");
    // The local total grows by one amount for each drop, so a drop that is lost or granted twice
    // shows in the final comparison.
    coins += Drop(CoinDrop);
    RunFrames(1);

    ASSERT_TRUE(Instance().TryContinue());
    RunFrames(3);
    ASSERT_EQ(State(), "NormalModeState");
    coins += Drop(CoinDrop);
    RunFrames(1);
    EXPECT_EQ(Player().CurrencyInfo().Coin(), coins);
}

TEST_F(Play, AWinSlowsDownAndGrantsTheStagesRewardOnceBesideItsDrops) {
    Begin(ThreeColourStage);
    std::vector<Event::OnGameEnd> ends;
    const auto listener = Event::OnGameEnd::AddListener([&](const auto& e) { ends.push_back(e); });
    const auto reward = Tables().StageRewardDataTable->GetValue(Instance().Stage->StageRewardIndex);
    // The expected coins below include this amount, which only makes sense if the stage pays in
    // coins.
    ASSERT_EQ(reward->GetItemType(), ITEMTYPE::COIN);
    int coins = Player().CurrencyInfo().Coin() + reward->Amount;

    BeatEveryEnemy();
    ASSERT_TRUE(RunUntil([] { return Engine::Time::Scale() < 1; }, 1));
    ASSERT_EQ(State(), "EndState");
    coins += Drop(CoinDrop);

    ASSERT_TRUE(RunUntil([&] { return !ends.empty(); }, 5));
    // Leaves time for a second end event, which the size check would then catch.
    RunFrames(5);
    ASSERT_EQ(ends.size(), 1U);
    EXPECT_TRUE(ends[0].IsClear);
    EXPECT_THAT(ends[0].RewardList, ElementsAre(reward));
    EXPECT_EQ(ends[0].DropList.size(), 1U);
    EXPECT_EQ(Player().CurrencyInfo().Coin(), coins);
    EXPECT_TRUE(Player().StageInfo().IsClear(ThreeColourStage));
    EXPECT_EQ(Player().UserInfo().CurrentStage(), ThreeColourStage + 1);
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

// A kill after any frame of the end finds the stage's reward and its clear both saved, or neither.
TEST_F(Play, EachFrameOfAWinsEndSavesTheRewardAndTheClearTogether) {
    Begin(ThreeColourStage);
    bool ended = false;
    const auto listener = Event::OnGameEnd::AddListener([&](const auto&) { ended = true; });
    const Engine::Preferences::Values before = SavedEnd();
    // Beaten this way the enemies drop nothing. A drop's coins could be saved by themselves and
    // give a state that is neither before nor after.
    BeatEveryEnemy();
    std::vector<Engine::Preferences::Values> frames;
    // The limit keeps a play that does not end from looping forever; the assertion after the loop
    // then fails.
    for (int frame = 0; frame < 600 && !ended; ++frame) {
        RunFrames(1);
        frames.push_back(SavedEnd());
    }
    ASSERT_TRUE(ended);
    RunFrames(3);
    const Engine::Preferences::Values after = SavedEnd();
    const auto changed = [&](const char* key) { return after.contains(key) && after.at(key) != before.at(key); };
    // Both values must really differ from before, or the comparison of the frames would prove
    // nothing.
    ASSERT_TRUE(changed("UserCurrencyInfo_coin") && changed("UserStageInfo_stageInfo"));
    // Each snapshot has to match one side as a whole. New coins beside an old stage entry, for
    // example, equal neither and fail.
    for (std::size_t frame = 0; frame < frames.size(); ++frame)
        EXPECT_TRUE(frames[frame] == before || frames[frame] == after) << "after frame " << frame + 1;
}

TEST_F(Play, ARankPlayWhoseCastleFallsIsAWinWithItsTimeLeft) {
    Begin(RankStage);
    std::optional<Event::OnGameEnd> end;
    const auto listener = Event::OnGameEnd::AddListener([&](const auto& e) { end = e; });
    const int extraTime = Drop(TimeDrop);
    // The extra half second keeps the time left away from the edge of a whole second, so a frame
    // more or less does not change LeftTimeSec.
    RunSeconds(1.5);
    Castle().Damage(100, 0);

    ASSERT_TRUE(RunUntil([&] { return end.has_value(); }, 5));
    EXPECT_TRUE(end->IsClear);
    EXPECT_EQ(end->LeftTimeSec, 58 + extraTime);
    // The win brings no castle bonus, since the castle is gone.
    EXPECT_EQ(end->StageScore.at(RANK_SCORE_TYPE::CASTLE_BONUS), 0);
    EXPECT_EQ(end->StageScore.at(RANK_SCORE_TYPE::MONSTER_BONUS),
              4 * GameStatistics::GetScore(RANK_SCORE_TYPE::MONSTER_BONUS));
    EXPECT_FALSE(Instance().TryContinue());
}

TEST_F(Play, LeavingDuringASlowDownGivesTheLobbyNormalTime) {
    Begin(ThreeColourStage);
    // A constant curve of 0 stops game time for far longer than the test needs, so the scaler is
    // still active when the play is left.
    Instance().Time.AddTimeScaler(100, Engine::Curve::Constant(0));
    RunFrames(2);
    ASSERT_EQ(Engine::Time::Scale(), 0);
    Instance().OnClickBackButton(true);
    ReachLobby();
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

TEST_F(Play, AStageWithoutARowIsReportedAndLeadsBackToTheLobby) {
    // Begin would not do here, as it asserts that the play gets initialized.
    EnterStage(999);
    ReachLobby();
    // The exchange empties the log while reading it, so the destructor's check still passes.
    EXPECT_THAT(std::exchange(Logged.Errors, {}), ElementsAre(HasSubstr("no row 999")));
}

}
}
