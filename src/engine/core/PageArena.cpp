#include "engine/core/PageArena.h"

#include "engine/core/Prefetch.h"

#include <sys/mman.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>

namespace Engine {

namespace {

std::size_t RoundUp(std::size_t value, std::size_t step) {
    return (value + step - 1) / step * step;
}

}

PageArena::PageArena(std::size_t regionSize) : _regionSize(RoundUp(std::max<std::size_t>(regionSize, 1), PageSize)) {}

PageArena::~PageArena() {
    for (const auto& [region, size] : _regions) {
#if __has_feature(address_sanitizer)
        __lsan_unregister_root_region(region, size);
#endif
        munmap(region, size);
    }
}

void* PageArena::do_allocate(std::size_t bytes, std::size_t alignment) {
    bytes = std::max<std::size_t>(bytes, 1);
    if (const auto kept = _returned.find({bytes, alignment}); kept != _returned.end() && !kept->second.empty()) {
        void* block = kept->second.back();
        kept->second.pop_back();
        return block;
    }
    // On a cache line at least, so that each block of a pool whose blocks are a multiple of a line begins one.
    const std::size_t boundary = std::max(alignment, CacheLine);
    if (bytes > SIZE_MAX / 2 || boundary > SIZE_MAX / 2)
        throw std::bad_alloc();
    void* at = _next;
    std::size_t room = static_cast<std::size_t>(_end - _next);
    if (!_next || !std::align(boundary, bytes, at, room)) {
        // What is left of the last region stays unused. A region begins on a page, so it needs room for more only
        // where the alignment is coarser.
        Reserve(RoundUp(bytes, PageSize) + (boundary > PageSize ? boundary - PageSize : 0));
        at = _next;
        room = static_cast<std::size_t>(_end - _next);
        if (!std::align(boundary, bytes, at, room))
            throw std::bad_alloc();
    }
    _next = static_cast<char*>(at) + bytes;
    return at;
}

void PageArena::do_deallocate(void* block, std::size_t bytes, std::size_t alignment) {
    _returned[{std::max<std::size_t>(bytes, 1), alignment}].push_back(block);
}

void PageArena::Reserve(std::size_t bytes) {
    const std::size_t size = std::max(bytes, _regionSize);
    // A little more than asked for, so that the region can begin on a page boundary.
    void* mapped = mmap(nullptr, size + PageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    char* const begin = static_cast<char*>(mapped);
    const std::size_t lead = (PageSize - reinterpret_cast<std::uintptr_t>(begin) % PageSize) % PageSize;
    if (lead > 0)
        munmap(begin, lead);
    if (const std::size_t tail = PageSize - lead; tail > 0)
        munmap(begin + lead + size, tail);
    _next = begin + lead;
    _end = _next + size;
    _reserved += size;
    _regions.emplace_back(_next, size);
#if __has_feature(address_sanitizer)
    // What objects here point to is still reachable for the leak check.
    __lsan_register_root_region(_next, size);
#endif
    // Where the system gives no large pages, the region works as it is.
    madvise(_next, size, MADV_HUGEPAGE);
}

}
