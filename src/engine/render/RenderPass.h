#pragma once

#include "engine/render/DrawList.h"

namespace Engine {

// One camera's share of a frame.
struct RenderPass {
    // Null for the screen.
    const RenderTexture* Target = nullptr;
    // The pixels that the target has on the device.
    glm::ivec2 TargetSize{};
    // As a share of the target.
    Rect Viewport;
    std::optional<VertexColor> Background;
    DrawList List;
};

struct PixelBounds {
    glm::ivec2 Min;
    glm::ivec2 Size;
};

inline PixelBounds Overlap(const PixelBounds& a, const PixelBounds& b) {
    const glm::ivec2 min = glm::max(a.Min, b.Min);
    return {min, glm::max(glm::min(a.Min + a.Size, b.Min + b.Size) - min, glm::ivec2(0))};
}

// The pixels of its target that a pass draws on.
inline PixelBounds ViewportOf(const RenderPass& pass) {
    const glm::ivec2 min = glm::round(pass.Viewport.Min * glm::vec2(pass.TargetSize));
    return {min, glm::ivec2(glm::round(pass.Viewport.Max * glm::vec2(pass.TargetSize))) - min};
}

} // namespace Engine
