#include "allocations/Allocations.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

namespace {

std::atomic<uint64_t> allocations = 0;

void Count() {
    allocations.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

uint64_t Tools::AllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

std::optional<double> Tools::PeakResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6));
    }
    return std::nullopt;
}

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)

// The sanitizer must keep its own operator new, so listen to that. It reports malloc too.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) { // NOLINT(bugprone-reserved-identifier)
    Count();
}

#else

// The array and non-throwing forms come down to these, and the library's operator delete calls free.
void* operator new(size_t size) {
    Count();
    if (void* memory = std::malloc(std::max<size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

void* operator new(size_t size, std::align_val_t alignment) {
    Count();
    if (void* memory = nullptr;
        posix_memalign(&memory, std::max(static_cast<size_t>(alignment), sizeof memory), size) == 0)
        return memory;
    throw std::bad_alloc();
}

#endif
