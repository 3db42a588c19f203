/*
 * Times a frame in which 0, 1 or 20 preferences change, and counts the allocations of such a
 * round.
 */
#include "allocations/Allocations.h"
#include "engine/app/Application.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/headless/TemporaryFolder.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine;

// A whole frame of an empty world that changes this many player values.
void FrameThatSaves(benchmark::State& state) {
    const TemporaryFolder folder;
    HeadlessPlatform platform({.DataFolderPath = folder.Path()});
    Application application(platform);
    // Start-up work happens here, before the clock and the count begin.
    application.RunFrame();

    const uint64_t allocations = Tools::AllocationCount();
    // The value grows through all rounds, so no Set repeats a key's last value: with 20 keys, "0"
    // gets 1, then 21.
    for (int32_t value = 0; auto _ : state) {
        for (int key = 0; key < state.range(0); ++key)
            platform.CheckedPreferences().Set(std::to_string(key), ++value);
        application.RunFrame();
    }
    state.counters["allocations"] = {static_cast<double>(Tools::AllocationCount() - allocations),
                                     benchmark::Counter::kAvgIterations};
}

BENCHMARK(FrameThatSaves)->Arg(0)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

} // namespace
