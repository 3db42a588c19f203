#include "engine/platform/MemoryMeasures.h"

#include <GLES3/gl3.h>
#include <malloc.h>

namespace Engine {

void MemoryMeasures::KeepLargeBlocksOutOfTheHeap() {
    constexpr int LargestHeapBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LargestHeapBlock);
}

MemoryMeasures MemoryMeasures::ForRenderer(std::string_view renderer) {
    return {.HoldFrameAfterSceneSwitch = renderer.starts_with("llvmpipe")};
}

MemoryMeasures MemoryMeasures::ForCurrentContext() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return ForRenderer(renderer ? renderer : "");
}

} // namespace Engine
