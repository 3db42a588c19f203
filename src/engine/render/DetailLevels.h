#pragma once

#include "engine/render/Batcher.h"

#include <limits>
#include <optional>

namespace Engine {

// How much of a picture's detail a frame shows: which of its levels its storage begins with, and whether a batch reads
// its smaller levels. The device draws by these; none needs a graphics context.

// Deeper levels would mix the pictures of an atlas.
inline constexpr int LastMipLevel = 2;

// The deepest level that a picture of that size has.
int DeepestLevel(glm::ivec2 size);
// As the driver sizes a level: each side halved and rounded down at each step, never below one.
glm::ivec2 LevelSize(glm::ivec2 size, int level);

// How far one batch shrinks its picture, from one walk over its triangles. The text of a mixed batch, which reads its
// glyph field, is left out.
struct Shrink {
    // Texels of the picture's full size in a pixel on screen, along the way that the batch shrinks it least. A
    // triangle that covers no pixels asks for nothing; one whose coordinates meet in a line or a point asks for full
    // detail. Measured only on request.
    float Least = std::numeric_limits<float>::infinity();
    // The most of the picture, as a share of its whole area, that one pixel's area takes.
    float MostArea = 0;

    // Whether any of the batch's art is drawn at less than half its size from storage of that many texels, where
    // bilinear filtering begins to sparkle. Choosing among levels makes a software renderer half as slow again, so
    // other batches do without.
    bool NeedsMipLevels(glm::vec2 texels) const;
};

// `pixelsPerUnit` is the pass's, and `texels` the picture's full size.
Shrink MeasureShrink(const Batcher& batcher, const Batcher::Batch& batch, glm::vec2 pixelsPerUnit, glm::vec2 texels,
                     bool measuresLeast);

// The coarsest level that still gives at least a texel to each pixel where a picture is drawn with `leastShrink`: from
// there the picture looks as it does from the full size, and better than a full size read with gaps. A soft picture
// goes to the nearest level, and so is magnified by up to the square root of two. Never coarser than `storedTop`, the
// level that its storage begins with so far, so that a picture drawn at changing sizes is read anew at most once for
// each level.
int StorageTopFor(float leastShrink, bool soft, glm::ivec2 size, std::optional<int> storedTop = std::nullopt);

} // namespace Engine
