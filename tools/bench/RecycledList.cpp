/*
 * Times scrolling in a list of 100 rows and in one of 100,000, to show whether a frame's cost
 * grows with the number of rows. ScrollingList sets up a headless application with a camera, a
 * canvas and the list; each Frame then moves the content, runs the application and prepares the
 * batches. One benchmark reports each size by itself, the other sets the two against each other.
 */
#include "bench/Bars.h"
#include "bench/Scale.h"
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

// A full-screen list of that many rows, which runs to and fro over the hundred in its middle.
class ScrollingList {
public:
    // The offset at which the middle hundred rows begin: 0 for 100 items, (50,000 - 50) * 100 =
    // 4,995,000 for 100,000.
    explicit ScrollingList(int items) : _first((static_cast<float>(items) / 2.0f - 50.0f) * RowHeight) {
        Node::Create().Add<Camera>().IsMain = true;
        Node& canvas = Node::Create().Add<Canvas>().GetNode();
        _list = &Node::Create("List", &canvas).Add<InfinityScrollView>();
        _list->m_ScrollDirection = InfinityScrollView::ScrollDirection::Vertical;
        _list->Initalize();
        const auto row =
            Template::FromJson(R"({"Template": "templates/ui/Pill", "Components": {"UiRect": {"Size": [700, 100]}}})");
        for (int item = 0; item < items; ++item)
            _list->AddChild(row);
        _list->ReLoadData(true);
    }

    // Up to the finished batches.
    void Frame() {
        // A triangle wave: the distance travelled wraps at 17,440, and its gap to 8,720 falls to 0
        // and rises again by 40 a frame, so one round takes 436 frames.
        _travelled = std::fmod(_travelled + 40.0f, 2 * Stretch);
        _list->Content().SetAnchoredPosition({0.0f, _first + std::abs(_travelled - Stretch)});
        _app.RunFrame();
        Service<Renderer>().Prepare();
    }

    std::size_t Cells() const { return _list->GetNode().FindAllBelow<Mox::UI::InfinityCell>(Inactive::Include).size(); }

private:
    // Must match the height in the row template's JSON, since the offset and the stretch are both
    // worked out from it.
    static constexpr float RowHeight = 100.0f;
    static constexpr float Stretch = 100 * RowHeight - 1280.0f;

    // The order matters: the platform takes the folder's path and the application takes the
    // platform, and all three exist before the constructor's body creates nodes.
    TemporaryFolder _folder;
    HeadlessPlatform _platform{{.DataFolderPath = _folder.Path()}};
    Application _app{_platform};
    InfinityScrollView* _list = nullptr;
    float _first;
    float _travelled = 0.0f;
};

void ScrollRecycledList(benchmark::State& state) {
    ScrollingList list(static_cast<int>(state.range(0)));
    for (auto _ : state)
        list.Frame();
    state.counters["cells"] = static_cast<double>(list.Cells());
}
BENCHMARK(ScrollRecycledList)->Arg(100)->Arg(100'000)->Unit(benchmark::kMicrosecond);
const Bench::Bar ScrollBar("ScrollRecycledList/100000", "against 100, see ScrollRecycledListScale");

// 100,000 rows against 100, each list timed right after the other. Time is the 100,000's.
void ScrollRecycledListScale(benchmark::State& state) {
    Bench::TimeAgainst(state, Bench::PerFrameOf<ScrollingList>(100, 10'000),
                       Bench::PerFrameOf<ScrollingList>(100'000, 10'000));
}
BENCHMARK(ScrollRecycledListScale)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
const Bench::Bar ScrollScaleBar("ScrollRecycledListScale",
                                "bar: times ≤ 1.2, the median of 7 rounds; CPU is the whole comparison",
                                [](const Bench::Figures& row) { return row.Counter("times") <= 1.2; });

}
