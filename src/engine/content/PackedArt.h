#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// An atlas page as bundles store it: the bytes of a "Texture" asset.
struct PackedImage {
    static constexpr int MaxSide = 4096;
    // A page is drawn from levels down to a quarter of its size, whose texels each stand for a square of this many
    // pixels a side, counted from its top left.
    static constexpr int LevelBlock = 4;

    int Width = 0;
    int Height = 0;
    bool Repeats = false;
    // Its picture has no outline, and may be read from a level a little coarser than the screen asks.
    bool Soft = false;
    // RGBA with premultiplied alpha, top row first.
    std::vector<std::uint8_t> Pixels;

    std::string Encode() const;
    // Throws ContentError when the bytes are cut short or damaged.
    static PackedImage Decode(std::string_view bytes);
    // The same, leaving the pixels out.
    static PackedImage DecodeHeader(std::string_view bytes);
};

// Decompresses an atlas page's pixels a few rows at a time, so that a whole page never lies in memory at once. The
// bytes must outlive it.
class PackedImageReader {
public:
    // Throws ContentError as DecodeHeader does.
    explicit PackedImageReader(std::string_view bytes);
    ~PackedImageReader();
    PackedImageReader(const PackedImageReader&) = delete;
    PackedImageReader& operator=(const PackedImageReader&) = delete;

    const PackedImage& Header() const { return _header; }
    // Fills `pixels` with the rows that follow. Throws ContentError when the pixels are damaged, or fewer than asked.
    void Read(std::span<std::uint8_t> pixels);

private:
    struct Stream;

    PackedImage _header;
    std::string_view _bytes;
    std::size_t _left = 0;
    std::unique_ptr<Stream> _stream;
};

// Where a picture lies on its page: the bytes of a "Sprite" asset.
struct PackedSprite {
    // The page's address.
    std::string Texture;
    // In pixels from the page's top left.
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    // In canvas units, whatever scale the picture was rasterised at.
    glm::vec2 Size{};
    // From 0 to 1, y up.
    glm::vec2 Pivot{0.5f};
    // Left, bottom, right and top, in canvas units.
    glm::vec4 Border{};
    // X, Y, width and height on the page, inside the picture: outside it the picture is clear, and no level of the
    // page that filtering reads from there holds anything but clear either. Empty when that is the whole picture.
    glm::ivec4 Shown{};

    std::string Encode() const;
    // Throws ContentError when the bytes are cut short or damaged.
    static PackedSprite Decode(std::string_view bytes);
};

// Where the copy of a picture lies that is packed onto another atlas's pages, for art drawn among that atlas's.
inline std::string CopyAddress(std::string_view picture, std::string_view atlas) {
    return std::string(picture) + "@" + std::string(atlas);
}

} // namespace Engine
