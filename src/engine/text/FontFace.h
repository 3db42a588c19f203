#pragma once

#include "engine/core/Math.h"
#include "engine/text/GlyphField.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class TextAsset;

// All lengths are in ems, y up.
struct ShapedGlyph {
    unsigned Id = 0;
    // The index of its first character.
    std::size_t Cluster = 0;
    float Advance = 0;
    glm::vec2 Offset{};
};

// One font file, opened.
class FontFace {
public:
    // Throws when the file is not a font.
    explicit FontFace(std::shared_ptr<const TextAsset> file);
    ~FontFace();

    // The same for every face opened from the same file.
    std::uint32_t Fingerprint() const { return _fingerprint; }
    float CapHeight() const { return _capHeight; }

    // Zero when the face lacks the character.
    unsigned GlyphOf(char32_t character) const;
    Rect Ink(unsigned glyph) const;
    // Left to right and without ligatures, so that every character keeps its own quad.
    std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
    GlyphField Rasterize(unsigned glyph) const;

private:
    struct Handles;

    std::shared_ptr<const TextAsset> _file;
    std::unique_ptr<Handles> _handles;
    std::uint32_t _fingerprint;
    float _emsPerUnit;
    float _capHeight;
};

} // namespace Engine
