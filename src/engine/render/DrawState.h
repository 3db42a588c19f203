#pragma once

#include "engine/render/Vertex.h"

#include <cstdint>

namespace Engine {

class Texture;

// The parts of the fragment shader. Each combination in use is compiled on its own, so that a plain sprite costs one
// texture read and one multiplication.
namespace ShaderFeature {
inline constexpr std::uint32_t DistanceField = 1 << 0;
inline constexpr std::uint32_t Recolor = 1 << 1;
inline constexpr std::uint32_t AdditiveTexture = 1 << 2;
inline constexpr std::uint32_t Dissolve = 1 << 3;
inline constexpr std::uint32_t Outline = 1 << 4;
inline constexpr std::uint32_t MaskTexture = 1 << 5;
inline constexpr std::uint32_t Scroll = 1 << 6;
inline constexpr std::uint32_t WorldMask = 1 << 7;
// Chosen by the device for a batch that reads smaller levels; no paint sets it.
inline constexpr std::uint32_t MipLevels = 1 << 8;
// Chosen by the batcher for plain text and plain art in one batch: a vertex with an edge reads the glyph field, any
// other the picture.
inline constexpr std::uint32_t Mixed = 1 << 9;
}

// A second texture, laid over the picture.
struct EffectTexture {
    const Texture* Image = nullptr;
    UvRect Uv;
    glm::vec4 Tiling{1, 1, 0, 0};

    bool operator==(const EffectTexture&) const = default;
};

struct MaskState {
    const Texture* Image = nullptr;
    UvRect Uv;
    // From the world to 0..1 inside the mask.
    glm::mat3x2 FromWorld{1};
    bool Inverted = false;

    bool operator==(const MaskState&) const = default;
};

// The values of a paint's properties, as the shader takes them.
struct Effects {
    std::uint32_t Features = 0;
    // Where the picture is on its page, and the rectangle that effect textures are laid over.
    UvRect Picture;
    UvRect Local;
    // Flash and fill together: a premultiplied colour laid over the picture.
    glm::vec4 Overlay{};
    float Grayscale = 0;
    glm::vec3 Glow{};
    EffectTexture GlowTexture;
    float Dissolve = 0;
    glm::vec4 DissolveEdge{};
    float OutlineThickness = 0;
    glm::vec4 OutlineColor{};
    EffectTexture MaskTexture;
    glm::vec4 Tiling{1, 1, 0, 0};
    bool Repeat = false;
    MaskState Mask;

    bool operator==(const Effects&) const = default;
};

// Geometry with equal states can share a draw call.
struct DrawState {
    const Texture* Image = nullptr;
    std::uint32_t Features = 0;
    // An index into the batcher's effects, or -1.
    int Effects = -1;
    // The glyph field that the text of a mixed batch reads.
    const Texture* Field = nullptr;

    bool operator==(const DrawState&) const = default;
};

} // namespace Engine
