#pragma once

#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

#include <unordered_map>

namespace Engine {

class FontFace;

// The glyphs drawn so far, of all fonts together so that all text batches. A service.
class GlyphAtlas {
public:
    struct Entry {
        // Null for a glyph that cannot be drawn.
        const Texture* Page = nullptr;
        // The ink alone; the field goes on around it.
        UvRect Uv;
        // In ems.
        glm::vec2 InkSize{};
    };

    const Entry& Find(const FontFace& face, unsigned glyph);

private:
    Entry Add(const FontFace& face, unsigned glyph);

    std::unordered_map<std::uint64_t, Entry> _entries;
    std::vector<std::unique_ptr<DistanceField>> _pages;
    // The last page fills in rows.
    glm::ivec2 _cursor{};
    int _rowHeight = 0;
};

} // namespace Engine
