#include "engine/render/GlDevice.h"

#include "engine/core/Log.h"
#include "engine/render/DetailLevels.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>

namespace Engine {

namespace {

void Renew(GpuTexture& gpu) {
    static std::uint64_t last = 1;
    gpu.Content = ++last;
}

void DescribeAttribute(GLuint index, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // The API takes the offset into the bound buffer in the place of a pointer.
    glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
}

void Clear(VertexColor color) {
    const glm::vec4 channels = glm::vec4(color.Channels) / 255.f;
    glClearColor(channels.r, channels.g, channels.b, channels.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

bool IsWhole(float value) {
    return std::abs(value - std::round(value)) < 1e-3f;
}

// Whether every triangle lays the texture's texels square on the pixels, one to one, with no turn and no fraction.
// Each pixel then samples a texel's very centre, where bilinear filtering reads four texels to give the one that the
// nearest filter reads alone.
bool IsTexelForPixel(const Batcher& batcher, const Batcher::Batch& batch, const Placement& place, glm::vec2 texels) {
    const std::span indices = batch.Indices();
    if (indices.empty())
        return false;
    const auto pixel = [&](const Vertex& vertex) { return place.PixelOf(vertex.Position); };
    const auto isWhole = [](glm::vec2 point) { return IsWhole(point.x) && IsWhole(point.y); };
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vertex& a = batcher.Vertices()[indices[i]];
        const Vertex& b = batcher.Vertices()[indices[i + 1]];
        const Vertex& c = batcher.Vertices()[indices[i + 2]];
        if (!isWhole(pixel(a)) || !isWhole(a.Uv * texels))
            return false;
        const glm::mat2 screen(pixel(b) - pixel(a), pixel(c) - pixel(a));
        if (!(std::abs(glm::determinant(screen)) > 0.5f))
            return false;
        const glm::mat2 toTexels = glm::mat2((b.Uv - a.Uv) * texels, (c.Uv - a.Uv) * texels) * glm::inverse(screen);
        constexpr float Slack = 1e-4f;
        if (std::abs(std::abs(toTexels[0][0]) - 1) > Slack || std::abs(std::abs(toTexels[1][1]) - 1) > Slack ||
            std::abs(toTexels[0][1]) > Slack || std::abs(toTexels[1][0]) > Slack)
            return false;
    }
    return true;
}

// Whether the batch covers what lies beneath wherever it draws, so that it can be drawn without blending, which
// spares a software renderer from reading the screen back. Effects and distance fields may always leave gaps.
bool IsOpaque(const Batcher& batcher, const Batcher::Batch& batch, const GpuTexture& image) {
    if (!image.Opaque || batch.State.Features != 0)
        return false;
    return std::ranges::all_of(batch.Indices(),
                               [&](std::uint32_t index) { return batcher.Vertices()[index].Color.Channels.a == 255; });
}

// Rows of a page read and sent at once: a page's pixels never lie whole in memory beside the driver's copy. A multiple
// of four, so that every strip but the last halves evenly down to the deepest level.
constexpr int StripRows = 64;
static_assert(StripRows % (1 << LastMipLevel) == 0);

// Each pixel the mean of two across, then of two such down, as Bitmap::Halved and the driver's blit round. The rows
// run bottom up, as the device takes them, which changes no mean. A side of one is kept, and an odd side loses its
// last column, or its bottom row, so that the sizes are the driver's.
void HalveRows(const std::uint8_t* rows, glm::ivec2 size, std::uint8_t* out, glm::ivec2 outSize) {
    const auto mean = [](std::uint32_t a, std::uint32_t b) { return (a | b) - (((a ^ b) >> 1) & 0x7f7f7f7fu); };
    const auto pixel = [](const std::uint8_t* bytes) {
        std::uint32_t value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    };
    const std::size_t stride = std::size_t{4} * size.x;
    const int across = size.x > 1 ? 4 : 0;
    const std::size_t down = size.y > 1 ? stride : 0;
    if (down)
        rows += size.y % 2 * stride;
    for (int y = 0; y < outSize.y; ++y) {
        const std::uint8_t* lower = rows + y * 2 * down;
        for (int x = 0; x < outSize.x; ++x, lower += 2 * across, out += 4) {
            const std::uint32_t value = mean(mean(pixel(lower + down), pixel(lower + down + across)),
                                             mean(pixel(lower), pixel(lower + across)));
            std::memcpy(out, &value, sizeof value);
        }
    }
}

// Takes a picture's strips top first, each with its rows bottom up, makes its smaller levels from them and sends the
// levels that the storage holds. Halving on the CPU spares a software renderer from compiling its blits for each new
// shape of texture, and spares the driver a second copy while it makes the levels.
class LevelWriter {
public:
    LevelWriter(glm::ivec2 size, int top, int levels) : _size(size), _top(top), _last(top + levels - 1) {
        glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, LevelSize(size, top).x, LevelSize(size, top).y);
        for (int level = 1; level <= _last; ++level)
            _halves[level] = std::make_unique_for_overwrite<std::uint8_t[]>(std::size_t{4} * LevelSize(size, level).x *
                                                                            std::max(StripRows >> level, 1));
    }

    void Add(const std::uint8_t* rows, int count) { Take(0, rows, count); }

private:
    void Take(int level, const std::uint8_t* rows, int count) {
        const glm::ivec2 size = LevelSize(_size, level);
        if (level >= _top)
            glTexSubImage2D(GL_TEXTURE_2D, level - _top, 0, size.y - _written[level] - count, size.x, count, GL_RGBA,
                            GL_UNSIGNED_BYTE, rows);
        _written[level] += count;
        if (level == _last)
            return;
        const glm::ivec2 half(std::max(size.x / 2, 1), size.y > 1 ? count / 2 : 1);
        if (half.y == 0)
            return;
        HalveRows(rows, {size.x, count}, _halves[level + 1].get(), half);
        Take(level + 1, _halves[level + 1].get(), half.y);
    }

    glm::ivec2 _size;
    int _top;
    int _last;
    std::array<int, LastMipLevel + 1> _written{};
    std::array<std::unique_ptr<std::uint8_t[]>, LastMipLevel + 1> _halves;
};

static_assert(StripRows % OpaqueBlocks::Side == 0);

// Fills storage of the exact size whose first level is the picture's level `top`. Each row is read straight into its
// place in a strip laid out as the device takes it. Finds which of its blocks are opaque, judged on its full size so
// that it does not hang on the storage chosen.
OpaqueBlocks UploadRows(PixelRows& rows, glm::ivec2 size, int top, int levels) {
    OpaqueBlocks blocks(size);
    LevelWriter writer(size, top, levels);
    const std::size_t stride = std::size_t{4} * size.x;
    const auto strip = std::make_unique_for_overwrite<std::uint8_t[]>(stride * std::min(StripRows, size.y));
    for (int y = 0; y < size.y; y += StripRows) {
        const int count = std::min(StripRows, size.y - y);
        for (int row = count - 1; row >= 0; --row)
            rows.Read({strip.get() + row * stride, stride});
        // The strip's last row is the picture's first.
        for (int row = 0; row < count; ++row)
            blocks.TakeRow(y + count - 1 - row, strip.get() + row * stride);
        writer.Add(strip.get(), count);
    }
    return blocks;
}

void MakeName(GpuTexture& gpu, bool repeats) {
    if (gpu.Name)
        glDeleteTextures(1, &gpu.Name);
    glGenTextures(1, &gpu.Name);
    glBindTexture(GL_TEXTURE_2D, gpu.Name);
    const GLint wrap = repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gpu.MinFilter = GL_LINEAR;
    gpu.MagFilter = GL_LINEAR;
}

void SetFilters(GpuTexture& gpu, GLint min, GLint mag) {
    if (gpu.MinFilter != min)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, gpu.MinFilter = min);
    if (gpu.MagFilter != mag)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, gpu.MagFilter = mag);
}

// Smaller levels cost a third again, so a picture that can be read again has them only once it is drawn shrunk, and
// its full size only once it is drawn with that much detail: each time it is read anew into storage that has them.
void UploadPicture(const Texture& texture, GpuTexture& gpu, std::function<std::unique_ptr<PixelRows>()>& open,
                   bool opensAgain, int top, bool shrunk) {
    top = opensAgain ? top : 0;
    Renew(gpu);
    const int deepest = DeepestLevel(texture.Size());
    const int levels = shrunk || !opensAgain ? deepest - top + 1 : 1;
    if (gpu.Levels > 0)
        MakeName(gpu, texture.Repeats());
    try {
        gpu.Blocks = UploadRows(*open(), texture.Size(), top, levels);
        gpu.Opaque = gpu.Blocks.AllOpaque();
        gpu.Levels = levels;
        gpu.Top = top;
    } catch (const std::exception& error) {
        Log::Error("The texture \"{}\" cannot be drawn: {}", texture.Address(), error.what());
        // Storage once made keeps its size.
        MakeName(gpu, texture.Repeats());
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, 1, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, "\0\0\0");
        gpu.Levels = 1;
        gpu.Top = 0;
        gpu.Opaque = false;
        gpu.Blocks = {};
        open = nullptr;
    }
    if (top == 0 && levels == deepest + 1)
        open = nullptr;
}

// Whether the pass clears all of its target with an opaque background.
bool FillsOpaquely(const RenderPass& pass) {
    const auto [min, size] = ViewportOf(pass);
    return pass.Background && pass.Background->Channels.a == 255 && min == glm::ivec2(0) && size == pass.TargetSize;
}

// How many texels the bound storage holds across and down.
glm::vec2 TexelsOf(glm::ivec2 size, const GpuTexture& gpu, int top) {
    return gpu.Framebuffer ? gpu.TargetSize : LevelSize(size, top);
}

glm::vec2 PassPixelsPerUnit(const RenderPass& pass) {
    return pass.Viewport.Size() * glm::vec2(pass.TargetSize) / pass.List.View().Size();
}

float Area(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

} // namespace

using Device::PlacementOf;
using Device::UprightRectangle;

Placement Device::PlacementOf(const RenderPass& pass) {
    const glm::vec2 scale = 2.f / pass.List.View().Size();
    return {.View = glm::vec4(scale, -pass.List.View().Center() * scale),
            .Origin = pass.List.View().Min,
            .PixelsPerUnit = glm::vec2(ViewportOf(pass).Size) / pass.List.View().Size()};
}

std::size_t Device::FirstBatchOf(std::span<const RenderPass> passes, std::size_t pass) {
    std::size_t first = 0;
    for (const RenderPass& before : passes.first(pass))
        first += before.Target ? 0 : before.List.Batches().All().size();
    return first;
}

std::optional<Rect> Device::UprightRectangle(const Batcher& batcher, std::span<const std::uint32_t> indices,
                                             const Placement& place) {
    Rect bounds{glm::vec2(std::numeric_limits<float>::infinity()), glm::vec2(-std::numeric_limits<float>::infinity())};
    std::array<glm::vec2, 6> pixels;
    for (std::size_t i = 0; i < 6; ++i) {
        pixels[i] = place.PixelOf(batcher.Vertices()[indices[i]].Position);
        bounds = {glm::min(bounds.Min, pixels[i]), glm::max(bounds.Max, pixels[i])};
    }
    constexpr float Slack = 1e-3f;
    const auto atEdge = [&](float value, float low, float high) {
        return std::abs(value - low) < Slack || std::abs(value - high) < Slack;
    };
    float covered = 0;
    // Each triangle takes three corners, and the corners they leave out lie across from each other, so that they meet
    // along a diagonal. A corner is numbered by whether it lies right, and whether it lies up.
    std::array<int, 2> leftOut{};
    for (std::size_t i = 0; i < 6; i += 3) {
        unsigned corners = 0;
        for (std::size_t j = i; j < i + 3; ++j) {
            if (!atEdge(pixels[j].x, bounds.Min.x, bounds.Max.x) || !atEdge(pixels[j].y, bounds.Min.y, bounds.Max.y))
                return std::nullopt;
            corners |= 1u << ((std::abs(pixels[j].x - bounds.Max.x) < Slack) +
                              2 * (std::abs(pixels[j].y - bounds.Max.y) < Slack));
        }
        if (std::popcount(corners) != 3)
            return std::nullopt;
        leftOut[i / 3] = std::countr_zero(~corners & 0xfu);
        covered += Area(pixels[i], pixels[i + 1], pixels[i + 2]) / 2;
    }
    if ((leftOut[0] ^ leftOut[1]) != 3)
        return std::nullopt;
    const glm::vec2 size = bounds.Size();
    if (!(std::abs(covered - size.x * size.y) < Slack * std::max(1.f, size.x * size.y)))
        return std::nullopt;
    return bounds;
}

GlDevice::GlDevice() : _white(Bitmap::Filled({1, 1}, {255, 255, 255, 255})) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glGenBuffers(1, &_partIndexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, Position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, Uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Color));
    DescribeAttribute(3, 1, GL_FLOAT, offsetof(Vertex, Edge));
}

GlDevice::Kept GlDevice::Draw(std::span<const RenderPass> passes, Color border, std::optional<StillPart> still) {
    FreeUnusedTextures();
    _uploaded = nullptr;
    FindInlinedPasses(passes, _inlined);
    MeasureDetail(passes);
    // Judged before anything is drawn, which may change the textures read beneath.
    const Keeping keeping = still ? Judge(passes, *still, border) : Keeping::None;
    if (!still) {
        FreeKept();
        _keptLayers.Forget();
    }
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    for (const RenderPass& pass : passes) {
        if (pass.Target && !InlinedAs(pass)) {
            Begin(pass);
            DrawBatches(pass, PlacementOf(pass));
        }
    }
    DrawScreen(passes, border, still, keeping);
    // A display that is never swapped would leave the frame queued: a software renderer then gathers the commands of
    // frame after frame, and keeps textures that are already deleted for as long as a queued command reads them. Nor
    // does anything hold back a renderer that falls behind, and each frame that it queues keeps its binned commands:
    // so a frame waits until the one before it is drawn.
    const GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    if (_lastFrame) {
        glClientWaitSync(static_cast<GLsync>(_lastFrame), 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(static_cast<GLsync>(_lastFrame));
    }
    _lastFrame = drawn;
    if (keeping != Keeping::Show && (keeping != Keeping::Fill || _refills.empty()))
        return {};
    Kept kept{.Batches = Device::FirstBatchOf(passes, still->Pass) + still->Batches};
    for (const PixelBounds& part : _refills)
        kept.DrawnAgain += std::int64_t{part.Size.x} * part.Size.y;
    return kept;
}

Bitmap GlDevice::ReadScreen(glm::ivec2 size) {
    Bitmap bitmap{size, std::vector<std::uint8_t>(std::size_t{4} * size.x * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    bitmap.FlipRows();
    return bitmap;
}

// What lies beneath is drawn on the screen itself, and then copied: the screen's pixels are the reference, and drawing
// into a texture may round otherwise.
void GlDevice::DrawScreen(std::span<const RenderPass> passes, Color border, std::optional<StillPart> still,
                          Keeping keeping) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Scissor({});
    const bool parted = keeping == Keeping::Fill || keeping == Keeping::Show;
    if (keeping == Keeping::Show || (keeping == Keeping::Fill && !_refills.empty()))
        CopyKept(false, {});
    if (keeping == Keeping::Fill) {
        if (_refills.empty()) {
            DrawBeneath(passes, border, *still);
        } else {
            // Each part is drawn from its background up, so parts may overlap.
            for (const PixelBounds& part : _refills) {
                _refill = part;
                TakePartsTriangles(passes, *still, part);
                DrawBeneath(passes, border, *still);
            }
            _refill.reset();
            _partRuns.clear();
            Scissor({});
        }
        KeepScreen(passes[still->Pass].TargetSize);
    }
    if (!parted)
        ClearBorder(passes, border);
    for (std::size_t i = parted ? still->Pass : 0; i < passes.size(); ++i) {
        const RenderPass& pass = passes[i];
        if (pass.Target)
            continue;
        if (parted && i == still->Pass) {
            const auto [min, size] = ViewportOf(pass);
            glViewport(min.x, min.y, size.x, size.y);
            DrawLive(passes, pass, *still);
            continue;
        }
        Begin(pass);
        DrawBatches(pass, PlacementOf(pass));
    }
}

// A first pass on the screen that clears all of it with its own opaque background leaves no border to see.
void GlDevice::ClearBorder(std::span<const RenderPass> passes, Color border) {
    if (const auto first = std::ranges::find(passes, nullptr, &RenderPass::Target);
        first == passes.end() || !FillsOpaquely(*first))
        Clear(border.WithAlpha(1));
}

void GlDevice::Scissor(std::optional<PixelBounds> bounds) {
    if (_refill)
        bounds = bounds ? Overlap(*bounds, *_refill) : _refill;
    if (!bounds) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(bounds->Min.x, bounds->Min.y, bounds->Size.x, bounds->Size.y);
}

void GlDevice::Begin(const RenderPass& pass, std::size_t covering) {
    if (pass.Target) {
        Bind(GlProgram::ImageUnit, pass.Target);
        GpuTexture& target = *pass.Target->_gpu;
        Renew(target);
        if (!target.Framebuffer)
            glGenFramebuffers(1, &target.Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer);
        if (target.TargetSize != pass.TargetSize) {
            target.TargetSize = pass.TargetSize;
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pass.TargetSize.x, pass.TargetSize.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         nullptr);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.Name, 0);
            Clear(Color{0, 0, 0, 0});
        }
    }

    const auto [min, size] = ViewportOf(pass);
    glViewport(min.x, min.y, size.x, size.y);
    // Drawing with premultiplied colours over an opaque background leaves it opaque.
    if (pass.Target)
        pass.Target->_gpu->Opaque = FillsOpaquely(pass);
    if (!pass.Background || CoversOpaquely(pass, PlacementOf(pass), {0, 0}, size, covering))
        return;
    Scissor(size != pass.TargetSize ? std::optional(PixelBounds{min, size}) : std::nullopt);
    Clear(*pass.Background);
    Scissor({});
}

const InlinedPass* GlDevice::InlinedAs(const RenderPass& pass) const {
    const auto found = std::ranges::find(_inlined, &pass, &InlinedPass::Pass);
    return found == _inlined.end() ? nullptr : &*found;
}

bool GlDevice::CoversOpaquely(const RenderPass& pass, const Placement& place, glm::ivec2 min, glm::ivec2 size,
                              std::size_t batches) const {
    const Batcher& batcher = pass.List.Batches();
    // A pixel is drawn where its centre lies inside.
    const Rect centres{glm::vec2(min) + 0.5f, glm::vec2(min + size) - 0.5f};
    for (const Batcher::Batch& batch : batcher.All().first(std::min(batches, batcher.All().size()))) {
        const Texture* image = batch.State.Image;
        if (!image || !image->_gpu || image == pass.Target || !IsOpaque(batcher, batch, *image->_gpu))
            continue;
        for (std::size_t i = 0; i + 6 <= batch.Indices().size(); i += 6) {
            const std::optional<Rect> rectangle = UprightRectangle(batcher, batch.Indices().subspan(i, 6), place);
            if (rectangle && glm::all(glm::lessThanEqual(rectangle->Min, centres.Min)) &&
                glm::all(glm::greaterThan(rectangle->Max, centres.Max)))
                return true;
        }
    }
    return false;
}

void GlDevice::DrawInlined(const InlinedPass& inlined, const RenderPass& screen) {
    Scissor(PixelBounds{ViewportOf(screen).Min + inlined.ScissorMin, inlined.ScissorSize});
    // Opaque art that covers it all would hide the background.
    if (inlined.Pass->Background && inlined.Pass->Background->Channels.a == 255 &&
        !CoversOpaquely(*inlined.Pass, inlined.Place, inlined.ScissorMin, inlined.ScissorSize))
        Clear(*inlined.Pass->Background);
    DrawBatches(*inlined.Pass, inlined.Place);
    Scissor({});
}

void GlDevice::DrawBatches(const RenderPass& pass, const Placement& place, std::size_t first, std::size_t last) {
    const Batcher& batcher = pass.List.Batches();
    const std::span all = batcher.All();
    last = std::min(last, all.size());
    if (first >= last)
        return;
    if (_uploaded != &batcher)
        Upload(batcher);
    std::size_t offset = 0;
    for (const Batcher::Batch& batch : all.first(first))
        offset += batch.Indices().size_bytes();
    bool blends = true;
    for (const Batcher::Batch& batch : all.subspan(first, last - first)) {
        const auto inlined = std::ranges::find(_inlined, &batch, &InlinedPass::Shown);
        if (inlined != _inlined.end()) {
            DrawInlined(*inlined, pass);
            Upload(batcher);
            blends = true;
        } else if (const auto run = std::ranges::find(_partRuns, &batch, &PartRun::Batch); run != _partRuns.end()) {
            if (run->Count > 0) {
                glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _partIndexBuffer);
                DrawBatch(pass, batch, place, run->Offset, blends, run->Count);
                glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
            }
        } else {
            DrawBatch(pass, batch, place, offset, blends, batch.Indices().size());
        }
        offset += batch.Indices().size_bytes();
    }
    glEnable(GL_BLEND);
}

void GlDevice::Upload(const Batcher& batcher) {
    _uploaded = &batcher;
    glBufferData(GL_ARRAY_BUFFER, batcher.Vertices().size_bytes(), batcher.Vertices().data(), GL_STREAM_DRAW);

    std::size_t indexBytes = 0;
    for (const Batcher::Batch& batch : batcher.All())
        indexBytes += batch.Indices().size_bytes();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, nullptr, GL_STREAM_DRAW);
    std::size_t offset = 0;
    for (const Batcher::Batch& batch : batcher.All()) {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, offset, batch.Indices().size_bytes(), batch.Indices().data());
        offset += batch.Indices().size_bytes();
    }
}

void GlDevice::DrawBatch(const RenderPass& pass, const Batcher::Batch& batch, const Placement& place,
                         std::size_t offset, bool& blends, std::size_t count) {
    const Batcher& batcher = pass.List.Batches();
    const DrawState& state = batch.State;
    // A texture cannot be read while it is drawn into.
    const bool readsTarget = pass.Target && state.Image == pass.Target;
    const bool picture = state.Image && state.Image->_kind == Texture::Kind::Picture;
    const int top = picture ? StorageTop(*state.Image) : 0;
    const bool shrunk = picture && ShrinkOf(batch).NeedsMipLevels(LevelSize(state.Image->Size(), top));
    GpuTexture& image = Bind(GlProgram::ImageUnit, state.Image, shrunk, top);
    std::uint32_t features = state.Features;
    const bool mipmapped = picture && shrunk && image.Levels > 1;
    features |= mipmapped ? ShaderFeature::MipLevels : 0;
    // A quarter of the texel reads for the same picture. Effects that read the image elsewhere, or read another
    // texture that may be this one, keep filtering.
    constexpr std::uint32_t ReadsElsewhere = ShaderFeature::DistanceField | ShaderFeature::Outline |
                                             ShaderFeature::Scroll | ShaderFeature::AdditiveTexture |
                                             ShaderFeature::MaskTexture | ShaderFeature::WorldMask;
    const bool nearest = state.Image && !mipmapped && (features & ReadsElsewhere) == 0 &&
                         IsTexelForPixel(batcher, batch, place, TexelsOf(state.Image->Size(), image, top));
    if (state.Image && !readsTarget) {
        const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
        SetFilters(image, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter, filter);
    }
    if (const bool opaque = !readsTarget && IsOpaque(batcher, batch, image); opaque == blends) {
        blends = !opaque;
        blends ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    }
    GlProgram& program = _programs.try_emplace(features, features).first->second;
    program.Use(place.View);
    if (state.Effects >= 0) {
        const Effects& effects = batcher.EffectsAt(state.Effects);
        program.Apply(effects);
        // A page that another batch read unfiltered is filtered again where it is laid over.
        for (const auto& [unit, texture] : {std::pair(GlProgram::GlowUnit, effects.GlowTexture.Image),
                                            std::pair(GlProgram::MaskUnit, effects.MaskTexture.Image),
                                            std::pair(GlProgram::WorldMaskUnit, effects.Mask.Image)}) {
            GpuTexture& bound = Bind(unit, texture);
            SetFilters(bound, bound.MinFilter == GL_NEAREST ? GL_LINEAR : bound.MinFilter, GL_LINEAR);
        }
    }
    if (features & ShaderFeature::Mixed) {
        GpuTexture& field = Bind(GlProgram::FieldUnit, state.Field);
        SetFilters(field, GL_LINEAR, GL_LINEAR);
    }
    if (!readsTarget)
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr): buffer offset
}

void GlDevice::MeasureDetail(std::span<const RenderPass> passes) {
    _leastShrink.clear();
    _shrinks.clear();
    for (const RenderPass& pass : passes) {
        const Batcher& batcher = pass.List.Batches();
        const InlinedPass* inlined = InlinedAs(pass);
        const glm::vec2 pixelsPerUnit = inlined ? glm::abs(inlined->Place.PixelsPerUnit) : PassPixelsPerUnit(pass);
        for (const Batcher::Batch& batch : batcher.All()) {
            const Texture* image = batch.State.Image;
            if (!image || image->_kind != Texture::Kind::Picture)
                continue;
            const bool detailed = image->_open && image->_opensAgain && !(image->_gpu && image->_gpu->Top == 0);
            Shrink shrink = MeasureShrink(batcher, batch, pixelsPerUnit, image->Size(), detailed);
            _shrinks.emplace_back(&batch, shrink);
            if (!detailed)
                continue;
            // A scrolled picture is read at its tiling, which may spread it wider still.
            if (batch.State.Features & ShaderFeature::Scroll) {
                const glm::vec4 tiling =
                    batch.State.Effects >= 0 ? batcher.EffectsAt(batch.State.Effects).Tiling : glm::vec4(0);
                shrink.Least *= std::min(std::abs(tiling.x), std::abs(tiling.y));
            }
            const auto found = std::ranges::find(_leastShrink, image, &std::pair<const Texture*, float>::first);
            if (found == _leastShrink.end())
                _leastShrink.emplace_back(image, shrink.Least);
            else
                found->second = std::min(found->second, shrink.Least);
        }
    }
}

Shrink GlDevice::ShrinkOf(const Batcher::Batch& batch) const {
    const auto found = std::ranges::find(_shrinks, &batch, &std::pair<const Batcher::Batch*, Shrink>::first);
    return found == _shrinks.end() ? Shrink{} : found->second;
}

int GlDevice::StorageTop(const Texture& texture) const {
    if (!texture._opensAgain || (texture._gpu && !texture._open))
        return texture._gpu ? texture._gpu->Top : 0;
    const auto found = std::ranges::find(_leastShrink, &texture, &std::pair<const Texture*, float>::first);
    return StorageTopFor(found == _leastShrink.end() ? 0 : found->second, texture._soft, texture.Size(),
                         texture._gpu ? std::optional(texture._gpu->Top) : std::nullopt);
}

GpuTexture& GlDevice::Bind(GlProgram::TextureUnit unit, const Texture* texture, bool shrunk, int top) {
    if (!texture)
        texture = &_white;
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!texture->_gpu)
        Create(*texture, shrunk, top);
    else if (const GpuTexture& gpu = *texture->_gpu; RereadsPicture(*texture, shrunk, top))
        UploadPicture(*texture, *texture->_gpu, texture->_open, texture->_opensAgain, std::min(top, gpu.Top),
                      shrunk || gpu.Levels > 1);
    else
        glBindTexture(GL_TEXTURE_2D, texture->_gpu->Name);

    if (texture->_kind != Texture::Kind::DistanceField)
        return *texture->_gpu;
    auto& pending = static_cast<const DistanceField*>(texture)->_pending;
    if (!pending.empty())
        Renew(*texture->_gpu);
    for (const DistanceField::Patch& patch : pending)
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.Origin.x, patch.Origin.y, patch.Size.x, patch.Size.y, GL_RED,
                        GL_UNSIGNED_BYTE, patch.Values.data());
    pending.clear();
    return *texture->_gpu;
}

bool GlDevice::RereadsPicture(const Texture& texture, bool shrunk, int top) {
    const GpuTexture& gpu = *texture._gpu;
    return texture._open && (top < gpu.Top || (shrunk && gpu.Levels == 1 && gpu.Top < DeepestLevel(texture.Size())));
}

void GlDevice::Create(const Texture& texture, bool shrunk, int top) {
    GpuTexture& gpu = *(texture._gpu = _textures.emplace_back(std::make_shared<GpuTexture>()));
    MakeName(gpu, texture.Repeats());
    Renew(gpu);

    const glm::ivec2 size = texture.Size();
    switch (texture._kind) {
    case Texture::Kind::Picture:
        UploadPicture(texture, gpu, texture._open, texture._opensAgain, top, shrunk);
        break;
    case Texture::Kind::DistanceField:
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE,
                     std::vector<std::uint8_t>(std::size_t(size.x) * size.y).data());
        break;
    case Texture::Kind::RenderTarget:
        // Clear until a camera draws into it.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, "\0\0\0");
        break;
    }
}

void GlDevice::FreeUnusedTextures() {
    const auto unused = [](const std::shared_ptr<GpuTexture>& texture) { return texture.use_count() == 1; };
    std::erase_if(_textures, [&](const std::shared_ptr<GpuTexture>& texture) {
        if (!unused(texture))
            return false;
        glDeleteFramebuffers(1, &texture->Framebuffer);
        glDeleteTextures(1, &texture->Name);
        return true;
    });
}

} // namespace Engine
