/*
 * Checks that a screen on which nothing changes costs almost nothing. It builds the screen once,
 * lets it settle, then runs frames and counts layouts, shaped texts, allocations and draw calls,
 * which the bar at the end limits.
 */
#include "allocations/Allocations.h"
#include "bench/Bars.h"
#include "engine/app/Application.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/headless/TemporaryFolder.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

// 100 buttons in a grid, each a nine-slice face, an icon and a caption. Captions that lay under the next row of buttons
// would cost two draw calls a row.
void StillScreenOf300Widgets(benchmark::State& state) {
    TemporaryFolder folder;
    HeadlessPlatform platform{{.DataFolderPath = folder.Path()}};
    Application app{platform};
    Node::Create().Add<Camera>().IsMain = true;
    Node& screen = Node::Create();
    screen.Add<Canvas>();
    auto& grid = screen.Add<GridLayout>();
    grid.CellSize = {64, 64};
    // Rows start 64 + 52 = 116 units apart, which leaves each caption a strip of its own below its
    // button.
    grid.Spacing = {6, 52};
    const auto button = Content::Get().Load<Template>("templates/ui/MenuButton");
    for (int i = 0; i < 100; ++i)
        button->Instantiate(&screen).FindBelow<Label>()->SetText(std::to_string(i));

    const auto frame = [&] {
        app.RunFrame();
        Service<Renderer>().Prepare();
    };
    // The first frames lay out the grid, shape the captions and let buffers grow. They run before
    // the counts are taken, or the bar could never be met.
    for (int i = 0; i < 3; ++i)
        frame();

    // Both counts are running totals, so the later figures are differences from here. They cover
    // all iterations together: one layout in any of them breaks the bar.
    const std::size_t layouts = Service<UiSystem>().LayoutCount();
    const std::size_t shaped = TextLayout::ShapedCount();
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        // Read right around the frame, so that allocations of the benchmark's own loop stay out.
        const std::uint64_t before = Tools::AllocationCount();
        frame();
        allocations += Tools::AllocationCount() - before;
    }
    state.counters["layouts"] = Service<UiSystem>().LayoutCount() - layouts;
    state.counters["shaped"] = TextLayout::ShapedCount() - shaped;
    state.counters["allocations"] = allocations;
    // Taken as it stands, with no starting value subtracted.
    state.counters["drawCalls"] = Service<Renderer>().Stats().DrawCalls;
}

BENCHMARK(StillScreenOf300Widgets)->Unit(benchmark::kMillisecond);
const Bench::Bar StillScreenBar("StillScreenOf300Widgets", "bar: no layout, no shaping, no allocation, ≤ 10 draw calls",
                                [](const Bench::Figures& row) {
                                    return row.Counter("layouts") == 0 && row.Counter("shaped") == 0 &&
                                           row.Counter("allocations") == 0 && row.Counter("drawCalls") <= 10;
                                });

}
