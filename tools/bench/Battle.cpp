/*
 * Times frames of a running battle with a crowd of enemies, with potions thrown or with marching
 * alone, and compares a large crowd with a small one. Crowd owns the whole headless game: its
 * constructor starts it, spawns the enemies and runs it in, and each call of Frame then advances
 * it by one frame. Enemies are set back at regular intervals, so the load stays the same however
 * long a benchmark runs.
 */
#include "allocations/Allocations.h"
#include "bench/Bars.h"
#include "bench/Scale.h"
#include "engine/app/Application.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/headless/TemporaryFolder.h"
#include "engine/render/Renderer.h"
#include "support/BattleRig.h"

#include <benchmark/benchmark.h>

using namespace Engine;
using Testing::BattleRig;

namespace {

// A battle with that many walking enemies of every ordinary kind, none of which ever dies or arrives.
class Crowd {
public:
    explicit Crowd(std::int64_t enemies) {
        // The start-up is a task that needs frames to get on, so they are run until it is done.
        // The tables are loaded after it, and the rig is made last, which is why it is optional.
        for (const Task<> start = Ostrel::AssetService::Initialize(); !start.IsDone();)
            _app.RunFrame();
        TableDataManager::Instance().Reload();
        _rig.emplace();

        const auto rows = TableDataManager::Instance().EnemyDataTable->FindAll(
            [](const auto& row) { return row.UnitType != UNITTYPE::ELITE && row.UnitType != UNITTYPE::BOSS; });
        // Takes the kinds in turn and begins again after the last, so at least one row must have
        // been found.
        for (std::int64_t i = 0; i < enemies; ++i)
            BattleRig::Spawn(rows[i % rows.size()], 0);
        // Runs 240 frames untimed, with regroups at 0 and 120. The count then stands at a multiple
        // of 120, so the first timed frame regroups again.
        for (int i = 0; i < 2 * FramesBetweenRegroups; ++i)
            Frame();
    }

    // Up to the finished batches.
    void Frame() {
        if (_frames++ % FramesBetweenRegroups == 0)
            Regroup();
        _app.RunFrame();
        Service<Renderer>().Prepare();
    }

    // No enemy needs it, so every enemy is searched and it splashes on the ground.
    static void Throw() {
        using enum Game::MonsterColorType;
        BattleRig::Thrower().ShotPotion(
            std::make_shared<Game::PotionStackInfo>(Game::PotionStackInfo{Red, Green, Blue, Yellow}));
    }

private:
    static constexpr int FramesBetweenRegroups = 120;

    static void Regroup() {
        // Spreads the units over 30 places by their number, with x from -3.5 to -0.6: unit 47
        // takes place 17, at -1.8. The height is kept.
        for (Game::Battle::BattleUnit* unit : BattleRig::Units().GetUnitList())
            unit->SetPosition(
                {-3.5f + static_cast<float>(unit->Uid() % 30) / 10, unit->GetNode().WorldPosition().y, 0});
    }

    // The order matters: the application needs the platform, which needs the folder. Destruction
    // runs backwards, so the rig goes first and the folder last.
    TemporaryFolder _folder;
    HeadlessPlatform _platform{{.DataFolderPath = _folder.Path()}};
    Application _app{_platform};
    std::optional<BattleRig> _rig;
    int _frames = 0;
};

// Six throws a second, so that two or three are always in the air.
void BattleWithShots(benchmark::State& state) {
    Crowd crowd(state.range(0));
    int frame = 0;
    for (auto _ : state) {
        // Throws on frames 0, 10, 20 and so on, inside the timed part, so the cost of throwing
        // counts too.
        if (frame++ % 10 == 0)
            Crowd::Throw();
        crowd.Frame();
    }
    state.counters["drawCalls"] = Service<Renderer>().Stats().DrawCalls;
}
BENCHMARK(BattleWithShots)->Arg(60)->Unit(benchmark::kMillisecond);
const Bench::Bar ShotsBar("BattleWithShots/60", "bar ≤ 0.5 ms CPU",
                          [](const Bench::Figures& row) { return row.CpuMs() <= 0.5; });

// Nothing spawns, hits or dies.
void BattleMarching(benchmark::State& state) {
    Crowd crowd(state.range(0));
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = Tools::AllocationCount();
        crowd.Frame();
        // Frames that regroup are counted like the rest, so a single allocation in any timed frame
        // misses the bar.
        allocations += Tools::AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(BattleMarching)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
const Bench::Bar MarchingBar("BattleMarching/100", "bar: no allocation",
                             [](const Bench::Figures& row) { return row.Counter("allocations") == 0; });
const Bench::Bar MarchingCrowdBar("BattleMarching/1000", "bar: no allocation; against 100, see BattleMarchingScale",
                                  [](const Bench::Figures& row) { return row.Counter("allocations") == 0; });

// 1,000 marching enemies against 100, each crowd timed right after the other. Time is the 1,000's.
void BattleMarchingScale(benchmark::State& state) {
    Bench::TimeAgainst(state, Bench::PerFrameOf<Crowd>(100, 2000), Bench::PerFrameOf<Crowd>(1000, 200));
}
// With manual time the row shows what the comparison reports, not how long the whole body took.
BENCHMARK(BattleMarchingScale)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
// Ten times the enemies may take up to twelve times as long, which allows linear growth and a
// fifth more.
const Bench::Bar MarchingScaleBar("BattleMarchingScale",
                                  "bar: times ≤ 12, the median of 7 rounds; CPU is the whole comparison",
                                  [](const Bench::Figures& row) { return row.Counter("times") <= 12; });

}
