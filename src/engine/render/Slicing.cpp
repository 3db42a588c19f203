/*
 * Turns one sprite and a target rectangle into quads, either as a three by three grid with fixed
 * corners or as repeated tiles. Both functions only append, so the caller clears the list, and
 * both add nothing for an empty rectangle or a sprite without area.
 */
#include "engine/render/Slicing.h"

namespace Engine {

void AppendSliced(std::vector<Quad>& quads, const Sprite& sprite, const Rect& rect, float scale, VertexColor color,
                  bool fillCenter) {
    // Written as a negated test so that a NaN size leaves here as well.
    if (rect.IsEmpty() || !(sprite.Size.x > 0 && sprite.Size.y > 0))
        return;
    const glm::vec2 low(sprite.Border.x, sprite.Border.y);
    const glm::vec2 high(sprite.Border.z, sprite.Border.w);
    // Both axes shrink together, which keeps round corners round.
    const glm::vec2 room = rect.Size() / glm::max(low + high, 1e-6f);
    // With borders of 10 and 10, a scale of 1 and a rectangle 15 wide, room is 0.75: the corners
    // become 7.5 each and meet, and the empty middle column is skipped below.
    const float fitted = std::min({scale, room.x, room.y});

    const glm::vec2 positions[] = {rect.Min, rect.Min + low * fitted, rect.Max - high * fitted, rect.Max};
    // The cuts in the texture ignore the fitted scale, so shrunken corners still show their whole
    // picture.
    const glm::vec2 uvs[] = {sprite.Uv.Min, sprite.Uv.At(low / sprite.Size), sprite.Uv.At(1.f - high / sprite.Size),
                             sprite.Uv.Max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{positions[column].x, positions[row].y}, {positions[column + 1].x, positions[row + 1].y}};
            const UvRect uv{{uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y}};
            if (!cell.IsEmpty() && (fillCenter || row != 1 || column != 1))
                quads.push_back(MakeQuad(cell.Min, cell.Max, uv, color));
        }
    }
}

void AppendTiled(std::vector<Quad>& quads, const Sprite& sprite, const Rect& rect, float scale, VertexColor color) {
    constexpr float MostTilesAcross = 128;
    if (rect.IsEmpty() || !(sprite.Size.x * scale > 0 && sprite.Size.y * scale > 0))
        return;
    if (sprite.Page && sprite.Page->Repeats()) {
        // A repeating texture needs a single quad, with coordinates counted in tiles: 100 units
        // over a tile of 40 run from 0 to 2.5.
        quads.push_back(MakeQuad(rect.Min, rect.Max, {{0, 0}, rect.Size() / (sprite.Size * scale)}, color));
        return;
    }

    // Tiles grow rather than exceed 128 along an axis, which bounds the quads: a width of 1000
    // with tiles of 2 gets tiles of 7.8125.
    const glm::vec2 tile = glm::max(sprite.Size * scale, rect.Size() / MostTilesAcross);
    for (int row = 0; row < CeilToInt(rect.Height() / tile.y); ++row) {
        for (int column = 0; column < CeilToInt(rect.Width() / tile.x); ++column) {
            const glm::vec2 min = rect.Min + tile * glm::vec2(column, row);
            const glm::vec2 max = glm::min(rect.Min + tile * glm::vec2(column + 1, row + 1), rect.Max);
            // A last tile cut off by the rectangle shows only the matching part of the picture,
            // unsqueezed.
            quads.push_back(MakeQuad(min, max, {sprite.Uv.Min, sprite.Uv.At((max - min) / tile)}, color));
        }
    }
}

} // namespace Engine
