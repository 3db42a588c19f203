#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Engine {

// Which square blocks of a picture's texels have full alpha throughout, row by row from its top.
class OpaqueBlocks {
public:
    static constexpr int Side = 8;

    OpaqueBlocks() = default;
    explicit OpaqueBlocks(glm::ivec2 texels);

    // Takes in the alpha of one row of texels, four bytes each, numbered from the top.
    void TakeRow(int row, const std::uint8_t* texels);
    bool AllOpaque() const;
    // Of texels `min` to `max` from the top left, a rectangle of whole blocks that are all opaque: all of them where
    // they are, else what is left once the sides that hold clear blocks are taken off, a few times over.
    std::optional<Rect> OpaqueWithin(glm::vec2 min, glm::vec2 max) const;

private:
    // How many blocks within blocks `first` to `last`, both included, are not opaque.
    int ClearWithin(glm::ivec2 first, glm::ivec2 last) const;
    std::optional<Rect> Peel(glm::ivec2 first, glm::ivec2 last) const;

    glm::ivec2 _texels{};
    glm::ivec2 _count{};
    std::vector<std::uint8_t> _opaque;
    // The same quads come frame after frame.
    mutable std::unordered_map<std::uint64_t, std::optional<Rect>> _found;
};

} // namespace Engine
