#include "bench/Bars.h"
#include "engine/app/Application.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/headless/TemporaryFolder.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "kit/ui/scroll/InfinityScrollView.h"

#include <benchmark/benchmark.h>

using namespace Engine;
using Mox::UI::InfinityScrollView;

namespace {

// A whole frame up to the finished batches, while a full-screen list runs to and fro over the hundred rows in its
// middle.
void ScrollRecycledList(benchmark::State& state) {
    constexpr float RowHeight = 100.0f;
    constexpr float Stretch = 100 * RowHeight - 1280.0f;
    const auto items = static_cast<int>(state.range(0));

    const TemporaryFolder folder;
    HeadlessPlatform platform({.DataFolderPath = folder.Path()});
    Application app(platform);
    Node::Create().Add<Camera>().IsMain = true;
    Node& canvas = Node::Create().Add<Canvas>().GetNode();

    auto& list = Node::Create("List", &canvas).Add<InfinityScrollView>();
    list.m_ScrollDirection = InfinityScrollView::ScrollDirection::Vertical;
    list.Initalize();
    const auto row =
        Template::FromJson(R"({"Template": "templates/ui/Pill", "Components": {"UiRect": {"Size": [700, 100]}}})");
    for (int item = 0; item < items; ++item)
        list.AddChild(row);
    list.ReLoadData(true);

    const float first = (static_cast<float>(items) / 2.0f - 50.0f) * RowHeight;
    float travelled = 0.0f;
    for (auto _ : state) {
        travelled = std::fmod(travelled + 40.0f, 2 * Stretch);
        list.Content().SetAnchoredPosition({0.0f, first + std::abs(travelled - Stretch)});
        app.RunFrame();
        Service<Renderer>().Prepare();
    }
    state.counters["cells"] =
        static_cast<double>(list.GetNode().FindAllBelow<Mox::UI::InfinityCell>(Inactive::Include).size());
}
BENCHMARK(ScrollRecycledList)->Arg(100)->Arg(100'000)->Unit(benchmark::kMicrosecond);
const Bench::Bar ScrollBar("ScrollRecycledList/100000", "bar: CPU within 20% of ScrollRecycledList/100",
                           [](const Bench::Figures& row) {
                               return row.CpuMs() <= 1.2 * row.Row("ScrollRecycledList/100").CpuMs();
                           });

}
