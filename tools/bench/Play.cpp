#include "bench/Bars.h"
#include "bench/PlainLayers.h"
#include "engine/app/Application.h"
#include "engine/async/Time.h"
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
#include "game/play/hud/popups/UIFailedPopUp.h"
#include "game/play/hud/popups/UIStageClearPopUp.h"
#include "game/play/monsters/VoppyMonster.h"
#include "kit/ui/UIManager.h"
#include "launch/Launch.h"

#include <GLES3/gl3.h>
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

// Squeezes a monster, and throws a potion that the front enemy needs: a quick player who never errs.
void Serve(int round) {
    Game::Battle::BattleArea& battle = *GameInstance::Current().BattleArea;
    const auto monsters = Service<World>().FindAll<Game::Voppy::VoppyMonster>();
    Game::Voppy::VoppyMonster& monster = *monsters[round % monsters.size()];
    monster.OnPress(monster.GetNode().WorldPosition());

    for (const Game::Battle::BattleUnit* unit : battle.BattleUnitController->GetUnitList()) {
        if (!unit->Expire)
            return battle.ProjectileController->ShotPotion(unit->Info.HpSet->Currenct().back());
    }
}

// Brings the next kind of the enemy table that the field takes, one a frame as the game's own spawner does, until the
// field holds twenty. The field refuses a boss beside a boss or an elite, but counts only the enemies of earlier
// frames: twenty brought in one frame took all four bosses and both elites together, which no stage shows.
void Replenish(int frame) {
    Game::Battle::BattleArea& battle = *GameInstance::Current().BattleArea;
    if (battle.BattleUnitController->GetUnitList().size() >= 20)
        return;
    const auto rows = TableDataManager::Instance().EnemyDataTable->FindAll([](const auto&) { return true; });
    for (std::size_t next = 0; next < rows.size(); ++next) {
        if (battle.EnemyGenerator->TryGenEnemy(rows[(frame + next) % rows.size()], true))
            return;
    }
}

// Keeps the field full and the castle standing, and every fifteenth frame squeezes a monster and throws a potion that
// the front enemy needs.
void KeepBusy(int frame) {
    Game::Battle::BattleUnitController& units = *GameInstance::Current().BattleArea->BattleUnitController;
    units.Castle->Hp = units.Castle->MaxHp;
    Replenish(frame);
    if (frame % 15 == 0)
        Serve(frame / 15);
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
            KeepBusy(frame);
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
const Bench::Bar BusyRankBar("BusyRankFrame", "bar: medianMs ≤ 1, p99Ms ≤ 2, mostDrawCalls ≤ 30", [](const auto& row) {
    return row.Counter("medianMs") <= 1 && row.Counter("p99Ms") <= 2 && row.Counter("mostDrawCalls") <= 30;
});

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
const Bench::Bar PlayButtonBar("PlayButtonToFirstFrame", "bar: slowestMs ≤ 150",
                               [](const auto& row) { return row.Counter("slowestMs") <= 150; });

void EnterStage(RunningGame& game, int stage) {
    Game::GameContext::Instance().SetStage(stage);
    AppStateUpdater::Instance()->EnterGame();
    game.RunUntil([] { return GameInstance::IsValidInstance() && GameInstance::Current().Initialized(); });
}

// The busy frame as a screen shows it, drawn at 540x960 and finished. Then the floor on the same context: eight
// full-screen blended layers in plain GL.
void BusyDrawnFrame(benchmark::State& state) {
    RunningGame game;
    EnterStage(game, RankStage);
    auto frame = [&, frames = 0]() mutable {
        KeepBusy(frames++);
        game.Frame();
        Service<Renderer>().Draw();
        glFinish();
    };
    for (int i = 0; i < 15; ++i)
        frame();
    for (auto _ : state)
        frame();
    state.counters["drawCalls"] = Service<Renderer>().Stats().DrawCalls;

    constexpr int FloorFrames = 60;
    const Bench::PlainLayers layers(Service<Platform>().GetDisplay().Size());
    layers.Frame();
    state.counters["floorMs"] = 1000 * SecondsOf([&] {
                                    for (int i = 0; i < FloorFrames; ++i)
                                        layers.Frame();
                                }) /
                                FloorFrames;
}
BENCHMARK(BusyDrawnFrame)->Iterations(300)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
const Bench::Bar BusyDrawnBar("BusyDrawnFrame", "bar: Time ≤ floorMs, 8 blended full-screen layers in plain GL",
                              [](const auto& row) { return row.RealMs() <= row.Counter("floorMs"); });

bool StageEnded() {
    return Find<Game::UIStageClearPopUp>() || Find<Game::UIFailedPopUp>();
}

// A whole ordinary stage, without drawing, for a player who serves the front enemy four times a second. Time is the
// stage's on this machine.
void OrdinaryStage(benchmark::State& state) {
    constexpr double LongestStage = 1200;
    for (auto _ : state) {
        RunningGame game;
        EnterStage(game, LateStage);
        const double begin = Engine::Time::UnscaledNow();
        const double wall = SecondsOf([&] {
            for (int frame = 0; !StageEnded() && Engine::Time::UnscaledNow() - begin < LongestStage; ++frame) {
                if (frame % 15 == 0)
                    Serve(frame / 15);
                game.Frame();
            }
        });
        if (!StageEnded())
            return state.SkipWithError("The stage did not end");
        state.SetIterationTime(wall);
        state.counters["gameSeconds"] = Engine::Time::UnscaledNow() - begin;
        state.counters["timesRealTime"] = state.counters["gameSeconds"] / wall;
        state.counters["won"] = Find<Game::UIStageClearPopUp>() != nullptr;
    }
}
BENCHMARK(OrdinaryStage)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
const Bench::Bar OrdinaryStageBar("OrdinaryStage", "bar: timesRealTime ≥ 100",
                                  [](const auto& row) { return row.Counter("timesRealTime") >= 100; });

}
