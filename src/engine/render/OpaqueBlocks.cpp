/*
 * Records which 8 by 8 blocks of a picture are opaque and finds opaque rectangles among them. All
 * blocks start as opaque, and TakeRow clears the mark of each block where a row has an alpha below
 * 255. OpaqueWithin turns a range of texels into a range of blocks, which Peel trims until no
 * clear block is left. Answers are remembered and TakeRow does not drop them, so the rows have to
 * be taken in before the first question.
 */
#include "engine/render/OpaqueBlocks.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>

namespace Engine {

// The count rounds up: 20 texels make (20 + 7) / 8 = 3 blocks, the last one 4 texels wide. The
// list is sized from _count, which must therefore stay declared before it.
OpaqueBlocks::OpaqueBlocks(glm::ivec2 texels)
    : _texels(texels), _count((texels + (Side - 1)) / Side), _opaque(std::size_t(_count.x) * _count.y, 1) {}

void OpaqueBlocks::TakeRow(int row, const std::uint8_t* texels) {
    std::uint8_t* line = &_opaque[std::size_t(row / Side) * _count.x];
    for (int x = 0; x < _texels.x; x += Side) {
        std::uint8_t all = 1;
        if (x + Side <= _texels.x && std::endian::native == std::endian::little) {
            // Two texels to a word, their alpha in its fourth and eighth bytes.
            constexpr std::uint64_t Alpha = 0xff000000ff000000;
            // Eight texels are ANDed together, so an alpha byte stays 0xff only if it was 255 in
            // all of them.
            std::uint64_t both = ~std::uint64_t{0};
            for (int pair = 0; pair < Side / 2; ++pair) {
                std::uint64_t word;
                // Copied rather than read through a cast pointer, as the row need not be aligned
                // for 64-bit words.
                std::memcpy(&word, texels + 4 * x + 8 * pair, sizeof word);
                both &= word;
            }
            all = (both & Alpha) == Alpha;
        } else {
            // A partial block at the right edge, or another byte order, goes texel by texel.
            for (int i = x; i < std::min(x + Side, _texels.x); ++i)
                all &= texels[4 * i + 3] == 255;
        }
        // ANDed in, so that a later opaque row cannot undo a clear one.
        line[x / Side] &= all;
    }
}

bool OpaqueBlocks::AllOpaque() const {
    return std::ranges::all_of(_opaque, [](std::uint8_t opaque) { return opaque != 0; });
}

int OpaqueBlocks::ClearWithin(glm::ivec2 first, glm::ivec2 last) const {
    int clear = 0;
    for (int y = first.y; y <= last.y; ++y) {
        const auto line = _opaque.begin() + std::ptrdiff_t(y) * _count.x;
        clear += int(std::count(line + first.x, line + last.x + 1, std::uint8_t{0}));
    }
    return clear;
}

std::optional<Rect> OpaqueBlocks::OpaqueWithin(glm::vec2 min, glm::vec2 max) const {
    if (_opaque.empty())
        return std::nullopt;
    // Blocks that are touched only in part count too. A `max` of 24 ends in block (24 - 1) / 8 =
    // 2, as texel 24 itself lies outside.
    const glm::ivec2 first = glm::max(glm::ivec2(glm::floor(min)) / Side, glm::ivec2(0));
    const glm::ivec2 last = glm::min((glm::ivec2(glm::ceil(max)) - 1) / Side, _count - 1);
    constexpr std::size_t MostFound = 1024;
    // Four block coordinates of 16 bits each, so that a range has one key.
    const std::uint64_t key = std::uint64_t(std::uint16_t(first.x)) | std::uint64_t(std::uint16_t(first.y)) << 16 |
                              std::uint64_t(std::uint16_t(last.x)) << 32 | std::uint64_t(std::uint16_t(last.y)) << 48;
    if (const auto known = _found.find(key); known != _found.end())
        return known->second;
    // Dropping everything at the limit bounds the memory; the answers are simply worked out again.
    if (_found.size() == MostFound)
        _found.clear();
    return _found[key] = Peel(first, last);
}

std::optional<Rect> OpaqueBlocks::Peel(glm::ivec2 first, glm::ivec2 last) const {
    constexpr int MostCuts = 4;
    // Four cuts allow five checks, so the result of the last cut is still tested. A range cut down
    // to nothing ends the loop.
    for (int cut = 0; cut <= MostCuts && glm::all(glm::lessThanEqual(first, last)); ++cut) {
        // With blocks (0, 0) to (3, 2) and only the left column clear, the sides hold 3, 0, 1 and
        // 1 clear blocks. The left one goes, and the next round returns texels (8, 0) to (32, 24).
        if (ClearWithin(first, last) == 0)
            return Rect{glm::vec2(first * Side), glm::vec2((last + 1) * Side)};
        // Off the side that holds the most clear blocks.
        const int sides[] = {ClearWithin(first, {first.x, last.y}), ClearWithin({last.x, first.y}, last),
                             ClearWithin(first, {last.x, first.y}), ClearWithin({first.x, last.y}, last)};
        // On a tie the first side wins, in the order left, right, top, bottom. That also holds
        // when the clear blocks all lie inside and every side counts zero.
        switch (std::ranges::max_element(sides) - std::begin(sides)) {
        case 0:
            ++first.x;
            break;
        case 1:
            --last.x;
            break;
        case 2:
            ++first.y;
            break;
        default:
            --last.y;
            break;
        }
    }
    return std::nullopt;
}

} // namespace Engine
