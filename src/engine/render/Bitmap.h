#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// Pixels in memory: RGBA with premultiplied alpha, top row first.
struct Bitmap {
    glm::ivec2 Size{};
    std::vector<std::uint8_t> Pixels;

    static Bitmap Filled(glm::ivec2 size, glm::u8vec4 color);

    // From the top left.
    glm::u8vec4 At(int x, int y) const;
    void FlipRows();
    // Half as wide and as high, as a bilinear blit makes it: each pixel the mean of two across, then of two such
    // down, each rounded half up. Both sides must be even.
    Bitmap Halved() const;
    // The bytes of an opaque PNG file.
    std::string ToPng() const;
};

} // namespace Engine
