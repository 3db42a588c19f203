/*
 * Plays a shortened stage to its end in the real game and compares the enemies created with those
 * that died or got past. Start launches offline and rewrites the stage and wave rows from the
 * lobby; Enter then opens the stage and subscribes the counters, so Start has to come first. Run
 * advances frames until the end event sets HasEnded or its time is used up.
 */
#include "game/play/GameInstance.h"
#include "game/play/battle/BattleArea.h"
#include "game/play/battle/BattleUnit.h"
#include "game/play/battle/BattleUnitController.h"
#include "game/play/battle/Castle.h"
#include "game/play/events/GameEvents.h"
#include "support/GameTest.h"
#include "support/TestContent.h"

namespace {

using namespace Game;
using namespace testing;

// The real game, on a stage of one quick wave and a castle that outlasts it.
class PlayEnds : public Testing::GameTest {
protected:
    static constexpr int Stage = 2;

    void Start(std::string enemies) {
        Launch({.Offline = true});
        WaitFor<UITermsAgree>();
        SkipTutorials();
        ReachLobby();

        // The cast shares the table's row instead of copying it, so the edits below have to be
        // made before Enter opens the stage.
        const auto stage = std::const_pointer_cast<StageDataTableRecord>(Tables().StageDataTable->GetValue(Stage));
        stage->WaveIndices.resize(1);
        stage->MoveSpeedScale = 10;
        stage->Hp = 30;
        const auto wave = std::const_pointer_cast<WaveDataTableRecord>(stage->GetWaveDatas().front());
        wave->SpawnInterval = "[0.1:0.2]";
        wave->EnemyIndices = std::move(enemies);
    }

    void Enter() {
        EnterStage(Stage);
        _listeners.push_back(Event::OnCreateEnemy::AddListener([this](const auto&) { ++Created; }));
        _listeners.push_back(Event::OnEnemyDead::AddListener([this](const auto&) { ++Gone; }));
        _listeners.push_back(Event::OnEnemyPass::AddListener([this](const auto&) { ++Gone; }));
        _listeners.push_back(Event::OnGameEnd::AddListener([this](const auto&) { HasEnded = true; }));
    }

    // The limit counts game time, not wall time, and a play that has already ended gets no further
    // frames.
    void Run(float step, float seconds) {
        for (float time = 0; time < seconds && !HasEnded; time += step)
            Engine::Runtime::Current().RunFrame(step);
    }

    int Created = 0;
    int Gone = 0;
    bool HasEnded = false;

private:
    std::vector<Engine::Connection> _listeners;
};

struct Pace {
    float Step;
    float Stall;
};

class PlayEndsAtAnyPace : public PlayEnds, public WithParamInterface<Pace> {};

TEST_P(PlayEndsAtAnyPace, OnceEveryEnemyHasDiedOrPassed) {
    Start("[1:2][3:1][6:1][8:1][21:1][32:1]");
    Enter();
    Run(GetParam().Step, 1.6f);
    GameInstance::Current().BattleArea->BattleUnitController->Castle->ItemSkillContorller->UseItem(
        ITEMTYPE::INGAMEITEM_2, true);
    // A Stall of 0 makes this a frame in which no time passes; a Stall of 2 packs two seconds into
    // one frame right after the item is used.
    Engine::Runtime::Current().RunFrame(GetParam().Stall);
    Run(GetParam().Step, 60);

    EXPECT_TRUE(HasEnded);
    // The wave asks for 2+1+1+1+1+1 = 7 enemies, and play may add more. An enemy reported gone
    // twice, or not at all, breaks the equality below.
    EXPECT_GE(Created, 7);
    EXPECT_EQ(Gone, Created);
    EXPECT_THAT(Logged.Errors, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Steps, PlayEndsAtAnyPace,
                         Values(Pace{1 / 20.0f, 0}, Pace{1 / 60.0f, 0}, Pace{1 / 144.0f, 0}, Pace{1 / 60.0f, 2}),
                         [](const TestParamInfo<Pace>& pace) {
                             // The suffix keeps the names unique, as GoogleTest requires: both
                             // paces with a step of 1/60 would otherwise be 60Fps.
                             return fmt::format("{:.0f}Fps{}", 1 / pace.param.Step,
                                                pace.param.Stall > 0 ? "Stalled" : "");
                         });

TEST_F(PlayEnds, ThoughRowsAndSettingsAreBroken) {
    Start("[777:2][5:2][1:2]");
    Testing::TestContent content;
    content.AddSettings("settings/game/BattleUnit/Boar", R"({"$type": "BattleUnitSetting", "Scale": "large"})")
        .AddSettings("settings/game/ItemSettings", R"({"$type": "ItemSettings", "ItemSkillList": 7})")
        .AddSettings("settings/game/VisualSettings", R"({"$type": "VisualSettings", "CamShake": 3})")
        .Mount();
    Enter();
    Run(1 / 20.0f, 30);

    EXPECT_TRUE(HasEnded);
    EXPECT_GE(Created, 2);
    EXPECT_EQ(Gone, Created);
    for (const char* name : {"enemy 777", "Boar", "ItemSettings", "VisualSettings"})
        EXPECT_THAT(Logged.Errors, Contains(HasSubstr(name)));
}

}
