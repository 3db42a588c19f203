/*
 * Measures what a copy of a template costs, first from the pool and then made and destroyed
 * outright, and what it takes to read the package's catalogs. Each benchmark makes a Runtime of
 * its own before it touches content, and the two that need the button template skip with an error
 * when it is missing.
 */
#include "allocations/Allocations.h"
#include "bench/Bars.h"
#include "engine/content/Package.h"
#include "kit/assets/AssetObjectPoolManager.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

// The most often copied template of the interface.
const AssetRef Button{"templates/ui/Button"};

void PooledGetAndRelease(benchmark::State& state) {
    const Runtime runtime;
    Ostrel::AssetService::Initialize().Forget();
    const auto pools = Game::AssetObjectPoolManager::Instance();
    Node& parent = Node::Create();
    // The inner Get runs first, so each cycle gives back the very copy it took and leaves the pool
    // as it was.
    const auto cycle = [&] { return pools->Release(Button, pools->Get(Button, &parent)); };
    if (!Ostrel::AssetService::CheckAddressesExist(Button))
        return state.SkipWithError("The template is missing");
    // The first Get may have to make the copy, so it is done before the counting starts.
    cycle();

    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const auto before = Tools::AllocationCount();
        benchmark::DoNotOptimize(cycle());
        allocations += Tools::AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(PooledGetAndRelease);
const Bench::Bar PooledBar("PooledGetAndRelease", "bar: no allocation",
                           [](const Bench::Figures& row) { return row.Counter("allocations") == 0; });

void InstantiateAndDestroy(benchmark::State& state) {
    Runtime runtime;
    const auto button = Content::Get().Load<Template>(Button.Key);
    if (!button)
        return state.SkipWithError("The template is missing");
    for (auto _ : state) {
        button->Instantiate().Destroy();
        // No application runs frames here, so the phase is emitted by hand, and the work it sets
        // off is timed with the copy.
        Runtime::On(Phase::Destruction).Emit();
    }
}
BENCHMARK(InstantiateAndDestroy)->Unit(benchmark::kMicrosecond);

void ReadBuiltInCatalog(benchmark::State& state) {
    const Runtime runtime;
    for (auto _ : state) {
        // Set anew in each iteration, so that the catalogs are not merely asked for again.
        Content::Get().SetPackageFolder(DefaultPackageFolder());
        benchmark::DoNotOptimize(Content::Get().Catalogs().size());
    }
}
BENCHMARK(ReadBuiltInCatalog)->Unit(benchmark::kMillisecond);

} // namespace
