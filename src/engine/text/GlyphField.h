#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

struct FT_GlyphSlotRec_;

namespace Engine {

// Distances to a glyph's outline, as a DistanceField holds them.
struct GlyphField {
    static constexpr int TexelsPerEm = 56;

    // From a slot that holds an outline of that size. Empty when it has no ink.
    static GlyphField Measure(FT_GlyphSlotRec_& slot);

    glm::ivec2 Size{};
    // The bottom left, in texels from the pen.
    glm::ivec2 Origin{};
    std::vector<std::uint8_t> Values;
};

} // namespace Engine
