#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/OpaqueBlocks.h"
#include "engine/render/PassInlining.h"
#include "engine/render/RenderPass.h"

#include <GLES3/gl3.h>

#include <optional>
#include <span>

// What the device's files share.
namespace Engine {

struct GpuTexture {
    GLuint Name = 0;
    // For a render target, with the size it was last given.
    GLuint Framebuffer = 0;
    glm::ivec2 TargetSize{};
    // Of a picture's storage, once it has some: how many levels it holds, and which of the picture's levels is its
    // first. A picture drawn only shrunk never needs its full size.
    int Levels = 0;
    int Top = 0;
    // Every texel has full alpha, so whatever is drawn from it alone covers what lies beneath.
    bool Opaque = false;
    // For a picture, judged on its full size: which blocks of texels have full alpha throughout.
    OpaqueBlocks Blocks;
    // As last set, so that batches that agree send nothing.
    GLint MinFilter = GL_LINEAR;
    GLint MagFilter = GL_LINEAR;
    // Changes whenever the texels may have: no two textures, nor two states of one, share it.
    std::uint64_t Content = 0;
};

namespace Device {

Placement PlacementOf(const RenderPass& pass);
// The number of the pass's first batch, counted on across the screen's passes.
std::size_t FirstBatchOf(std::span<const RenderPass> passes, std::size_t pass);
// Whether six indices make one upright rectangle, and where it lies in pixels.
std::optional<Rect> UprightRectangle(const Batcher& batcher, std::span<const std::uint32_t> indices,
                                     const Placement& place);

} // namespace Device

} // namespace Engine
