#pragma once

#include <cstdint>

namespace Tools {

// Calls of operator new so far, on all threads. Link the target `allocation-counter`.
uint64_t AllocationCount();

} // namespace Tools
