/*
 * Packs distance fields into square pages, row by row, and remembers where each glyph went. A
 * glyph is rasterized on its first request only, and one that cannot be drawn is remembered as an
 * empty entry.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/text/FontFace.h"

namespace Engine {

namespace {

// About six hundred glyphs.
constexpr int PageSide = 2048;

}

const GlyphAtlas::Entry& GlyphAtlas::Find(const FontFace& face, unsigned glyph) {
    // The face's fingerprint fills the upper 32 bits and the glyph the lower.
    const auto [entry, isNew] = _entries.try_emplace(std::uint64_t{face.Fingerprint()} << 32 | glyph);
    if (isNew)
        entry->second = Add(face, glyph);
    return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const FontFace& face, unsigned glyph) {
    GlyphField field = face.Rasterize(glyph);
    const Rect ink = face.Ink(glyph);
    if (field.Values.empty() || ink.IsEmpty() || std::max(field.Size.x, field.Size.y) > PageSide)
        return {};

    if (_cursor.x + field.Size.x > PageSide)
        _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
    if (_pages.empty() || _cursor.y + field.Size.y > PageSide) {
        _pages.push_back(std::make_unique<DistanceField>(glm::ivec2(PageSide)));
        _cursor = {};
        _rowHeight = 0;
    }
    _pages.back()->Write(_cursor, field.Size, std::move(field.Values));

    // Where the glyph's pen lies on the page: a field at x 100 with origin -5 has its pen at 105,
    // and ink starting at 0.5 em then begins at texel 133.
    const glm::vec2 pen = _cursor - field.Origin;
    const auto toUv = [&](glm::vec2 ems) { return (pen + ems * float{GlyphField::TexelsPerEm}) / float{PageSide}; };
    _cursor.x += field.Size.x + 1;
    _rowHeight = std::max(_rowHeight, field.Size.y + 1);
    return {_pages.back().get(), {toUv(ink.Min), toUv(ink.Max)}, ink.Size()};
}

} // namespace Engine
