#pragma once

#include <cstdint>
#include <optional>

namespace Tools {

// Calls of operator new so far, on all threads. Link the target `allocation-counter`.
uint64_t AllocationCount();

// The most that the process has held resident at once, in KiB; none where the system does not tell.
std::optional<double> PeakResidentKiB();

} // namespace Tools
