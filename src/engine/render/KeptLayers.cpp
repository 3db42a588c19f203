#include "engine/render/KeptLayers.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine {

void KeptLayers::Layers::Clear() {
    Passes.clear();
    Batches.clear();
    Corners.clear();
    FirstCorners.clear();
    Contents.clear();
    Steady = 0;
    Empty = false;
}

std::size_t KeptLayers::Take(std::span<const RenderPass> passes, const StillPart& still, Color border,
                             ContentOf content) {
    _now.Clear();
    _now.Border = border;
    _now.Named = still;
    for (std::size_t i = 0; i <= still.Pass && i < passes.size(); ++i) {
        if (!passes[i].Target)
            TakePass(passes[i], i == still.Pass ? still.Batches : SIZE_MAX, content);
    }
    if (_now.Passes.empty() || still.Pass >= passes.size() || passes[still.Pass].Target)
        return still.Batches;
    PassPart& last = _now.Passes.back();
    const std::size_t first = _now.Batches.size() - passes[still.Pass].List.Batches().All().size();
    // Only where the frame before began its live part in the same place can its batches there be the same.
    const bool comparable = !_before.Empty && _before.Border == border && _before.Named.Pass == still.Pass &&
                            _before.Named.Batches == still.Batches && _before.Passes.size() == _now.Passes.size() &&
                            std::equal(_now.Passes.begin(), _now.Passes.end() - 1, _before.Passes.begin()) && [&] {
                                PassPart before = _before.Passes.back();
                                before.Batches = last.Batches;
                                return before == last;
                            }();
    if (!comparable)
        return last.Batches;
    std::size_t steady = last.Batches;
    while (first + steady < std::min(_now.Batches.size(), _before.Batches.size()) && Unchanged(first + steady))
        ++steady;
    _now.Steady = steady;
    // A batch taken in stays, and a change in it is drawn again where it lies, as beneath. One is taken in once it has
    // stayed the same for two frames, so that one that only paused is not.
    const std::size_t batches = passes[still.Pass].List.Batches().All().size();
    last.Batches = std::min(std::max(_before.Passes.back().Batches, std::min(steady, _before.Steady)), batches);
    return last.Batches;
}

bool KeptLayers::Stays(std::size_t batch) const {
    if (_before.Empty || _now.Passes.size() != _before.Passes.size() || batch >= _now.Batches.size() ||
        batch >= _before.Batches.size())
        return false;
    // Each pass but the last holds all of its batches, and the last the rest. The batch's pass, and those before it,
    // must lay their batches where they did.
    std::size_t first = 0;
    for (std::size_t pass = 0; pass < _now.Passes.size(); ++pass) {
        const bool last = pass + 1 == _now.Passes.size();
        const PassPart& now = _now.Passes[pass];
        const PassPart& before = _before.Passes[pass];
        if (now.TargetSize != before.TargetSize || now.Viewport != before.Viewport || now.View != before.View ||
            (!last && now.Batches != before.Batches))
            return false;
        if (last || batch < first + now.Batches)
            return Unchanged(batch);
        first += now.Batches;
    }
    return false;
}

bool KeptLayers::SameLook(std::size_t batch) const {
    const auto reads = [&](const Layers& layers) { return std::span(layers.Contents).subspan(batch * Reads, Reads); };
    return _now.Batches[batch] == _before.Batches[batch] && std::ranges::equal(reads(_now), reads(_before)) &&
           std::ranges::count(reads(_now), 0) == 0;
}

bool KeptLayers::Unchanged(std::size_t batch) const {
    const auto corners = [&](const Layers& layers) {
        return std::span(layers.Corners).subspan(layers.FirstCorners[batch], layers.Batches[batch].Corners);
    };
    return SameLook(batch) && std::ranges::equal(corners(_now), corners(_before));
}

// Takes all of the pass's batches, of which the first `batches` lie beneath.
void KeptLayers::TakePass(const RenderPass& pass, std::size_t batches, ContentOf content) {
    const Batcher& batcher = pass.List.Batches();
    const std::span all = batcher.All();
    _now.Passes.push_back(
        {pass.TargetSize, pass.Viewport, pass.List.View(), pass.Background, std::min(batches, all.size())});
    const auto read = [&](const Texture* texture) { _now.Contents.push_back(content(texture)); };
    for (const Batcher::Batch& batch : all) {
        const DrawState& state = batch.State;
        const Effects look = state.Effects >= 0 ? batcher.EffectsAt(state.Effects) : Effects{};
        _now.Batches.push_back({state, look, batch.Indices().size()});
        _now.FirstCorners.push_back(_now.Corners.size());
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
KeptLayers::Change KeptLayers::Compare(std::span<const Cover> covers) {
    _parts.clear();
    const Change change = CompareTaken(covers);
    std::swap(_now, _before);
    return change;
}

KeptLayers::Change KeptLayers::CompareTaken(std::span<const Cover> covers) {
    if (_before.Empty || _now.Border != _before.Border || _now.Passes != _before.Passes)
        return {};
    std::size_t batch = 0;
    std::size_t passEnd = 0;
    for (const PassPart& pass : _now.Passes) {
        passEnd += pass.Batches;
        const auto passCovers = [&] {
            const auto from = std::ranges::find_if(covers, [&](const Cover& cover) { return cover.Batch >= batch; });
            const auto to =
                std::find_if(from, covers.end(), [&](const Cover& cover) { return cover.Batch >= passEnd; });
            return std::span(from, to);
        }();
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
                AddUncovered({first, last - first}, batch, passCovers);
        };
        for (std::size_t end = batch + pass.Batches; batch < end; ++batch) {
            const BatchPart& now = _now.Batches[batch];
            const BatchPart& before = _before.Batches[batch];
            const std::span nowCorners = std::span(_now.Corners).subspan(_now.FirstCorners[batch], now.Corners);
            const std::span beforeCorners =
                std::span(_before.Corners).subspan(_before.FirstCorners[batch], before.Corners);
            const bool same = SameLook(batch);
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

bool CutAround(const PixelBounds& part, const PixelBounds& hole, std::vector<PixelBounds>& pieces) {
    const glm::ivec2 min = part.Min;
    const glm::ivec2 max = part.Min + part.Size;
    const glm::ivec2 holeMin = hole.Min;
    const glm::ivec2 holeMax = hole.Min + hole.Size;
    if (!glm::all(glm::lessThan(glm::max(min, holeMin), glm::min(max, holeMax))))
        return false;
    // Below, above, to the left and to the right.
    const int low = std::max(min.y, holeMin.y);
    const int high = std::min(max.y, holeMax.y);
    if (min.y < holeMin.y)
        pieces.push_back({min, {part.Size.x, holeMin.y - min.y}});
    if (holeMax.y < max.y)
        pieces.push_back({{min.x, holeMax.y}, {part.Size.x, max.y - holeMax.y}});
    if (min.x < holeMin.x)
        pieces.push_back({{min.x, low}, {holeMin.x - min.x, high - low}});
    if (holeMax.x < max.x)
        pieces.push_back({{holeMax.x, low}, {max.x - holeMax.x, high - low}});
    return true;
}

void KeptLayers::AddUncovered(PixelBounds part, std::size_t batch, std::span<const Cover> covers) {
    _pieces.assign(1, part);
    for (const Cover& cover : covers) {
        if (cover.Batch <= batch)
            continue;
        for (std::size_t i = _pieces.size(); i-- > 0;) {
            const PixelBounds piece = _pieces[i];
            if (CutAround(piece, cover.Pixels, _pieces))
                _pieces.erase(_pieces.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (const PixelBounds& piece : _pieces)
        AddPart(piece);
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
    // Too many: the two whose union wastes the least become one.
    MergeParts(_parts, INT64_MIN, MostParts);
}

void MergeParts(std::vector<PixelBounds>& parts, std::int64_t smallWaste, std::size_t most) {
    while (parts.size() > 1) {
        std::size_t best = 0;
        std::size_t other = 1;
        std::int64_t least = INT64_MAX;
        for (std::size_t a = 0; a < parts.size(); ++a) {
            for (std::size_t b = a + 1; b < parts.size(); ++b) {
                if (const std::int64_t waste = Waste(parts[a], parts[b]); waste < least) {
                    least = waste;
                    best = a;
                    other = b;
                }
            }
        }
        if (least > smallWaste && parts.size() <= most)
            return;
        parts[best] = Union(parts[best], parts[other]);
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(other));
    }
}

void KeptLayers::Forget() {
    _now = {};
    _before = {};
}

} // namespace Engine
