#pragma once

#include <map>
#include <memory_resource>
#include <vector>

namespace Engine {

// Memory taken from the system in large, aligned regions that ask for 2 MiB pages, so that a frame which visits
// thousands of objects misses the address translation cache less. Regions go back to the system only with the arena;
// a block given back is kept for the next request of the same size and alignment. Not thread-safe.
class PageArena final : public std::pmr::memory_resource {
public:
    static constexpr std::size_t PageSize = std::size_t{2} << 20;

    // Regions are whole pages.
    explicit PageArena(std::size_t regionSize = 16 * PageSize);
    PageArena(const PageArena&) = delete;
    PageArena& operator=(const PageArena&) = delete;
    ~PageArena() override;

    std::size_t ReservedBytes() const { return _reserved; }

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    void Reserve(std::size_t bytes);

    std::size_t _regionSize;
    std::size_t _reserved = 0;
    std::vector<std::pair<void*, std::size_t>> _regions;
    char* _next = nullptr;
    char* _end = nullptr;
    std::map<std::pair<std::size_t, std::size_t>, std::vector<void*>> _returned;
};

}
