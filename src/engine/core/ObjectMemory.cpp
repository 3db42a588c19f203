/*
 * Puts one mutex around unsynchronized pools that draw their memory from a PageArena, and shares a
 * single instance of them with all callers. The arena needs no lock of its own, because it is
 * reached only through the pools.
 */
#include "engine/core/ObjectMemory.h"

#include "engine/core/PageArena.h"

#include <mutex>

namespace Engine {
namespace {

// Objects belong to the main thread, but the last share of one may go on another.
class LockedPools final : public std::pmr::memory_resource {
private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        const std::scoped_lock lock(_mutex);
        return _pools.allocate(bytes, alignment);
    }

    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override {
        const std::scoped_lock lock(_mutex);
        _pools.deallocate(block, bytes, alignment);
    }

    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    std::mutex _mutex;
    // Must stay above _pools, which is built with its address.
    PageArena _pages;
    std::pmr::unsynchronized_pool_resource _pools{&_pages};
};

}

std::pmr::memory_resource& ObjectMemory() {
    static auto* const memory = new LockedPools;
    return *memory;
}

}
