/*
 * Finds the passes into a texture that can be drawn straight onto the screen, and works out where
 * they land. Inline turns a pass down unless it fills its texture, no other pass draws into that
 * texture and a single batch, in a screen pass, reads it. UprightQuad then checks that this batch
 * is one plain quad and returns its map from texture coordinates to positions, from which Inline
 * derives placement and scissor. The results point into the passes and their batches, so they hold
 * only while those stay unchanged.
 */
#include "engine/render/PassInlining.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Engine {

namespace {

// The upright, unturned map from a quad's texture coordinates to its positions: position = Offset + Scale * uv.
struct UprightMap {
    glm::vec2 Offset;
    glm::vec2 Scale;
    UvRect Uv;
};

// The tolerance grows with the values but never falls below 0.0001: around 1000 it is about 0.1.
bool IsNear(float a, float b) {
    return std::abs(a - b) <= 1e-4f * std::max({1.f, std::abs(a), std::abs(b)});
}

// Whether the batch is a single quad of the whole colour, with no effect, laid upright over a part of its texture.
std::optional<UprightMap> UprightQuad(const Batcher& batcher, const Batcher::Batch& batch) {
    const std::span indices = batch.Indices();
    if (indices.size() != 6 || batch.State.Features != 0 || batch.State.Effects >= 0)
        return std::nullopt;
    // Starting from infinity, the first vertex sets both bounds.
    glm::vec2 uvMin(std::numeric_limits<float>::infinity());
    glm::vec2 uvMax(-uvMin);
    for (const std::uint32_t index : indices) {
        const Vertex& vertex = batcher.Vertices()[index];
        // A tint or fade applies to the finished texture as a whole, which drawing the pass's
        // contents directly would not reproduce.
        if (vertex.Color.Channels != glm::u8vec4(255))
            return std::nullopt;
        uvMin = glm::min(uvMin, vertex.Uv);
        uvMax = glm::max(uvMax, vertex.Uv);
    }
    // The extent must be above zero, as it is divided by below. Coordinates outside 0 to 1 would
    // show more than the texture holds once.
    if (!(uvMax.x > uvMin.x && uvMax.y > uvMin.y) || glm::any(glm::lessThan(uvMin, glm::vec2(0))) ||
        glm::any(glm::greaterThan(uvMax, glm::vec2(1))))
        return std::nullopt;

    UprightMap map{.Uv = {uvMin, uvMax}};
    for (int axis = 0; axis < 2; ++axis) {
        // Exact comparison works here, because the bounds are copies of coordinates among these
        // very vertices.
        const auto at = [&](float uv) {
            return std::ranges::find_if(indices,
                                        [&](std::uint32_t index) { return batcher.Vertices()[index].Uv[axis] == uv; });
        };
        const Vertex& low = batcher.Vertices()[*at(uvMin[axis])];
        const Vertex& high = batcher.Vertices()[*at(uvMax[axis])];
        // For u from 0.25 to 0.75 over x from 10 to 20, the scale is 10 / 0.5 = 20 and the offset
        // 10 - 20 * 0.25 = 5. A mirrored quad gets a negative scale.
        map.Scale[axis] = (high.Position[axis] - low.Position[axis]) / (uvMax[axis] - uvMin[axis]);
        map.Offset[axis] = low.Position[axis] - map.Scale[axis] * uvMin[axis];
    }
    // Every corner where the map puts it, and the two triangles covering the whole rectangle.
    float covered = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vertex* corners[3];
        for (std::size_t j = 0; j < 3; ++j) {
            corners[j] = &batcher.Vertices()[indices[i + j]];
            const Vertex& corner = *corners[j];
            // A turned or skewed quad fails here, since each axis of the map depends on one
            // coordinate only.
            const glm::vec2 mapped = map.Offset + map.Scale * corner.Uv;
            if (!IsNear(mapped.x, corner.Position.x) || !IsNear(mapped.y, corner.Position.y))
                return std::nullopt;
            for (int axis = 0; axis < 2; ++axis)
                if (corner.Uv[axis] != uvMin[axis] && corner.Uv[axis] != uvMax[axis])
                    return std::nullopt;
        }
        const glm::vec2 ab = corners[1]->Uv - corners[0]->Uv;
        const glm::vec2 ac = corners[2]->Uv - corners[0]->Uv;
        // Half the cross product is a triangle's area. If one triangle is flat, the sum falls
        // short of the rectangle, although its corners pass the checks above.
        covered += std::abs(ab.x * ac.y - ab.y * ac.x) / 2;
    }
    const glm::vec2 size = uvMax - uvMin;
    if (!IsNear(covered, size.x * size.y))
        return std::nullopt;
    return map;
}

// Goes through the slots by which a batch can sample a texture. A new slot has to be added here,
// or a texture that is still read could be taken for unread. A negative effects index means that
// the batch has none.
bool Reads(const Batcher& batcher, const Batcher::Batch& batch, const Texture* texture) {
    if (batch.State.Image == texture || batch.State.Field == texture)
        return true;
    if (batch.State.Effects < 0)
        return false;
    const Effects& effects = batcher.EffectsAt(batch.State.Effects);
    return effects.GlowTexture.Image == texture || effects.MaskTexture.Image == texture ||
           effects.Mask.Image == texture;
}

std::optional<InlinedPass> Inline(std::span<const RenderPass> passes, const RenderPass& drawn) {
    const Texture* texture = drawn.Target;
    // The view's size is a divisor below, so it must not be empty.
    if (drawn.Viewport != Rect{{0, 0}, {1, 1}} || drawn.List.View().IsEmpty())
        return std::nullopt;
    // A see-through background would have to be laid over what is beneath, and a clear one changes nothing.
    if (drawn.Background && drawn.Background->Channels.a != 255 && drawn.Background->Channels != glm::u8vec4(0))
        return std::nullopt;

    InlinedPass inlined{.Pass = &drawn};
    const RenderPass* screen = nullptr;
    for (const RenderPass& pass : passes) {
        // Another pass into the same texture would add to its contents, and this pass alone would
        // not make up the picture.
        if (&pass != &drawn && pass.Target == texture)
            return std::nullopt;
        for (const Batcher::Batch& batch : pass.List.Batches().All()) {
            if (!Reads(pass.List.Batches(), batch, texture))
                continue;
            // Turns down a second reader, and a reader that itself draws into a texture, including
            // this pass reading its own target.
            if (inlined.Shown || pass.Target)
                return std::nullopt;
            inlined.Shown = &batch;
            screen = &pass;
        }
    }
    if (!inlined.Shown)
        return std::nullopt;
    const std::optional<UprightMap> map = UprightQuad(screen->List.Batches(), *inlined.Shown);
    if (!map)
        return std::nullopt;

    // From the drawn pass's world to its texture's 0..1, to the quad on the screen, to the screen's pixels.
    const Rect& world = drawn.List.View();
    const Rect& view = screen->List.View();
    const glm::vec2 screenPixels = ViewportOf(*screen).Size;
    const glm::vec2 screenPixelsPerUnit = screenPixels / view.Size();
    // Take a world of 10 units from 0, a quad with scale 5 and offset 2, and a screen view of 20
    // units from 0 on 200 pixels. That gives 10 pixels per screen unit, a scale of 0.5, 5 pixels
    // per world unit and a PixelMin of 20, so world 10 lands on pixel 70.
    const glm::vec2 scale = map->Scale / world.Size();
    inlined.Place.Origin = world.Min;
    inlined.Place.PixelsPerUnit = screenPixelsPerUnit * scale;
    inlined.Place.PixelMin = screenPixelsPerUnit * (map->Offset - view.Min);
    // Clip space runs from -1 to 1. In the same example the factor is 2 * 5 / 200 = 0.05 and the
    // shift 2 * 20 / 200 - 1 = -0.8, which takes world 10 to -0.3, the place of pixel 70.
    inlined.Place.View =
        glm::vec4(2.f * inlined.Place.PixelsPerUnit / screenPixels,
                  2.f * (inlined.Place.PixelMin - world.Min * inlined.Place.PixelsPerUnit) / screenPixels - 1.f);

    // The quad covers the pixels whose centres lie inside it.
    const glm::vec2 a = screenPixelsPerUnit * (map->Offset + map->Scale * map->Uv.Min - view.Min);
    const glm::vec2 b = screenPixelsPerUnit * (map->Offset + map->Scale * map->Uv.Max - view.Min);
    // Pixel 20 has its centre at 20.5, so an edge at 20.4 rounds to include it and one at 20.6
    // leaves it out. The min and max put the corners of a mirrored quad in order, and the clamp
    // keeps the size from going negative off screen.
    const glm::ivec2 low = glm::clamp(glm::round(glm::min(a, b)), glm::vec2(0), screenPixels);
    const glm::ivec2 high = glm::clamp(glm::round(glm::max(a, b)), glm::vec2(0), screenPixels);
    inlined.ScissorMin = low;
    inlined.ScissorSize = high - low;
    return inlined;
}

} // namespace

void FindInlinedPasses(std::span<const RenderPass> passes, std::vector<InlinedPass>& found) {
    found.clear();
    for (const RenderPass& pass : passes)
        if (pass.Target)
            if (auto inlined = Inline(passes, pass))
                found.push_back(*inlined);
}

} // namespace Engine
