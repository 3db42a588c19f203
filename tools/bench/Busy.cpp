#include "bench/Bars.h"
#include "bench/BusyField.h"
#include "bench/PlainLayers.h"
#include "bench/RunningGame.h"
#include "bench/Scale.h"
#include "engine/render/Renderer.h"
#include "game/data/tables/TableDataManager.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/lobby/UILobbyMain.h"
#include "game/lobby/attendance/AttendanceManager.h"
#include "game/ui/UIEffectWrapper.h"
#include "game/ui/UIRewardCollectPopup.h"
#include "kit/ui/UIManager.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <algorithm>

using namespace Engine;
using namespace Bench;

namespace {

double P99(std::vector<double>& values) {
    std::ranges::sort(values);
    return values[values.size() * 99 / 100];
}

// Eight full-screen blended layers in plain GL, on the context of the frames just drawn.
double FloorMs() {
    constexpr int FloorFrames = 60;
    const PlainLayers layers(Service<Platform>().GetDisplay().Size());
    layers.Frame();
    return 1000 * SecondsOf([&] {
               for (int i = 0; i < FloorFrames; ++i)
                   layers.Frame();
           }) /
           FloorFrames;
}

// Half a minute at four throws a second, each boss in its turn, drawn at 540x960. The first figures are the wall time
// of a frame's work up to its finished batches, the game's and the engine's; `frameCpuMs` is the CPU time that the
// main thread spends on the whole frame, with the driver's part of drawing it, and the driver's threads left out.
void BusyRankFrame(benchmark::State& state) {
    RunningGame game;
    game.EnterStage(RunningGame::RankStage);
    BusyField field(static_cast<int>(state.max_iterations));

    std::vector<double> untilBatches;
    std::vector<double> frameCpu;
    for (auto _ : state) {
        const double cpu = ThreadCpuSeconds();
        untilBatches.push_back(SecondsOf([&] {
            field.Frame();
            game.Frame();
            Service<Renderer>().Prepare();
        }));
        Service<Renderer>().DrawPrepared();
        frameCpu.push_back(ThreadCpuSeconds() - cpu);
        // So that the driver's threads, still drawing, do not take the next frame's cores.
        glFinish();
        field.Count(Service<Renderer>().Stats().DrawCalls);
    }
    state.counters["batchesMedianMs"] = 1000 * Median(untilBatches);
    state.counters["batchesP99Ms"] = 1000 * P99(untilBatches);
    state.counters["frameCpuMs"] = 1000 * Median(frameCpu);
    state.counters["frameCpuP99Ms"] = 1000 * P99(frameCpu);
    field.Report(state);
}
BENCHMARK(BusyRankFrame)->Iterations(1800)->Unit(benchmark::kMillisecond);
const Bar BusyRankBar("BusyRankFrame", "bar: batchesMedianMs ≤ 1, batchesP99Ms ≤ 2, mostDrawCalls ≤ 30",
                      [](const auto& row) {
                          return row.Counter("batchesMedianMs") <= 1 && row.Counter("batchesP99Ms") <= 2 &&
                                 row.Counter("mostDrawCalls") <= 30;
                      });

// The busy frame as a screen shows it, drawn at 540x960 and finished, each boss in its turn. Then the floor on the
// same context.
void BusyDrawnFrame(benchmark::State& state) {
    constexpr int Settling = 15;
    RunningGame game;
    game.EnterStage(RunningGame::RankStage);
    BusyField field(Settling + static_cast<int>(state.max_iterations));
    const auto frame = [&] {
        field.Frame();
        game.Frame();
        Service<Renderer>().Draw();
        glFinish();
        field.Count(Service<Renderer>().Stats().DrawCalls);
    };
    for (int i = 0; i < Settling; ++i)
        frame();
    for (auto _ : state)
        frame();
    state.counters["drawCalls"] = Service<Renderer>().Stats().DrawCalls;
    field.Report(state);
    state.counters["floorMs"] = FloorMs();
}
BENCHMARK(BusyDrawnFrame)->Iterations(300)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
const Bar BusyDrawnBar("BusyDrawnFrame", "bar: Time ≤ floorMs, 8 blended full-screen layers in plain GL",
                       [](const auto& row) { return row.RealMs() <= row.Counter("floorMs"); });

// The days of the gift's cycle whose gift holds coins.
std::vector<int> CoinDays() {
    const AttendanceManager& attendance = AttendanceManager::Instance();
    const auto data = attendance.GetCurrentAttendanceData();
    std::vector<int> days;
    for (int day = 0; data && day < static_cast<int>(data->DailyReward.size()); ++day) {
        const auto rewards = attendance.GetAttendanceRewards(data->DailyReward[static_cast<std::size_t>(day)]);
        if (std::ranges::any_of(rewards, [](const auto& reward) { return reward->RewardItemType == ITEMTYPE::COIN; }))
            days.push_back(day);
    }
    if (days.empty())
        throw std::runtime_error("No day of the gift's cycle holds coins");
    return days;
}

// Closes what lies over the lobby, makes that day's gift due, opens the daily gift, collects it once its popup has
// sprung in, and runs until the coins take off.
void StartCoinFlight(RunningGame& game, const auto& frame, int day) {
    Mox::UI::UIManager& ui = *Mox::UI::UIManager::Instance();
    for (int tries = 0; !dynamic_cast<UILobbyMain*>(ui.GetLastUIBase().Get()); ++tries) {
        if (tries == 10)
            throw std::runtime_error("The lobby stays covered");
        ui.LastUIPop();
        for (int i = 0; i < 30; ++i)
            frame();
    }
    UserAttendanceInfo& attendance = ClientInfoManager::Instance().AttendanceInfo();
    attendance.AttendanceReset = true;
    attendance.SetAttendanceRewardDay(day);
    Find<UILobbyMain>()->OnClickAttendancePopup();
    game.RunUntil([&] { return frame(), Find<UIRewardCollectPopup>() != nullptr; });
    for (int i = 0; i < 60; ++i)
        frame();
    Find<UIRewardCollectPopup>()->OnClickCollect();
    game.RunUntil([&] { return frame(), Find<UIEffectWrapper>() != nullptr; });
}

// The lobby's busiest moment: the daily gift's coins flying to the counter over the gift's popups, drawn at 540x960
// and finished. Only the frames of the flights are timed; between them the gift of the next day that holds coins is
// made due and collected. Then the floor on the same context.
void BusyLobbyFrame(benchmark::State& state) {
    RunningGame game;
    const auto frame = [&] {
        game.Frame();
        Service<Renderer>().Draw();
        glFinish();
    };
    const std::vector<int> days = CoinDays();
    int flights = 0;
    int mostDrawCalls = 0;
    for (auto _ : state) {
        if (!Find<UIEffectWrapper>()) {
            state.PauseTiming();
            StartCoinFlight(game, frame, days[static_cast<std::size_t>(flights++) % days.size()]);
            state.ResumeTiming();
        }
        frame();
        mostDrawCalls = std::max(mostDrawCalls, Service<Renderer>().Stats().DrawCalls);
    }
    state.counters["flights"] = flights;
    state.counters["mostDrawCalls"] = mostDrawCalls;
    state.counters["floorMs"] = FloorMs();
}
BENCHMARK(BusyLobbyFrame)->Iterations(300)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
const Bar BusyLobbyBar("BusyLobbyFrame", "bar: Time ≤ floorMs, mostDrawCalls ≤ 30", [](const auto& row) {
    return row.RealMs() <= row.Counter("floorMs") && row.Counter("mostDrawCalls") <= 30;
});

} // namespace
