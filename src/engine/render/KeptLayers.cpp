#include "engine/render/KeptLayers.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine {

void KeptLayers::Layers::Clear() {
    Passes.clear();
    Batches.clear();
    Corners.clear();
    Contents.clear();
    Empty = false;
}

KeptLayers::Change KeptLayers::Take(std::span<const RenderPass> passes, const StillPart& still, Color border,
                                    ContentOf content) {
    _now.Clear();
    _now.Border = border;
    for (std::size_t i = 0; i <= still.Pass && i < passes.size(); ++i) {
        if (!passes[i].Target)
            TakePass(passes[i], i == still.Pass ? still.Batches : passes[i].List.Batches().All().size(), content);
    }
    const Change change = Compare();
    std::swap(_now, _before);
    return change;
}

void KeptLayers::TakePass(const RenderPass& pass, std::size_t batches, ContentOf content) {
    const Batcher& batcher = pass.List.Batches();
    const std::span all = batcher.All().first(std::min(batches, batcher.All().size()));
    _now.Passes.push_back({pass.TargetSize, pass.Viewport, pass.List.View(), pass.Background, all.size()});
    const auto read = [&](const Texture* texture) { _now.Contents.push_back(content(texture)); };
    for (const Batcher::Batch& batch : all) {
        const DrawState& state = batch.State;
        const Effects look = state.Effects >= 0 ? batcher.EffectsAt(state.Effects) : Effects{};
        _now.Batches.push_back({state, look, batch.Indices().size()});
        for (const std::uint32_t index : batch.Indices())
            _now.Corners.push_back(batcher.Vertices()[index]);
        read(state.Image);
        read(state.Features & ShaderFeature::Mixed ? state.Field : nullptr);
        for (const Texture* texture : {look.GlowTexture.Image, look.MaskTexture.Image, look.Mask.Image})
            read(texture);
    }
}

namespace {

// Few, so that what lies beneath is drawn again only a few times over, and that large enough to keep a cloud apart from
// a button across the screen.
constexpr std::size_t MostParts = 6;

std::int64_t AreaOf(const PixelBounds& bounds) {
    return std::int64_t{bounds.Size.x} * bounds.Size.y;
}

PixelBounds Union(const PixelBounds& a, const PixelBounds& b) {
    const glm::ivec2 min = glm::min(a.Min, b.Min);
    return {min, glm::max(a.Min + a.Size, b.Min + b.Size) - min};
}

// What merging costs: the pixels that the union covers beyond the two.
std::int64_t Waste(const PixelBounds& a, const PixelBounds& b) {
    return AreaOf(Union(a, b)) - AreaOf(a) - AreaOf(b);
}

} // namespace

// Compares triangle by triangle where a batch keeps its state and its size, and takes in the whole of one that does
// not, as it was and as it is.
KeptLayers::Change KeptLayers::Compare() {
    _parts.clear();
    if (_before.Empty || _now.Border != _before.Border || _now.Passes != _before.Passes)
        return {};
    std::size_t batch = 0;
    std::size_t nowCorner = 0;
    std::size_t beforeCorner = 0;
    for (const PassPart& pass : _now.Passes) {
        const glm::vec2 viewportMin = pass.Viewport.Min * glm::vec2(pass.TargetSize);
        const glm::vec2 pixelsPerUnit = pass.Viewport.Size() * glm::vec2(pass.TargetSize) / pass.View.Size();
        bool finite = true;
        // A pixel is drawn only where its centre lies inside a triangle; one more on each side spares the rounding.
        const auto takeIn = [&](std::span<const Vertex> corners) {
            Rect world{corners[0].Position, corners[0].Position};
            for (const Vertex& corner : corners.subspan(1))
                world = {glm::min(world.Min, corner.Position), glm::max(world.Max, corner.Position)};
            const glm::vec2 min = glm::floor(viewportMin + (world.Min - pass.View.Min) * pixelsPerUnit) - 1.f;
            const glm::vec2 max = glm::ceil(viewportMin + (world.Max - pass.View.Min) * pixelsPerUnit) + 1.f;
            if (!std::isfinite(min.x + min.y + max.x + max.y)) {
                finite = false;
                return;
            }
            const glm::vec2 size(pass.TargetSize);
            const glm::ivec2 first(glm::clamp(min, glm::vec2(0), size));
            const glm::ivec2 last(glm::clamp(max, glm::vec2(0), size));
            if (glm::all(glm::lessThan(first, last)))
                AddPart({first, last - first});
        };
        for (std::size_t end = batch + pass.Batches; batch < end; ++batch) {
            const BatchPart& now = _now.Batches[batch];
            const BatchPart& before = _before.Batches[batch];
            const std::span nowCorners = std::span(_now.Corners).subspan(nowCorner, now.Corners);
            const std::span beforeCorners = std::span(_before.Corners).subspan(beforeCorner, before.Corners);
            nowCorner += now.Corners;
            beforeCorner += before.Corners;
            const auto reads = [&](const Layers& layers) {
                return std::span(layers.Contents).subspan(batch * Reads, Reads);
            };
            const bool same = now == before && std::ranges::equal(reads(_now), reads(_before)) &&
                              std::ranges::count(reads(_now), 0) == 0;
            for (std::size_t i = 0; i + 3 <= std::max(nowCorners.size(), beforeCorners.size()); i += 3) {
                if (same && std::ranges::equal(nowCorners.subspan(i, 3), beforeCorners.subspan(i, 3)))
                    continue;
                if (i < nowCorners.size())
                    takeIn(nowCorners.subspan(i, 3));
                if (i < beforeCorners.size())
                    takeIn(beforeCorners.subspan(i, 3));
            }
        }
        if (!finite)
            return {};
    }
    return {.Everywhere = false, .Parts = _parts};
}

void KeptLayers::AddPart(PixelBounds part) {
    const auto cheapest = [&](const PixelBounds& with) {
        return std::ranges::min_element(_parts, {}, [&](const PixelBounds& other) { return Waste(other, with); });
    };
    if (!_parts.empty()) {
        if (const auto near = cheapest(part); Waste(*near, part) <= 0) {
            *near = Union(*near, part);
            return;
        }
    }
    _parts.push_back(part);
    if (_parts.size() <= MostParts)
        return;
    // Too many: the two whose union wastes the least become one.
    std::size_t best = 0;
    std::size_t other = 1;
    std::int64_t least = INT64_MAX;
    for (std::size_t a = 0; a < _parts.size(); ++a) {
        for (std::size_t b = a + 1; b < _parts.size(); ++b) {
            if (const std::int64_t waste = Waste(_parts[a], _parts[b]); waste < least) {
                least = waste;
                best = a;
                other = b;
            }
        }
    }
    _parts[best] = Union(_parts[best], _parts[other]);
    _parts.erase(_parts.begin() + static_cast<std::ptrdiff_t>(other));
}

void KeptLayers::Forget() {
    _now = {};
    _before = {};
}

} // namespace Engine
