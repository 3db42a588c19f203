/*
 * Chooses the steps by how the renderer's name begins, whatever follows.
 */
#include "engine/render/DriverGiveBack.h"

#include <GLES3/gl3.h>

namespace Engine {

DriverGiveBack DriverGiveBack::ForRenderer(std::string_view renderer) {
    return {.HoldFrameAfterSceneSwitch = renderer.starts_with("llvmpipe")};
}

DriverGiveBack DriverGiveBack::ForCurrentContext() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // With no current context the name is null, from which no string_view may be made.
    return ForRenderer(renderer ? renderer : "");
}

} // namespace Engine
