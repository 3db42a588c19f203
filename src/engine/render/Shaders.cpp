/*
 * Builds GLSL ES source for any mix of feature bits. A preamble turns each bit into a 0 or 1
 * macro, and the same preamble goes before both the vertex and the fragment body, whose #if blocks
 * then keep or drop code. A program's two stages need the same bits, because vEdge and vMask are
 * declared on both sides under these macros and must match to link. In the fragment stage a pixel
 * is sampled, outlined, tinted, recoloured, dissolved and then masked, and each step works on
 * premultiplied colour.
 */
#include "engine/render/Shaders.h"

#include "engine/render/DrawState.h"
#include "engine/render/Texture.h"

#include <fmt/format.h>

namespace Engine {

namespace {

// The attribute locations are fixed here, so the vertex layout that feeds them has to use the same
// numbers. uView scales and then shifts a position straight into clip space. uWorldToMask has
// three columns, and the 1.0 appended to the position is what brings in its translation column.
// vEdge is flat, so a triangle takes it from a single vertex; blending it could give values
// between text and art, which the MIXED branch tells apart by vEdge > 0.
constexpr const char* VertexBody = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aEdge;

uniform vec4 uView; // scale and offset
uniform mat3x2 uWorldToMask;

out vec2 vUv;
out vec4 vColor;
#if DISTANCE_FIELD || MIXED
flat out float vEdge;
#endif
#if WORLD_MASK
out vec2 vMask;
#endif

void main() {
    gl_Position = vec4(aPosition * uView.xy + uView.zw, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
#if DISTANCE_FIELD || MIXED
    vEdge = aEdge;
#endif
#if WORLD_MASK
    vMask = uWorldToMask * vec3(aPosition, 1.0);
#endif
}
)";

// Colours are premultiplied throughout. Rectangles are (min, max), and tilings (scale, offset).
constexpr const char* FragmentBody = R"(
precision highp float;

in vec2 vUv;
in vec4 vColor;
#if DISTANCE_FIELD || MIXED
flat in float vEdge;
#endif
#if WORLD_MASK
in vec2 vMask;
#endif
out vec4 oColor;

uniform sampler2D uImage, uGlowImage, uMaskImage, uWorldMaskImage;
#if MIXED
uniform sampler2D uField;
#endif
uniform vec4 uPicture, uLocal, uGlowRect, uMaskRect, uWorldMaskRect;
uniform vec4 uTiling, uGlowTiling, uMaskTiling;
uniform vec4 uOverlay, uDissolveEdge, uOutlineColor;
uniform vec3 uGlow;
uniform float uGrayscale, uDissolve, uOutlineThickness, uRepeat, uWorldMaskInverted;

vec2 Within(vec4 rect, vec2 uv) { return (uv - rect.xy) / (rect.zw - rect.xy); }
vec2 At(vec4 rect, vec2 point) { return mix(rect.xy, rect.zw, point); }
float IsInside(vec2 point) { return float(point == clamp(point, 0.0, 1.0)); }

// The full-size level, for coordinates that jump.
vec4 Read(sampler2D image, vec4 rect, vec2 point) { return textureLod(image, At(rect, point), 0.0); }

#if DISTANCE_FIELD || MIXED
// How much of the pixel a glyph covers, from the field's value there, the change of uv across and up the pixel, and
// the field's width in texels.
vec4 Coverage(float value, vec2 across, vec2 up, int fieldWidth) {
    float texelsPerPixel = 0.5 * (length(across) + length(up)) * float(fieldWidth);
    float texelsInside = (value - vEdge) * 2.0 * float(SPREAD);
    return vec4(clamp(texelsInside / texelsPerPixel + 0.5, 0.0, 1.0));
}
#endif

vec4 Picture(vec2 uv) {
#if MIXED
    // A triangle is all text or all art, so a branch on its edge leaves each pixel one texture to read. What needs
    // derivatives is worked out before it, where every pixel still runs.
    vec2 across = dFdx(uv);
    vec2 up = dFdy(uv);
#if MIP_LEVELS
    vec4 art = texture(uImage, uv, -0.6);
#endif
    if (vEdge > 0.0)
        return Coverage(textureLod(uField, uv, 0.0).r, across, up, textureSize(uField, 0).x);
#if MIP_LEVELS
    return art;
#else
    return textureLod(uImage, uv, 0.0);
#endif
#elif DISTANCE_FIELD
    return Coverage(texture(uImage, uv).r, dFdx(uv), dFdy(uv), textureSize(uImage, 0).x);
#elif MIP_LEVELS
    // The bias keeps a level until it is halved on screen, which is as far as bilinear filtering stays clean.
    return texture(uImage, uv, -0.6);
#else
    // With one level a bias changes nothing, but it would still make a software renderer work out the level.
    return texture(uImage, uv);
#endif
}

float Random(vec2 cell) { return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453); }

float Noise(vec2 point) {
    vec2 cell = floor(point);
    vec2 t = smoothstep(0.0, 1.0, point - cell);
    return mix(mix(Random(cell), Random(cell + vec2(1, 0)), t.x),
               mix(Random(cell + vec2(0, 1)), Random(cell + vec2(1, 1)), t.x), t.y);
}

void main() {
    vec2 local = Within(uLocal, vUv);

#if SCROLL
    vec2 scrolled = Within(uPicture, vUv) * uTiling.xy + uTiling.zw;
    scrolled = mix(scrolled, fract(scrolled), uRepeat);
    vec4 color = Read(uImage, uPicture, scrolled) * IsInside(scrolled);
#else
    vec4 color = Picture(vUv);
#endif

#if OUTLINE
    color *= IsInside(Within(uPicture, vUv));
    vec2 texels = (uPicture.zw - uPicture.xy) * vec2(textureSize(uImage, 0));
    vec2 reach = uOutlineThickness * max(texels.x, texels.y) / texels;
    float around = 0.0;
    for (int i = 0; i < 12; ++i) {
        float angle = radians(30.0) * float(i);
        vec2 point = Within(uPicture, vUv) + reach * vec2(cos(angle), sin(angle));
        around = max(around, Read(uImage, uPicture, point).a * IsInside(point));
    }
#endif

    float opacity = color.a * vColor.a;
#if OUTLINE
    vec4 outline = uOutlineColor * around * (1.0 - color.a) * vColor.a;
#endif
    color *= vColor;

#if RECOLOR
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), uGrayscale);
    color.rgb = color.rgb * (1.0 - uOverlay.a) + uOverlay.rgb * opacity;
    vec3 glow = uGlow;
#if ADDITIVE_TEXTURE
    glow *= Read(uGlowImage, uGlowRect, fract(local * uGlowTiling.xy + uGlowTiling.zw)).rgb;
#endif
    color.rgb += glow * opacity;
#endif

#if OUTLINE
    color += outline;
#endif

#if DISSOLVE
    const float Rim = 0.08;
    float left = 0.7 * Noise(local * 6.0) + 0.3 * Noise(local * 15.0) - mix(-Rim, 1.0, uDissolve);
    float rim = 1.0 - smoothstep(0.6 * Rim, Rim, left);
    color.rgb = color.rgb * (1.0 - rim * uDissolveEdge.a) + uDissolveEdge.rgb * rim * color.a;
    color *= smoothstep(0.0, 0.02, left);
#endif

#if MASK_TEXTURE
    color *= Read(uMaskImage, uMaskRect, clamp(local * uMaskTiling.xy + uMaskTiling.zw, 0.0, 1.0)).a;
#endif

#if WORLD_MASK
    color *= abs(uWorldMaskInverted - Read(uWorldMaskImage, uWorldMaskRect, vMask).a * IsInside(vMask));
#endif

    oColor = color;
}
)";

// Each macro is defined whether its bit is set or not, since the bodies test them with #if, and
// GLSL ES does not accept an undefined name there. A new switch in a body therefore needs a row in
// this table too. When MIXED and DISTANCE_FIELD are both set, the fragment body takes the MIXED
// path, as it tests that first.
std::string Preamble(std::uint32_t features) {
    constexpr std::pair<const char*, std::uint32_t> Switches[] = {
        {"DISTANCE_FIELD", ShaderFeature::DistanceField},
        {"RECOLOR", ShaderFeature::Recolor},
        {"ADDITIVE_TEXTURE", ShaderFeature::AdditiveTexture},
        {"DISSOLVE", ShaderFeature::Dissolve},
        {"OUTLINE", ShaderFeature::Outline},
        {"MASK_TEXTURE", ShaderFeature::MaskTexture},
        {"SCROLL", ShaderFeature::Scroll},
        {"WORLD_MASK", ShaderFeature::WorldMask},
        {"MIP_LEVELS", ShaderFeature::MipLevels},
        {"MIXED", ShaderFeature::Mixed},
    };
    // The version line has to come before everything else in the source, so nothing may be put
    // ahead of it. SPREAD carries the field's range into the shader: the values 0 to 1 span 2 * 12
    // = 24 texels, so a value 0.25 above the edge lies 6 texels inside the shape. At the edge
    // itself the coverage is 0.5.
    std::string text = fmt::format("#version 300 es\n#define SPREAD {}\n", DistanceField::Spread);
    // The d format prints the bool as 1 or 0, where the default would print true or false, which
    // #if cannot evaluate.
    for (const auto& [name, bit] : Switches)
        text += fmt::format("#define {} {:d}\n", name, (features & bit) != 0);
    return text;
}

} // namespace

std::string VertexShaderSource(std::uint32_t features) {
    return Preamble(features) + VertexBody;
}

// Some steps rely on their place. The outline is worked out from the alpha before tinting but
// added after recolouring, so grayscale, overlay and glow leave its colour alone. Dissolve
// subtracts mix(-0.08, 1, uDissolve) from noise between 0 and 1: at 0 at least 0.08 is left, so
// there is no rim and no fading, and at 1 nothing above 0 is left, so the pixel is clear. The
// world mask multiplies by alpha, or by 1 - alpha when inverted; outside its rectangle alpha
// counts as 0, which hides the pixel or, inverted, shows it whole.
std::string FragmentShaderSource(std::uint32_t features) {
    return Preamble(features) + FragmentBody;
}

} // namespace Engine
