#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Engine {

inline constexpr std::size_t CacheLine = 64;

// Asks for every cache line that the values lie on, without waiting for them.
template <class T>
void PrefetchAll(std::span<const T> values) {
    const auto begin = reinterpret_cast<std::uintptr_t>(values.data());
    const std::uintptr_t end = begin + values.size_bytes();
    for (std::uintptr_t line = begin & ~(CacheLine - 1); line < end; line += CacheLine)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

// For a loop over many items whose lines lie apart, which would otherwise wait on each item's misses in turn. Before
// the item at `next`, takes the items ahead a step further: step s for the one steps - s places ahead, so that each
// step comes once the lines that the one before asked for are in. A loop that calls it from next = -steps on gives
// every item every step, in order.
template <class T, class Foresee>
void ForeseeAhead(std::span<T> items, std::ptrdiff_t next, int steps, Foresee&& foresee) {
    for (int step = 0; step < steps; ++step)
        if (const std::ptrdiff_t ahead = next + steps - step; ahead >= 0 && ahead < std::ssize(items))
            foresee(items[ahead], step);
}

}
