/*
 * Base for tests of the HUD: it launches the game, skips the tutorials and stops in the lobby with
 * a known number of coins and adverts that end as watched. A test then calls Begin to enter a
 * stage before it uses the play, its castle or Spawn. When the fixture is destroyed, it fails the
 * test if errors are still logged.
 */
#pragma once

#include "game/play/GameInstance.h"
#include "game/play/battle/BattleArea.h"
#include "game/play/battle/BattleUnit.h"
#include "game/play/battle/BattleUnitController.h"
#include "game/play/battle/Castle.h"
#include "game/play/battle/EnemyGenerator.h"
#include "game/play/hud/GameUI.h"
#include "standins/ads/SimulatedAds.h"
#include "support/GameTest.h"

namespace Testing {

// A real play with its pages. No test may log an error.
class HudTest : public GameTest {
protected:
    static constexpr int Stage = 5;
    static constexpr int RankStage = 1001;
    static constexpr int Coins = 2000;

    HudTest() {
        Launch();
        SkipTutorials();
        ReachLobby();
        Wallet().SetCoin(Coins);
        EndAds(Standins::AdEnding::Watch);
    }
    ~HudTest() override { EXPECT_THAT(Logged.Errors, testing::IsEmpty()); }

    // Past the start delay.
    void Begin(int stage = Stage) {
        EnterStage(stage);
        ASSERT_TRUE(RunUntil([] { return Play().Initialized(); }, 5));
    }

    // These look up the current object at every call, so they keep working when another play
    // begins.
    static Game::GameInstance& Play() { return Game::GameInstance::Current(); }
    static Game::GameCache& Cache() { return Game::GameCache::Current(); }
    static Game::Battle::Castle& Castle() { return *Play().BattleArea->BattleUnitController->Castle; }
    static UserCurrencyInfo& Wallet() { return Player().CurrencyInfo(); }
    static void EndAds(Standins::AdEnding ending) { Engine::Service<Standins::SimulatedAds>().Ending = ending; }

    static Game::Battle::BattleUnit& Spawn(UNITTYPE type, bool isExtra = false) {
        const auto rows = Tables().EnemyDataTable->FindAll([type](const auto& row) { return row.UnitType == type; });
        // Takes the first row of that type, so repeated calls spawn the same kind of enemy.
        return *Engine::Ref(Play().BattleArea->EnemyGenerator->TryGenEnemy(rows.at(0), isExtra));
    }

    // Once it has sprung open.
    template <class Popup>
    Popup& Opened() {
        Popup& popup = WaitFor<Popup>();
        RunSeconds(0.3);
        return popup;
    }
    void TapButton(std::string_view path) { Tap(*Engine::Ref(Engine::Service<Engine::World>().FindNode(path))); }
};

}
