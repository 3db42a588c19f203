/*
 * Measures what the engine takes to move and batch sprites, to blend full-screen layers and to
 * handle text, with plain GL floors beside the first two. Both sprite benchmarks step the same
 * generated motions, so their times can be set side by side. Stage gives each benchmark its own
 * headless application with a main camera, and has to outlive what the benchmark creates in it.
 * The bars near the end attach limits or notes to the rows by name.
 */
#include "allocations/Allocations.h"
#include "bench/Bars.h"
#include "bench/PlainLayers.h"
#include "engine/app/Application.h"
#include "engine/content/Content.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/headless/TemporaryFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/text/FontFace.h"
#include "engine/text/WorldText.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <random>

using namespace Engine;

namespace {

// Must stay even: SpritesAsNodes creates its nodes in two halves and then indexes them up to this
// count.
constexpr int SpriteCount = 10'000;
constexpr float FrameTime = 1.f / 60;
constexpr glm::vec2 HalfField{3.4f, 6.2f};

struct Stage {
    Stage() { Node::Create().Add<Camera>().IsMain = true; }

    // Platform reads Folder's path and App takes Platform, so this order must hold. Destruction
    // runs the other way, and the folder goes last.
    TemporaryFolder Folder;
    HeadlessPlatform Platform{{.DataFolderPath = Folder.Path()}};
    Application App{Platform};
};

struct Motion {
    void Advance() {
        Position += Velocity * FrameTime;
        // The angle may pass 360 for one frame before it restarts: from 359 at a spin of 180 it
        // goes to 362, then to 0.
        Angle = Angle < 360 ? Angle + Spin * FrameTime : 0;
        // Turning round after the overshoot is enough because the steps are equal: from 3.39 at
        // velocity 0.9 a step of 0.015 gives 3.405, and the next one returns to 3.39. This needs a
        // start inside the field, as Motions gives it.
        for (int axis = 0; axis < 2; ++axis)
            if (std::abs(Position[axis]) > HalfField[axis])
                Velocity[axis] = -Velocity[axis];
    }

    glm::vec2 Position;
    glm::vec2 Velocity;
    float Angle;
    float Spin;
};

std::vector<Motion> Motions() {
    // The fixed seed gives every call the same motions. Elements in braces are evaluated from left
    // to right, so the order of the draws is fixed too. Angles start between 0 and 360, and spins
    // lie between 10 and 190 degrees a second.
    std::minstd_rand random(1);
    const auto next = [&] { return std::uniform_real_distribution(-1.f, 1.f)(random); };
    std::vector<Motion> motions(SpriteCount);
    for (Motion& motion : motions)
        motion = {glm::vec2{next(), next()} * HalfField, {next(), next()}, 180 + 180 * next(), 100 + 90 * next()};
    return motions;
}

std::shared_ptr<Sprite> Square(int side, glm::u8vec4 color) {
    return std::make_shared<Sprite>(std::make_shared<Texture>(Bitmap::Filled({side, side}, color)));
}

void SpritesAsNodes(benchmark::State& state) {
    Stage stage;
    std::vector<Motion> motions = Motions();
    std::vector<Node*> nodes;
    // Each half has its own texture and sorting order, so the two do not interleave and can be
    // batched into one draw call each.
    for (int atlas = 0; atlas < 2; ++atlas) {
        const auto sprite = Square(16, glm::u8vec4(255));
        for (int i = 0; i < SpriteCount / 2; ++i) {
            auto& renderer = nodes.emplace_back(&Node::Create())->Add<SpriteRenderer>();
            renderer.Sprite = sprite;
            renderer.SortingOrder = atlas;
        }
    }
    const auto frame = [&] {
        for (int i = 0; i < SpriteCount; ++i) {
            motions[i].Advance();
            nodes[i]->SetPosition(motions[i].Position);
            nodes[i]->SetAngle(motions[i].Angle);
        }
        stage.App.RunFrame();
        Service<Renderer>().Prepare();
    };
    // Untimed frames first, so that memory taken only while starting up stays out of the count.
    for (int i = 0; i < 3; ++i)
        frame();

    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = Tools::AllocationCount();
        frame();
        allocations += Tools::AllocationCount() - before;
    }
    // A sum over all the timed frames, so a single allocation in any of them fails the bar.
    state.counters["allocations"] = allocations;
    state.counters["drawCalls"] = Service<Renderer>().Stats().DrawCalls;
}

// The same motion with no engine: one loop over a flat array, and the vertices handed to GL.
void SpritesFloor(benchmark::State& state) {
    struct PlainVertex {
        glm::vec2 Position;
        glm::vec2 Uv;
        std::uint32_t Color;
    };
    Stage stage;
    stage.Platform.GetDisplay().MakeContextCurrent();
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    std::vector<Motion> motions = Motions();
    std::vector<PlainVertex> vertices(4 * SpriteCount);

    for (auto _ : state) {
        PlainVertex* vertex = vertices.data();
        for (Motion& motion : motions) {
            motion.Advance();
            const float angle = glm::radians(motion.Angle);
            // Half the side, 0.08, along the turned x axis. y is the same vector turned by a
            // quarter, so the four sums and differences are the corners.
            const glm::vec2 x = glm::vec2(std::cos(angle), std::sin(angle)) * 0.08f;
            const glm::vec2 y(-x.y, x.x);
            *vertex++ = {motion.Position - x - y, {0, 0}, ~0U};
            *vertex++ = {motion.Position - x + y, {0, 1}, ~0U};
            *vertex++ = {motion.Position + x + y, {1, 1}, ~0U};
            *vertex++ = {motion.Position + x - y, {1, 0}, ~0U};
        }
        // Replaces the buffer's whole contents each time, 40,000 vertices of 20 bytes. Nothing is
        // drawn from it.
        glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STREAM_DRAW);
    }
}

// Blended layers of art as it is packed, really drawn.
void EightFullScreenLayers(benchmark::State& state) {
    Stage stage;
    const auto sprite =
        std::make_shared<Sprite>(std::make_shared<Texture>(Bitmap::Filled({1080, 1920}, glm::u8vec4(100))));
    sprite->Size = {720, 1280};
    for (int i = 0; i < 8; ++i)
        Node::Create().Add<SpriteRenderer>().Sprite = sprite;
    // Any one-off cost of the first draw stays outside the timing.
    Service<Renderer>().Draw();
    glFinish();
    for (auto _ : state) {
        Service<Renderer>().Draw();
        glFinish();
    }
}

// The same layers in plain GL: one texture of the screen's size, and nothing but a read in the shader.
void EightFullScreenLayersFloor(benchmark::State& state) {
    Stage stage;
    stage.Platform.GetDisplay().MakeContextCurrent();
    // Declared after the stage, so that its GL objects are deleted while the stage's platform
    // still exists.
    const Bench::PlainLayers layers(stage.Platform.GetDisplay().Size());
    layers.Frame();
    for (auto _ : state)
        layers.Frame();
}

void FirstUseOfAGlyph(benchmark::State& state) {
    Stage stage;
    const auto font = Content::Get().Load<Font>("fonts/title");
    const std::u32string_view text = U"Brimlet.Stage12물약을던져";
    std::size_t next = 0;
    for (auto _ : state) {
        // Goes round the 20 characters, Latin, digits and Hangul, so the time is a mean over them.
        // Rasterize is called directly for each.
        const char32_t character = text[next++ % text.size()];
        const FontFace& face = *font->FaceFor(character);
        benchmark::DoNotOptimize(face.Rasterize(face.GlyphOf(character)));
    }
}

void LayingOutASentence(benchmark::State& state) {
    Stage stage;
    const TextFormat format{.Font = Content::Get().Load<Font>("fonts/body"), .AutoSize = true};
    // A new layout for each pass, so that nothing held in the object carries over.
    for (auto _ : state)
        TextLayout().Set("Squeeze the <b>monsters</b> into the bucket, then throw the potion!", format,
                         {{0, 0}, {400, 80}});
}

BENCHMARK(SpritesAsNodes)->Unit(benchmark::kMillisecond);
BENCHMARK(SpritesFloor)->Unit(benchmark::kMillisecond);
// Counts the CPU time of all the process's threads, since a software renderer fills pixels on
// threads of its own.
BENCHMARK(EightFullScreenLayers)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(EightFullScreenLayersFloor)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

using Bench::Figures;
const Bench::Bar SpritesBar("SpritesAsNodes", "bar ≤ 1.0 ms CPU, a draw call per atlas (2), no allocation; floor next",
                            [](const Figures& row) {
                                // The draw calls must equal 2, so fewer fail the bar as well as
                                // more.
                                return row.CpuMs() <= 1.0 && row.Counter("drawCalls") == 2 &&
                                       row.Counter("allocations") == 0;
                            });
const Bench::Bar SpritesFloorBar("SpritesFloor", "floor of SpritesAsNodes");
const Bench::Bar LayersBar("EightFullScreenLayers", "floor next");
const Bench::Bar LayersFloorBar("EightFullScreenLayersFloor",
                                "floor of EightFullScreenLayers, BusyDrawnFrame and BusyLobbyFrame");

BENCHMARK(FirstUseOfAGlyph)->Unit(benchmark::kMillisecond);
BENCHMARK(LayingOutASentence)->Unit(benchmark::kMicrosecond);

} // namespace
