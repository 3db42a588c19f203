/*
 * Starts the whole game offline on the headless engine, puts a prepared player into the lobby and,
 * on request, into a stage. Each step runs frames until the state it needs is there, so a state
 * that never comes ends in RunUntil's exception after 3600 frames. Serve acts on the current game
 * instance, so EnterStage has to come first.
 */
#include "bench/RunningGame.h"

#include "game/app/AppStateUpdater.h"
#include "game/app/title/UITermsAgree.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/lobby/LobbyScene.h"
#include "game/play/GameContext.h"
#include "game/play/GameInstance.h"
#include "game/play/battle/BattleArea.h"
#include "game/play/battle/BattleUnit.h"
#include "game/play/battle/BattleUnitController.h"
#include "game/play/battle/ProjectileController.h"
#include "game/play/monsters/VoppyMonster.h"
#include "kit/ui/UIManager.h"
#include "launch/Launch.h"

using Game::GameInstance;

namespace Bench {

RunningGame::RunningGame() {
    Launch::Options options;
    options.Offline = true;
    Launch::Start(options);
    ClientInfoManager::Instance().Reset();
    RunUntil([] { return Find<UITermsAgree>() != nullptr; });
    ClientInfoManager& player = ClientInfoManager::Instance();
    // Or the first login would wipe what follows.
    player.SetDefaultInfo();
    player.StageInfo().SetStageClear(1, true);
    player.SetClearStageIndex(LateStage - 1);
    for (const int tutorial : {1, 2, 3})
        player.TutorialInfo().Apply(tutorial, true);
    // No frame runs between the reset and this removal, so the game first goes on with the
    // player's data complete.
    Mox::UI::UIManager::Instance()->Remove(Find<UITermsAgree>());
    WaitForLobby();
}

void RunningGame::WaitForLobby() {
    RunUntil([] { return Find<LobbyScene>() && Find<LobbyScene>()->IsLoadComplete(); });
    for (int i = 0; i < 60; ++i)
        Frame();
}

void RunningGame::EnterStage(int stage) {
    Game::GameContext::Instance().SetStage(stage);
    AppStateUpdater::Instance()->EnterGame();
    RunUntil([] { return GameInstance::IsValidInstance() && GameInstance::Current().Initialized(); });
}

void Serve(int round) {
    Game::Battle::BattleArea& battle = *GameInstance::Current().BattleArea;
    const auto monsters = Engine::Service<Engine::World>().FindAll<Game::Voppy::VoppyMonster>();
    // The rounds take turns: with 4 monsters, rounds 0 to 3 press one each and round 4 starts
    // over. The modulo needs at least one monster.
    Game::Voppy::VoppyMonster& monster = *monsters[round % monsters.size()];
    monster.OnPress(monster.GetNode().WorldPosition());

    for (const Game::Battle::BattleUnit* unit : battle.BattleUnitController->GetUnitList()) {
        // The first unit in the list that has not expired is the target. When all have expired, no
        // potion is thrown.
        if (!unit->Expire)
            return battle.ProjectileController->ShotPotion(unit->Info.HpSet->Currenct().back());
    }
}

} // namespace Bench
