#include "engine/render/DetailLevels.h"
#include "engine/render/GlDevice.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <limits>

// What the device does with the picture of what lies beneath the screen's live part.
namespace Engine {

using Device::FirstBatchOf;
using Device::PlacementOf;
using Device::UprightRectangle;

namespace {

bool Holds(const PixelBounds& outer, const PixelBounds& inner) {
    return glm::all(glm::lessThanEqual(outer.Min, inner.Min)) &&
           glm::all(glm::lessThanEqual(inner.Min + inner.Size, outer.Min + outer.Size));
}

} // namespace

void GlDevice::DrawLive(std::span<const RenderPass> passes, const RenderPass& pass, const StillPart& still) {
    const Placement place = PlacementOf(pass);
    const auto [min, size] = ViewportOf(pass);
    const PixelBounds viewport{min, size};
    const auto area = [](const PixelBounds& bounds) { return std::int64_t{bounds.Size.x} * bounds.Size.y; };
    const auto largest = std::ranges::max_element(
        _liveCovers, {}, [&](const KeptLayers::Cover& cover) { return area(Overlap(cover.Pixels, viewport)); });
    // Smaller ones would spare less than the draws they cost.
    if (largest == _liveCovers.end() || 8 * area(Overlap(largest->Pixels, viewport)) < area(viewport)) {
        DrawBatches(pass, place, still.Batches);
        return;
    }
    const std::size_t coverBatch = largest->Batch - FirstBatchOf(passes, still.Pass);
    const KeptLayers::Cover cover = *largest;
    _around.clear();
    CutAround(viewport, cover.Pixels, _around);
    const std::size_t around = _around.size();
    _around.push_back(Overlap(cover.Pixels, viewport));
    for (std::size_t i = 0; i < _around.size(); ++i) {
        _refill = _around[i];
        Scissor({});
        TakeLiveTriangles(pass, still.Batches, coverBatch, _around[i], i < around ? nullptr : &cover);
        DrawBatches(pass, place, still.Batches, coverBatch + 1);
    }
    _refill.reset();
    _partRuns.clear();
    Scissor({});
    DrawBatches(pass, place, coverBatch + 1);
}

void GlDevice::TakeLiveTriangles(const RenderPass& pass, std::size_t first, std::size_t coverBatch,
                                 const PixelBounds& part, const KeptLayers::Cover* cover) {
    _partRuns.clear();
    _partIndices.clear();
    const std::span all = pass.List.Batches().All();
    for (std::size_t b = first; b <= coverBatch && b < all.size(); ++b) {
        TakeTriangles(pass, all[b], part, [&](std::size_t triangle, const PixelBounds& reach) {
            return cover && (b < coverBatch || triangle < cover->First) && Holds(cover->Pixels, reach);
        });
    }
    SendPartIndices();
}

void GlDevice::TakeTriangles(const RenderPass& pass, const Batcher::Batch& batch, const PixelBounds& part,
                             FunctionRef<bool(std::size_t, const PixelBounds&)> hidden) {
    const Batcher& batcher = pass.List.Batches();
    const Placement place = PlacementOf(pass);
    const glm::vec2 viewportMin(ViewportOf(pass).Min);
    const glm::vec2 partMin(part.Min);
    const glm::vec2 partMax(part.Min + part.Size);
    const std::size_t begin = _partIndices.size();
    const std::span indices = batch.Indices();
    for (std::size_t t = 0; t + 3 <= indices.size(); t += 3) {
        glm::vec2 min(std::numeric_limits<float>::infinity());
        glm::vec2 max(-std::numeric_limits<float>::infinity());
        bool finite = true;
        for (std::size_t c = t; c < t + 3; ++c) {
            const glm::vec2 pixel = viewportMin + place.PixelOf(batcher.Vertices()[indices[c]].Position);
            finite = finite && std::isfinite(pixel.x) && std::isfinite(pixel.y);
            min = glm::min(min, pixel);
            max = glm::max(max, pixel);
        }
        // A pixel is drawn where its centre lies inside; one more on each side spares the rounding. A triangle with a
        // corner that is not a finite number is kept.
        if (finite) {
            if (max.x + 1 < partMin.x || max.y + 1 < partMin.y || min.x - 1 > partMax.x || min.y - 1 > partMax.y)
                continue;
            // What of the part it may reach.
            const glm::ivec2 reachMin = glm::max(glm::ivec2(glm::floor(min)) - 1, part.Min);
            const glm::ivec2 reachMax = glm::min(glm::ivec2(glm::ceil(max)) + 1, part.Min + part.Size);
            if (hidden(t, {reachMin, reachMax - reachMin}))
                continue;
        }
        _partIndices.insert(_partIndices.end(), indices.begin() + t, indices.begin() + t + 3);
    }
    _partRuns.push_back({&batch, begin * sizeof(std::uint32_t), _partIndices.size() - begin});
}

void GlDevice::SendPartIndices() {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _partIndexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, _partIndices.size() * sizeof(std::uint32_t), _partIndices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
}

// With no regard for what the live part covers at the moment, since the kept picture outlasts it.
void GlDevice::DrawBeneath(std::span<const RenderPass> passes, Color border, const StillPart& still) {
    Scissor({});
    ClearBorder(passes, border);
    for (std::size_t i = 0; i <= still.Pass; ++i) {
        const RenderPass& pass = passes[i];
        if (pass.Target)
            continue;
        const std::size_t beneath = i == still.Pass ? still.Batches : SIZE_MAX;
        Begin(pass, beneath);
        DrawBatches(pass, PlacementOf(pass), 0, beneath);
    }
}

// Drawing a part again, a software renderer would still take every triangle beneath through its stages. Those that
// reach no pixel of the part, or only pixels that a later batch covers, are left out; each batch keeps its own state,
// judged on all of its triangles, so the part's pixels are the same.
void GlDevice::TakePartsTriangles(std::span<const RenderPass> passes, const StillPart& still, const PixelBounds& part) {
    _partRuns.clear();
    _partIndices.clear();
    std::size_t index = 0;
    for (std::size_t i = 0; i <= still.Pass; ++i) {
        const RenderPass& pass = passes[i];
        if (pass.Target)
            continue;
        const std::span all = pass.List.Batches().All();
        const std::size_t passEnd = index + (i == still.Pass ? std::min(still.Batches, all.size()) : all.size());
        for (const Batcher::Batch& batch : all.first(passEnd - index)) {
            const std::size_t batchIndex = index++;
            const auto later =
                std::ranges::find_if(_covers, [&](const KeptLayers::Cover& cover) { return cover.Batch > batchIndex; });
            const auto passCovers = std::span(
                later, std::find_if(later, _covers.end(), [&](const auto& cover) { return cover.Batch >= passEnd; }));
            TakeTriangles(pass, batch, part, [&](std::size_t, const PixelBounds& reach) {
                return std::ranges::any_of(passCovers,
                                           [&](const KeptLayers::Cover& cover) { return Holds(cover.Pixels, reach); });
            });
        }
    }
    SendPartIndices();
}

GlDevice::Keeping GlDevice::Judge(std::span<const RenderPass> passes, StillPart& still, Color border) {
    _renewing.clear();
    // The live part's too, since the picture may take in the batches that it begins with.
    for (std::size_t i = 0; i <= still.Pass; ++i) {
        if (passes[i].Target)
            continue;
        const Batcher& batcher = passes[i].List.Batches();
        for (const Batcher::Batch& batch : batcher.All())
            NoteRenewals(batcher, batch);
    }
    const auto content = [&](const Texture* texture) { return ContentOf(texture, passes); };
    still.Batches = _keptLayers.Take(passes, still, border, content);
    FindCovers(passes, still);
    const KeptLayers::Change change = _keptLayers.Compare(_covers);
    _refills.clear();
    if (change.Everywhere || !_keptFilled || _keptSize != passes[still.Pass].TargetSize) {
        _stale.clear();
        if (!change.Everywhere)
            return Keeping::Fill;
        _keptFilled = false;
        return Keeping::DrawAnew;
    }
    // What the live part hides need not be drawn again while it does: the picture is left stale there until then.
    _hidden.clear();
    for (const PixelBounds& part : change.Parts)
        Uncover(part);
    for (const PixelBounds& stale : _stale)
        Uncover(stale);
    std::swap(_stale, _hidden);
    if (_refills.empty())
        return Keeping::Show;
    // Each part drawn again costs about as much as this many more pixels, and a copy.
    constexpr std::int64_t PartInPixels = 2048;
    constexpr std::size_t MostParts = 8;
    MergeParts(_refills, PartInPixels, MostParts);
    // Where most of it changed, drawing it straight onto the screen costs less than drawing it again and copying it.
    const glm::ivec2 screen = passes[still.Pass].TargetSize;
    std::int64_t changed = 0;
    for (const PixelBounds& part : _refills)
        changed += std::int64_t{part.Size.x} * part.Size.y;
    if (2 * changed > std::int64_t{screen.x} * screen.y) {
        _refills.clear();
        _stale.clear();
        _keptFilled = false;
        return Keeping::DrawAnew;
    }
    return Keeping::Fill;
}

namespace {

// Of an upright quad whose pixels span `pixels`, those whose every read has full alpha, for a sampler that reads level
// `level` of the full size at the deepest. Where u runs across and v up, either way round, that may be part of the
// quad; otherwise all of it or none.
std::optional<Rect> OpaquePixels(const Texture& texture, const GpuTexture& gpu, const Batcher& batcher,
                                 std::span<const std::uint32_t> quad, const Placement& place, const Rect& pixels,
                                 int level) {
    if (gpu.Opaque)
        return pixels;
    const glm::vec2 size(texture.Size());
    // A texel of that level is the mean of a square of the full size's; filtering reaches one texel beyond, and a
    // level of an odd size stretches across one more.
    const float reach = 3.f * float(1 << level);
    // The texels, of the full size from its top left, at the quad's corners nearest and farthest from the origin.
    glm::vec2 near(std::numeric_limits<float>::quiet_NaN());
    glm::vec2 far(near);
    Rect all{glm::vec2(std::numeric_limits<float>::infinity()), glm::vec2(-std::numeric_limits<float>::infinity())};
    constexpr float Slack = 1e-3f;
    for (const std::uint32_t index : quad) {
        const Vertex& vertex = batcher.Vertices()[index];
        if (!std::isfinite(vertex.Uv.x + vertex.Uv.y))
            return std::nullopt;
        const glm::vec2 texel = glm::vec2(vertex.Uv.x, 1 - vertex.Uv.y) * size;
        all = {glm::min(all.Min, texel), glm::max(all.Max, texel)};
        const glm::vec2 pixel = place.PixelOf(vertex.Position);
        for (int axis = 0; axis < 2; ++axis) {
            float& end = std::abs(pixel[axis] - pixels.Min[axis]) < Slack ? near[axis] : far[axis];
            if (std::isnan(end))
                end = texel[axis];
            // Only where each axis of the picture follows one of the screen.
            else if (std::abs(end - texel[axis]) > Slack)
                end = std::numeric_limits<float>::infinity();
        }
    }
    const bool follows = std::isfinite(near.x + near.y + far.x + far.y);
    const glm::vec2 min = all.Min - reach;
    const glm::vec2 max = all.Max + reach;
    if (!std::isfinite(min.x + min.y + max.x + max.y))
        return std::nullopt;
    // Beyond its edge a picture that does not repeat reads the edge.
    if (texture.Repeats() && (glm::any(glm::lessThan(min, glm::vec2(0))) || glm::any(glm::greaterThan(max, size))))
        return std::nullopt;
    const Rect read{glm::clamp(min, glm::vec2(0), size), glm::clamp(max, glm::vec2(0), size)};
    const std::optional<Rect> opaque = gpu.Blocks.OpaqueWithin(read.Min, read.Max);
    if (!opaque)
        return std::nullopt;
    if (glm::all(glm::lessThanEqual(opaque->Min, read.Min)) && glm::all(glm::lessThanEqual(read.Max, opaque->Max)))
        return pixels;
    // Where every read of a pixel lies inside.
    const Rect reads{glm::max(opaque->Min + reach, all.Min), glm::min(opaque->Max - reach, all.Max)};
    if (!follows || reads.IsEmpty())
        return std::nullopt;
    Rect shown = pixels;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(std::abs(far[axis] - near[axis]) > Slack))
            return std::nullopt;
        const auto pixelOf = [&](float texel) {
            return pixels.Min[axis] + (texel - near[axis]) / (far[axis] - near[axis]) * pixels.Size()[axis];
        };
        const float a = pixelOf(reads.Min[axis]);
        const float b = pixelOf(reads.Max[axis]);
        shown.Min[axis] = std::max(pixels.Min[axis], std::min(a, b));
        shown.Max[axis] = std::min(pixels.Max[axis], std::max(a, b));
    }
    return shown.IsEmpty() ? std::nullopt : std::optional(shown);
}

} // namespace

// The upright opaque quads whose pictures are known and stay as they are in this frame, where they are large enough to
// hide a change: what lies beneath one of them cannot show. Those of the live part hide all that lies beneath.
void GlDevice::FindCovers(std::span<const RenderPass> passes, const StillPart& still) {
    // Smaller ones would cost more to cut around than they spare.
    constexpr int LeastSide = 24;
    _covers.clear();
    _liveCovers.clear();
    // A batch that stays as the frame before drew it has the covers it had.
    std::swap(_found, _foundBefore);
    _found.clear();
    auto cached = _foundBefore.begin();
    std::size_t index = 0;
    const std::size_t liveFrom = FirstBatchOf(passes, still.Pass) + still.Batches;
    for (std::size_t i = 0; i <= still.Pass; ++i) {
        const RenderPass& pass = passes[i];
        if (pass.Target)
            continue;
        const Batcher& batcher = pass.List.Batches();
        const std::span all = batcher.All();
        const Placement place = PlacementOf(pass);
        const auto [viewportMin, viewportSize] = ViewportOf(pass);
        const PixelBounds viewport{viewportMin, viewportSize};
        for (const Batcher::Batch& batch : all) {
            const std::size_t batchIndex = index++;
            if (_keptLayers.Stays(batchIndex)) {
                cached = std::find_if(cached, _foundBefore.end(),
                                      [&](const auto& cover) { return cover.Batch >= batchIndex; });
                for (; cached != _foundBefore.end() && cached->Batch == batchIndex; ++cached)
                    _found.push_back(*cached);
                continue;
            }
            const DrawState& state = batch.State;
            const Texture* image = state.Image;
            if (!image || image->_kind != Texture::Kind::Picture || !image->_gpu ||
                (state.Features != 0 && state.Features != ShaderFeature::Mixed) ||
                std::ranges::find(_renewing, image) != _renewing.end())
                continue;
            const GpuTexture& gpu = *image->_gpu;
            const int top = StorageTop(*image);
            const bool mipmapped = ShrinkOf(batch).NeedsMipLevels(LevelSize(image->Size(), top)) && gpu.Levels > 1;
            const glm::vec2 storage(LevelSize(image->Size(), gpu.Top));
            const std::span indices = batch.Indices();
            for (std::size_t q = 0; q + 6 <= indices.size(); q += 6) {
                const std::span quad = indices.subspan(q, 6);
                Rect uv{glm::vec2(std::numeric_limits<float>::infinity()),
                        glm::vec2(-std::numeric_limits<float>::infinity())};
                bool plain = true;
                for (const std::uint32_t corner : quad) {
                    const Vertex& vertex = batcher.Vertices()[corner];
                    plain = plain && vertex.Color.Channels.a == 255 && !(vertex.Edge > 0);
                    uv = {glm::min(uv.Min, vertex.Uv), glm::max(uv.Max, vertex.Uv)};
                }
                if (!plain)
                    continue;
                const std::optional<Rect> pixels = UprightRectangle(batcher, quad, place);
                if (!pixels || pixels->Width() < LeastSide || pixels->Height() < LeastSide)
                    continue;
                int level = gpu.Top;
                if (mipmapped) {
                    // Texels of the storage's first level to a pixel, at the most, and the level that a sampler may
                    // choose for it, with one to spare.
                    const glm::vec2 texels = uv.Size() * storage;
                    const float shrink = std::max(texels.x, texels.y) / std::min(pixels->Width(), pixels->Height());
                    const int levels = shrink > 1 ? int(std::ceil(std::log2(shrink))) + 1 : 1;
                    level += std::min(levels, gpu.Levels - 1);
                }
                const std::optional<Rect> opaque = OpaquePixels(*image, gpu, batcher, quad, place, *pixels, level);
                if (!opaque)
                    continue;
                // The pixels whose centres lie inside, with one to spare on each side, and within the viewport, where
                // the quad is cut off.
                const glm::ivec2 first = glm::ivec2(glm::floor(opaque->Min - 0.5f)) + 2 + viewportMin;
                const glm::ivec2 end = glm::ivec2(glm::ceil(opaque->Max - 0.5f)) - 1 + viewportMin;
                const PixelBounds cover = Overlap({first, end - first}, viewport);
                if (glm::all(glm::lessThan(glm::ivec2(LeastSide), cover.Size)))
                    _found.push_back({batchIndex, cover, q});
            }
        }
    }
    for (const KeptLayers::Cover& cover : _found) {
        if (cover.Batch < liveFrom)
            _covers.push_back(cover);
        else
            _liveCovers.push_back(cover);
    }
}

// Notes what of a changed part the live part hides as stale, and splits the rest to be drawn again.
void GlDevice::Uncover(const PixelBounds& part) {
    constexpr std::size_t MostStale = 16;
    _pieces.assign(1, part);
    for (const KeptLayers::Cover& live : _liveCovers) {
        const PixelBounds& cover = live.Pixels;
        for (std::size_t i = _pieces.size(); i-- > 0;) {
            const PixelBounds piece = _pieces[i];
            if (!CutAround(piece, cover, _pieces))
                continue;
            _pieces.erase(_pieces.begin() + static_cast<std::ptrdiff_t>(i));
            const PixelBounds hidden = Overlap(piece, cover);
            if (std::ranges::any_of(_hidden, [&](const PixelBounds& other) { return Holds(other, hidden); }))
                continue;
            std::erase_if(_hidden, [&](const PixelBounds& other) { return Holds(hidden, other); });
            _hidden.push_back(hidden);
        }
    }
    // Too many to follow: the stale parts become one around them all.
    if (_hidden.size() > MostStale) {
        PixelBounds all = _hidden.front();
        for (const PixelBounds& hidden : _hidden) {
            const glm::ivec2 min = glm::min(all.Min, hidden.Min);
            all = {min, glm::max(all.Min + all.Size, hidden.Min + hidden.Size) - min};
        }
        _hidden.assign(1, all);
    }
    for (const PixelBounds& piece : _pieces)
        SplitAtCovers(piece);
}

// Where most of a part lies within a cover, that piece is drawn apart from what lies outside it, from the cover up.
void GlDevice::SplitAtCovers(const PixelBounds& part) {
    const auto area = [](const PixelBounds& bounds) { return std::int64_t{bounds.Size.x} * bounds.Size.y; };
    for (auto cover = _covers.rbegin(); cover != _covers.rend(); ++cover) {
        const PixelBounds inside = Overlap(part, cover->Pixels);
        if (2 * area(inside) < area(part))
            continue;
        _refills.push_back(inside);
        CutAround(part, cover->Pixels, _refills);
        return;
    }
    _refills.push_back(part);
}

// What a batch reads is changed by the first bind of the frame: a texture made, a picture read again, glyphs added.
void GlDevice::NoteRenewals(const Batcher& batcher, const Batcher::Batch& batch) {
    const auto note = [&](const Texture* texture, bool shrunk, int top) {
        if (!texture)
            return;
        const bool renews = !texture->_gpu || (texture->_kind == Texture::Kind::DistanceField
                                                   ? !static_cast<const DistanceField*>(texture)->_pending.empty()
                                                   : RereadsPicture(*texture, shrunk, top));
        if (renews)
            _renewing.push_back(texture);
    };
    const DrawState& state = batch.State;
    const bool picture = state.Image && state.Image->_kind == Texture::Kind::Picture;
    const int top = picture ? StorageTop(*state.Image) : 0;
    note(state.Image, picture && ShrinkOf(batch).NeedsMipLevels(LevelSize(state.Image->Size(), top)), top);
    if (state.Features & ShaderFeature::Mixed)
        note(state.Field, false, 0);
    if (state.Effects >= 0) {
        const Effects& effects = batcher.EffectsAt(state.Effects);
        for (const Texture* texture : {effects.GlowTexture.Image, effects.MaskTexture.Image, effects.Mask.Image})
            note(texture, false, 0);
    }
}

std::uint64_t GlDevice::ContentOf(const Texture* texture, std::span<const RenderPass> passes) const {
    if (!texture)
        return 1;
    if (!texture->_gpu || std::ranges::find(_renewing, texture) != _renewing.end() ||
        std::ranges::find(passes, texture, &RenderPass::Target) != passes.end())
        return 0;
    return texture->_gpu->Content;
}

// Takes the parts drawn again from the screen, or all of it.
void GlDevice::KeepScreen(glm::ivec2 size) {
    if (_keptSize != size)
        FreeKept();
    if (!_keptTexture) {
        glGenTextures(1, &_keptTexture);
        glBindTexture(GL_TEXTURE_2D, _keptTexture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        glGenFramebuffers(1, &_keptFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _keptFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _keptTexture, 0);
        _keptSize = size;
    }
    if (_refills.empty())
        CopyKept(true, {});
    // Elsewhere the screen holds what the picture does, so a copy may take in more than the parts; each copy costs
    // about as much as this many pixels more.
    constexpr std::int64_t CopyInPixels = 49152;
    _copies = _refills;
    MergeParts(_copies, CopyInPixels, _copies.size());
    for (const PixelBounds& part : _copies)
        CopyKept(true, part);
    _keptFilled = true;
}

// Pixel for pixel, with no filtering and no blending. None for all of it.
void GlDevice::CopyKept(bool fromScreen, std::optional<PixelBounds> part) {
    const PixelBounds bounds = part.value_or(PixelBounds{glm::ivec2(0), _keptSize});
    const glm::ivec2 max = bounds.Min + bounds.Size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fromScreen ? 0 : _keptFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fromScreen ? _keptFramebuffer : 0);
    glBlitFramebuffer(bounds.Min.x, bounds.Min.y, max.x, max.y, bounds.Min.x, bounds.Min.y, max.x, max.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlDevice::FreeKept() {
    if (_keptTexture) {
        glDeleteFramebuffers(1, &_keptFramebuffer);
        glDeleteTextures(1, &_keptTexture);
        _keptTexture = 0;
        _keptFramebuffer = 0;
        _keptSize = {};
    }
    _keptFilled = false;
    _stale.clear();
}

} // namespace Engine
