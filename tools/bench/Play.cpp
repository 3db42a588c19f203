#include "bench/Bars.h"
#include "bench/RunningGame.h"
#include "engine/async/Time.h"
#include "engine/render/Renderer.h"
#include "game/app/AppStateUpdater.h"
#include "game/lobby/UILobbyMain.h"
#include "game/play/hud/GameUI.h"
#include "game/play/hud/popups/UIFailedPopUp.h"
#include "game/play/hud/popups/UIStageClearPopUp.h"

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace Engine;
using namespace Bench;

namespace {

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
const Bar PlayButtonBar("PlayButtonToFirstFrame", "bar: slowestMs ≤ 150",
                        [](const auto& row) { return row.Counter("slowestMs") <= 150; });

bool StageEnded() {
    return Find<Game::UIStageClearPopUp>() || Find<Game::UIFailedPopUp>();
}

// A whole ordinary stage, without drawing, for a player who serves the front enemy four times a second. Time is the
// stage's on this machine.
void OrdinaryStage(benchmark::State& state) {
    constexpr double LongestStage = 1200;
    for (auto _ : state) {
        RunningGame game;
        game.EnterStage(RunningGame::LateStage);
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
const Bar OrdinaryStageBar("OrdinaryStage", "bar: timesRealTime ≥ 100",
                           [](const auto& row) { return row.Counter("timesRealTime") >= 100; });

} // namespace
