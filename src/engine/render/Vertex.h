#pragma once

#include "engine/core/Math.h"

#include <glm/glm.hpp>

#include <array>

namespace Engine {

// A colour as vertices carry it: eight bits a channel, premultiplied by its alpha.
struct VertexColor {
    VertexColor() = default;
    VertexColor(const Color& color) {
        // Most of what is drawn is untinted, and white comes out of the arithmetic below as it went in.
        if (color == Color{1, 1, 1, 1})
            return;
        const float alpha = Clamp01(color.a) * 255;
        const glm::vec4 scaled(Clamp01(color.r) * alpha, Clamp01(color.g) * alpha, Clamp01(color.b) * alpha, alpha);
        Channels = scaled + 0.5f;
    }

    glm::u8vec4 Channels{255};

    bool operator==(const VertexColor&) const = default;
};

struct Vertex {
    glm::vec2 Position{};
    // On the whole texture, with v up.
    glm::vec2 Uv{};
    VertexColor Color;
    // For distance fields only: the value at which the shape ends.
    float Edge = 0;

    bool operator==(const Vertex&) const = default;
};

// Bottom left, top left, top right, bottom right.
using Quad = std::array<Vertex, 4>;

// A rectangle of a texture.
struct UvRect {
    glm::vec2 Min{0};
    glm::vec2 Max{1};

    // The texture coordinates of a point given from 0 to 1 inside this rectangle.
    glm::vec2 At(glm::vec2 point) const { return Min + point * (Max - Min); }
    bool operator==(const UvRect&) const = default;
};

inline Quad MakeQuad(glm::vec2 min, glm::vec2 max, const UvRect& uv, VertexColor color) {
    return {{{min, uv.Min, color},
             {{min.x, max.y}, {uv.Min.x, uv.Max.y}, color},
             {max, uv.Max, color},
             {{max.x, min.y}, {uv.Max.x, uv.Min.y}, color}}};
}

} // namespace Engine
