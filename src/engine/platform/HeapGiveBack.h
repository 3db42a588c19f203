#pragma once

#include <string_view>

namespace Engine {

// What the engine does so that memory which nothing shows any longer goes back, each for the library or driver that
// needs it, in this one place. Each is kept because the session of brimlet-bench's PeakMemoryInAWindow, six scenes
// drawn in a window, peaked higher without it: under glibc 2.36 and Mesa's software renderer, llvmpipe, the only
// driver it was measured on. Finishing the frame before and after textures are deleted was tried too, and changed
// nothing there, so the device does not.
struct MemoryMeasures {
    // glibc raises the size from which it serves a block straight from the system to that of each large block freed,
    // and so kept a scene's pixels in its heap after the scene had gone, where the next scene's, of other sizes, fit
    // only in part. Blocks of 1 MiB and more now always come from the system and go back to it when freed: without
    // this, the session peaked 26 MiB higher. For every platform, as it is made.
    static void KeepLargeBlocksOutOfTheHeap();

    // The old scene's nodes, with the art that only they show, live until the end of the frame that replaces them, so
    // drawing the new scene in that frame holds both scenes' art at once: it shows from the next frame on. Without
    // this, under llvmpipe, the session peaked 16 MiB higher.
    bool HoldFrameAfterSceneSwitch = false;

    // For the driver that names itself so (GL_RENDERER).
    static MemoryMeasures ForRenderer(std::string_view renderer);
    // For that of the current context.
    static MemoryMeasures ForCurrentContext();
};

} // namespace Engine
