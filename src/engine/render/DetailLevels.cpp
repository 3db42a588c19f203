/*
 * Works out how strongly a batch shrinks its texture and which mip levels that calls for.
 * MeasureShrink goes through the triangles and keeps two extremes: the greatest shrink by area,
 * which decides whether mip levels are needed, and the least along any direction, which
 * StorageTopFor turns into the largest level worth storing.
 */
#include "engine/render/DetailLevels.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

// Of a triangle, twice its area.
float Area(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

// The smaller singular value of the map from the triangle's pixels to its texels.
float LeastOf(const Vertex& a, const Vertex& b, const Vertex& c, const glm::mat2& screen, glm::vec2 texels) {
    const glm::mat2 image((b.Uv - a.Uv) * texels, (c.Uv - a.Uv) * texels);
    const glm::mat2 toTexels = image * glm::inverse(screen);
    const float squares = glm::dot(toTexels[0], toTexels[0]) + glm::dot(toTexels[1], toTexels[1]);
    const float determinant = std::abs(glm::determinant(toTexels));
    // The squares of the two singular values add up to `squares`, and their product is the
    // determinant. For shrinks of 4 and 2 these are 20 and 8, so the root gives 12, the largest is
    // 4 and the least 8 / 4 = 2. Rounding may push the inner difference below zero, hence the max.
    const float largest =
        std::sqrt(0.5f * (squares + std::sqrt(std::max(0.f, squares * squares - 4 * determinant * determinant))));
    return largest > 0 ? determinant / largest : 0.f;
}

} // namespace

int DeepestLevel(glm::ivec2 size) {
    // A longer side of 1024 gives 10, before the cap.
    const int deepest = static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)))) - 1;
    return std::min(LastMipLevel, deepest);
}

glm::ivec2 LevelSize(glm::ivec2 size, int level) {
    // A thin picture keeps at least one texel: 100 by 3 at level 2 is 25 by 1.
    return glm::max(size / (1 << level), 1);
}

bool Shrink::NeedsMipLevels(glm::vec2 texels) const {
    constexpr float MostTexelsInAPixel = 4.6f;
    // MostArea is in UV units, so the texture's size turns it into texels for each pixel.
    return MostArea * texels.x * texels.y > MostTexelsInAPixel;
}

Shrink MeasureShrink(const Batcher& batcher, const Batcher::Batch& batch, glm::vec2 pixelsPerUnit, glm::vec2 texels,
                     bool measuresLeast) {
    Shrink shrink;
    const std::span indices = batch.Indices();
    const bool mixed = batch.State.Features & ShaderFeature::Mixed;
    const float pixelArea = pixelsPerUnit.x * pixelsPerUnit.y;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vertex& a = batcher.Vertices()[indices[i]];
        // In a mixed batch these triangles are text, which reads the other texture.
        if (mixed && a.Edge > 0)
            continue;
        const Vertex& b = batcher.Vertices()[indices[i + 1]];
        const Vertex& c = batcher.Vertices()[indices[i + 2]];
        const float art = Area(a.Uv, b.Uv, c.Uv);
        const float drawn = Area(a.Position, b.Position, c.Position) * pixelArea;
        if (art > 0)
            shrink.MostArea =
                std::max(shrink.MostArea, drawn > 0 ? art / drawn : std::numeric_limits<float>::infinity());
        if (!measuresLeast)
            continue;
        const glm::mat2 screen((b.Position - a.Position) * pixelsPerUnit, (c.Position - a.Position) * pixelsPerUnit);
        // A triangle with hardly any area on screen has no usable inverse.
        if (std::abs(glm::determinant(screen)) > 1e-6f)
            shrink.Least = std::min(shrink.Least, LeastOf(a, b, c, screen, texels));
    }
    return shrink;
}

int StorageTopFor(float leastShrink, bool soft, glm::ivec2 size, std::optional<int> storedTop) {
    const float shrink = leastShrink * (soft ? std::numbers::sqrt2_v<float> : 1);
    int top = 0;
    // A shrink of 5 passes 2 and 4 but not 8, so the top is 2. A soft picture at 3 counts as 4.24
    // and also gets 2, not 1.
    while (top < DeepestLevel(size) && shrink >= static_cast<float>(2 << top))
        ++top;
    // An earlier top can only be kept or lowered, never raised.
    return storedTop ? std::min(top, *storedTop) : top;
}

} // namespace Engine
