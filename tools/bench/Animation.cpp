/*
 * Times whole frames of many animated skeletons and particle emitters on a headless platform, and
 * counts what those frames allocate. The skeleton and the emitters are written here as JSON and
 * read by the engine's own loaders, so only the pictures come from the real content. Frames are
 * run untimed first, and the timed ones then go through the same lambda.
 */
#include "allocations/Allocations.h"
#include "bench/Bars.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/app/Application.h"
#include "engine/content/AssetLoader.h"
#include "engine/content/Content.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/headless/TemporaryFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

// A chain of twelve bones, each with a picture, each turning and stretching.
std::shared_ptr<SkeletonData> Caterpillar() {
    Json file;
    // Each bone hangs from the one before, bone 5 from bone 4, so a turn near the root carries
    // down the chain.
    for (int i = 0; i < 12; ++i) {
        const std::string name = std::to_string(i);
        file["Bones"][name] = {{"Parent", i > 0 ? std::to_string(i - 1) : ""}, {"Position", {8, 0}}};
        file["Slots"][name] = {{"Bone", name}, {"Attachment", "art/fx/dot"}};
        // The keys at 0 and at 1 are alike, so the looped animation joins without a jump.
        file["Animations"]["Crawl"]["Bones"][name] =
            ParseJson(R"({"Rotation": [[0, -9], [0.4, 9], [1, -9]], "Scale": [[0, 1], [0.6, [1.02, 0.98]], [1, 1]]})");
    }
    const auto asset = AssetLoader::Run("Skeleton", {"caterpillar", file.dump(), Content::Get().Library()});
    return std::static_pointer_cast<SkeletonData>(asset);
}

// A whole frame up to the finished batches, with everything in view.
void SkeletonsAndParticles(benchmark::State& state) {
    const TemporaryFolder folder;
    HeadlessPlatform platform({.DataFolderPath = folder.Path()});
    Application app(platform);
    Node::Create().Add<Camera>().IsMain = true;

    const auto data = Caterpillar();
    for (int i = 0; i < state.range(0); ++i) {
        auto& skeleton = Node::Create().Add<SkeletonRenderer>();
        // Ten to a row, by whole division: number 0 stands at (-2.5, -5) and number 199 at (2,
        // 4.5).
        skeleton.GetNode().SetPosition(glm::vec2(i % 10 - 5, i / 10 - 10) * 0.5F);
        skeleton.Skeleton = data;
        // The last argument goes from 1 to 1.995 over 200 skeletons, so no two are given the same.
        skeleton.Play("Crawl", true, 1 + static_cast<float>(i) / 200);
    }
    std::vector<ParticleEmitter*> emitters;
    // One emitter for each 100 particles asked for, so 2000 makes 20. At a rate of 200 and a life
    // of about a second each would hold some 200, so the limit of 100 is what bounds it.
    for (int i = 0; i < state.range(1) / 100; ++i) {
        ParticleEmitter& emitter = *emitters.emplace_back(&Node::Create().Add<ParticleEmitter>());
        ContentReader(Content::Get().Library(), "sparks").ReadObject(emitter, ParseJson(R"({
            "Sprites": ["art/fx/star"], "Loop": true, "Rate": 200, "MaxParticles": 100, "Life": [0.8, 1.2],
            "Speed": [1, 3], "Spin": [-180, 180], "Gravity": [0, -2], "Drag": 1,
            "SizeOverLife": [[0, 0.4], [0.2, 1], [1, 0]], "ColorOverLife": ["#ffffff", "#ffffff00"]})"));
    }
    const auto frame = [&] {
        app.RunFrame();
        Service<Renderer>().Prepare();
    };
    // Lets the emitters fill and the buffers grow before anything is timed or counted.
    for (int i = 0; i < 120; ++i)
        frame();

    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = Tools::AllocationCount();
        frame();
        // Taken round the frame alone and summed over all iterations, so the counter is a total
        // and not a figure per frame.
        allocations += Tools::AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["drawCalls"] = Service<Renderer>().Stats().DrawCalls;
    // Adds up the particles alive after the last frame. Without emitters the loop never runs, and
    // the row has no such counter.
    for (ParticleEmitter* emitter : emitters)
        state.counters["particles"] += static_cast<double>(emitter->Particles().size());
}

// Both together, then skeletons alone and particles alone, which shows where the time of the first
// row goes.
BENCHMARK(SkeletonsAndParticles)->Args({200, 2000})->Args({200, 0})->Args({0, 2000})->Unit(benchmark::kMillisecond);
const Bench::Bar SkeletonsBar("SkeletonsAndParticles/200/2000", "bar ≤ 1 ms CPU",
                              [](const Bench::Figures& row) { return row.CpuMs() <= 1; });

}
