#pragma once

#include <string_view>

namespace Engine {

// What drawing does so that a driver gives back the memory of art that nothing shows any longer, each step for the
// driver that needs it. Each is kept because the session of brimlet-bench's PeakMemoryInAWindow, six scenes drawn in a
// window, peaked higher without it, under Mesa's software renderer, llvmpipe, the only driver it was measured on.
// Finishing the frame before and after textures are deleted was tried too, and changed nothing there, so the device
// does not.
struct DriverGiveBack {
    // The old scene's nodes, with the art that only they show, live until the end of the frame that replaces them, so
    // drawing the new scene in that frame holds both scenes' art at once: it shows from the next frame on. Without
    // this, under llvmpipe, the session peaked 16 MiB higher.
    bool HoldFrameAfterSceneSwitch = false;

    // For the driver that names itself so (GL_RENDERER).
    static DriverGiveBack ForRenderer(std::string_view renderer);
    // For that of the current context.
    static DriverGiveBack ForCurrentContext();
};

} // namespace Engine
