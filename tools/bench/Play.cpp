#include "engine/app/Application.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/headless/TemporaryFolder.h"
#include "engine/render/Renderer.h"
#include "game/app/AppStateUpdater.h"
#include "game/app/title/UITermsAgree.h"
#include "game/data/tables/TableDataManager.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/lobby/LobbyScene.h"
#include "game/lobby/UILobbyMain.h"
#include "game/play/GameContext.h"
#include "game/play/battle/BattleArea.h"
#include "game/play/battle/BattleUnit.h"
#include "game/play/battle/BattleUnitController.h"
#include "game/play/battle/Castle.h"
#include "game/play/battle/EnemyGenerator.h"
#include "game/play/battle/ProjectileController.h"
#include "game/play/hud/GameUI.h"
#include "game/play/monsters/VoppyMonster.h"
#include "kit/ui/UIManager.h"
#include "launch/Launch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace Engine;
using Game::GameInstance;

namespace {

constexpr int RankStage = 1001;
constexpr int LateStage = 20;

template <class T>
T* Find() {
    return Service<World>().Find<T>();
}

double SecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The whole game, for a player who is past the tutorials, in the lobby.
class RunningGame {
public:
    RunningGame() {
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
        Mox::UI::UIManager::Instance()->Remove(Find<UITermsAgree>());
        WaitForLobby();
    }

    void Frame() { _app.RunFrame(); }

    void RunUntil(const auto& condition) {
        for (int frames = 0; !condition(); ++frames) {
            if (frames == 3600)
                throw std::runtime_error("The game did not get there");
            Frame();
        }
    }

    void WaitForLobby() {
        RunUntil([] { return Find<LobbyScene>() && Find<LobbyScene>()->IsLoadComplete(); });
        for (int i = 0; i < 60; ++i)
            Frame();
    }

private:
    TemporaryFolder _folder;
    HeadlessPlatform _platform{{.DataFolderPath = _folder.Path()}};
    Application _app{_platform};
};

// Fills the field up to twenty enemies, squeezes a monster, and throws a potion that the front enemy needs.
void KeepBusy(int round) {
    Game::Battle::BattleArea& battle = *GameInstance::Current().BattleArea;
    Game::Battle::BattleUnitController& units = *battle.BattleUnitController;
    units.Castle->Hp = units.Castle->MaxHp;

    const auto rows = TableDataManager::Instance().EnemyDataTable->FindAll([](const auto&) { return true; });
    for (auto count = units.GetUnitList().size(); count < 20; ++count)
        battle.EnemyGenerator->TryGenEnemy(rows[(round + count) % rows.size()], true);

    const auto monsters = Service<World>().FindAll<Game::Voppy::VoppyMonster>();
    Game::Voppy::VoppyMonster& monster = *monsters[round % monsters.size()];
    monster.OnPress(monster.GetNode().WorldPosition());

    for (const Game::Battle::BattleUnit* unit : units.GetUnitList()) {
        if (!unit->Expire)
            return battle.ProjectileController->ShotPotion(unit->Info.HpSet->Currenct().back());
    }
}

// Half a minute at four throws a second, each frame up to its finished batches.
void BusyRankFrame(benchmark::State& state) {
    RunningGame game;
    Game::GameContext::Instance().SetStage(RankStage);
    AppStateUpdater::Instance()->EnterGame();
    game.RunUntil([] { return GameInstance::IsValidInstance() && GameInstance::Current().Initialized(); });

    std::vector<double> seconds;
    int mostDrawCalls = 0;
    for (auto _ : state) {
        seconds.push_back(SecondsOf([&, frame = static_cast<int>(seconds.size())] {
            if (frame % 15 == 0)
                KeepBusy(frame / 15);
            game.Frame();
            Service<Renderer>().Prepare();
        }));
        mostDrawCalls = std::max(mostDrawCalls, Service<Renderer>().Stats().DrawCalls);
    }
    std::ranges::sort(seconds);
    state.counters["medianMs"] = 1000 * seconds[seconds.size() / 2];
    state.counters["p99Ms"] = 1000 * seconds[seconds.size() * 99 / 100];
    state.counters["mostDrawCalls"] = mostDrawCalls;
}
BENCHMARK(BusyRankFrame)->Iterations(1800)->Unit(benchmark::kMillisecond);

// The work from the click to the stage's first finished batches. On a screen, the `frames` between them also take at
// least a sixtieth of a second each.
void PlayButtonToFirstFrame(benchmark::State& state) {
    RunningGame game;
    double slowest = 0;
    for (auto _ : state) {
        int frames = 0;
        const double seconds = SecondsOf([&] {
            Find<UILobbyMain>()->OnClickEnterGame();
            game.RunUntil([&] { return ++frames, Find<Game::GameUI>() != nullptr; });
            Service<Renderer>().Prepare();
        });
        state.SetIterationTime(seconds);
        state.counters["frames"] = frames - 1;
        slowest = std::max(slowest, seconds);

        game.Frame();
        AppStateUpdater::Instance()->ExitGame();
        game.WaitForLobby();
    }
    state.counters["slowestMs"] = 1000 * slowest;
}
BENCHMARK(PlayButtonToFirstFrame)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}
