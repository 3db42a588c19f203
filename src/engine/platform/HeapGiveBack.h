#pragma once

namespace Engine {

// A step that gives memory back to the system, kept because the session of brimlet-bench's PeakMemoryInAWindow, six
// scenes drawn in a window, peaked higher without it, under glibc 2.36. The driver's steps are the render back end's
// (engine/render/DriverGiveBack.h).
//
// glibc raises the size from which it serves a block straight from the system to that of each large block freed, and
// so kept a scene's pixels in its heap after the scene had gone, where the next scene's, of other sizes, fit only in
// part. Blocks of 1 MiB and more now always come from the system and go back to it when freed: without this, the
// session peaked 26 MiB higher. For the whole process, as every platform is made.
void KeepLargeBlocksOutOfTheHeap();

} // namespace Engine
