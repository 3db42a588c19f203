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

} // namespace Engine
