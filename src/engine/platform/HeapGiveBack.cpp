/*
 * Fixes glibc's mmap threshold at 1 MiB, which also stops its automatic adjustment.
 */
#include "engine/platform/HeapGiveBack.h"

#include <malloc.h>

namespace Engine {

void KeepLargeBlocksOutOfTheHeap() {
    constexpr int LargestHeapBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LargestHeapBlock);
}

} // namespace Engine
