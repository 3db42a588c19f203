#include "bench/StartUp.h"

#include "bench/Bars.h"
#include "engine/app/Application.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/headless/TemporaryFolder.h"
#include "engine/render/Bitmap.h"
#include "game/app/title/UITitleWindow.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/lobby/UILobbyMain.h"
#include "launch/Launch.h"

#include <benchmark/benchmark.h>

namespace {

using Stopwatch = std::chrono::steady_clock;

// Runs frames until the window is open, and draws it once. Answers the milliseconds since `began`.
template <class Window>
double TimeToShow(Engine::Application& application, Stopwatch::time_point began) {
    for (int frame = 0; !Engine::Service<Engine::World>().Find<Window>(); ++frame) {
        if (frame == 3600)
            throw std::runtime_error("The start-up did not get through");
        application.RunFrame();
    }
    application.Capture();
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - began).count();
}

// The work of a first start with the embedded server, terms agreed. The clock is virtual, so the title's pause costs
// nothing; a real window's creation comes on top. The game's singletons allow one round for each process.
void StartUp(benchmark::State& state) {
    for (auto _ : state) {
        const Engine::TemporaryFolder folder;
        const auto began = Stopwatch::now();
        Engine::HeadlessPlatform platform({.DataFolderPath = folder.Path()});
        Engine::Application application(platform);
        Launch::Start({});
        state.counters["toTitleMs"] = TimeToShow<UITitleWindow>(application, began);

        ClientInfoManager& player = ClientInfoManager::Instance();
        player.Reset();
        player.SetDefaultInfo();
        player.UserInfo().SetTermsAgreeVersion(1);
        player.StageInfo().SetStageClear(1, true);
        state.counters["titleToLobbyMs"] = TimeToShow<UILobbyMain>(application, Stopwatch::now());
    }
}
BENCHMARK(StartUp)->Iterations(1)->Unit(benchmark::kMillisecond);
const Bench::Bar StartUpBar("StartUp", "bar: titleToLobbyMs ≤ 300; the title's is on TitleInAFreshProcess",
                            [](const Bench::Figures& row) { return row.Counter("titleToLobbyMs") <= 300; });

}

void Bench::ShowTitle() {
    const Engine::TemporaryFolder folder;
    Engine::HeadlessPlatform platform({.DataFolderPath = folder.Path()});
    Engine::Application application(platform);
    Launch::Start({});
    TimeToShow<UITitleWindow>(application, Stopwatch::now());
}
