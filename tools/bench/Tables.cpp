/*
 * Times the reload of the localised texts and the data tables after the asset service has started,
 * and holds the result to a bar of 20 ms.
 */
#include "bench/Bars.h"
#include "engine/app/Application.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/headless/TemporaryFolder.h"
#include "game/data/localization/LocalizeManager.h"
#include "game/data/tables/TableDataManager.h"
#include "kit/assets/AssetService.h"

#include <benchmark/benchmark.h>

namespace {

// Each round has a new engine, so that the bundles are opened and read again as they are at launch.
void LoadTablesAndTexts(benchmark::State& state) {
    // The folder and the platform serve all rounds; only the engine is made anew.
    const Engine::TemporaryFolder folder;
    Engine::HeadlessPlatform platform({.DataFolderPath = folder.Path()});
    for (auto _ : state) {
        Engine::Application application(platform);
        const Engine::Task<> started = Ostrel::AssetService::Initialize();
        // The service's start advances with the frames and is over before the clock starts, so the
        // two reloads alone are timed.
        while (!started.IsDone())
            application.RunFrame();

        const auto begin = std::chrono::steady_clock::now();
        LocalizeManager::Instance().Reload();
        TableDataManager::Instance().Reload();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());

        // Tables that failed to load would pass for a very fast reload, so an empty stage table
        // turns the row into an error.
        if (TableDataManager::Instance().StageDataTable->Count() == 0)
            state.SkipWithError("The tables did not load");
    }
}
// Manual time makes the value given to SetIterationTime the one that RealMs is compared by.
BENCHMARK(LoadTablesAndTexts)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
const Bench::Bar TablesBar("LoadTablesAndTexts", "bar ≤ 20 ms",
                           [](const Bench::Figures& row) { return row.RealMs() <= 20; });

}
