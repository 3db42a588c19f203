#pragma once

#include "engine/render/RenderPass.h"

#include <span>
#include <vector>

namespace Engine {

// How a pass's world lands on the framebuffer bound for it. View takes the world to clip space, as the shader wants it.
struct Placement {
    // From the bottom left of the viewport.
    glm::vec2 PixelOf(glm::vec2 world) const { return (world - Origin) * PixelsPerUnit + PixelMin; }

    glm::vec4 View;
    glm::vec2 Origin;
    glm::vec2 PixelsPerUnit;
    glm::vec2 PixelMin{0};
};

// A camera's texture that the screen shows once, as one plain upright quad, and that nothing else reads. Its pass is
// drawn straight into the quad's place on the screen: a software renderer then neither fills the texture nor copies
// it, and need not finish the one before it begins the other.
struct InlinedPass {
    const RenderPass* Pass = nullptr;
    const Batcher::Batch* Shown = nullptr;
    Placement Place;
    // The pixels that the quad covers, from the viewport's bottom left.
    glm::ivec2 ScissorMin{};
    glm::ivec2 ScissorSize{};
};

// Those of `passes` that can be drawn so, into `found`, which keeps its storage from frame to frame.
void FindInlinedPasses(std::span<const RenderPass> passes, std::vector<InlinedPass>& found);

} // namespace Engine
