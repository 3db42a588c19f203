/*
 * Blends the slopes of the four lattice points around a coordinate into one smooth value. Each
 * slope comes from a hash of its cell, so there is no table and no state, and the pattern repeats
 * every 65536 cells.
 */
#include "engine/core/Noise.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace Engine {
namespace {

// The slope at a lattice point, one of eight, times the way from that point.
float Slope(std::uint32_t cellX, std::uint32_t cellY, float dx, float dy) {
    std::uint32_t hash = cellX * 0x9e3779b1U ^ cellY * 0x85ebca77U;
    hash = (hash ^ (hash >> 15)) * 0x2c1b3c6dU;
    const float diagonal = 0.7071068F;
    const std::array along = {dx, dy, (dx + dy) * diagonal, (dx - dy) * diagonal};
    // The top bit picks the sign and the next two the direction.
    return (hash >> 31) != 0 ? along[(hash >> 29) & 3] : -along[(hash >> 29) & 3];
}

float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

std::uint32_t Cell(float coordinate) {
    // fmod keeps a huge coordinate within int for the cast; the mask turns cell -1 into 65535, the
    // neighbour of 0.
    return static_cast<std::uint32_t>(static_cast<int>(std::fmod(std::floor(coordinate), 65536.0F))) & 0xffffU;
}

}

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y))
        return 0.5F;
    const float dx = x - std::floor(x);
    const float dy = y - std::floor(y);
    const auto row = [&](std::uint32_t cellY, float offset) {
        return std::lerp(Slope(Cell(x), cellY, dx, offset), Slope(Cell(x + 1), cellY, dx - 1, offset), Fade(dx));
    };
    return 0.5F + 0.7071068F * std::lerp(row(Cell(y), dy), row(Cell(y + 1), dy - 1), Fade(dy));
}

}
