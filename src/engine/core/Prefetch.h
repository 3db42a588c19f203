#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Engine {

inline constexpr std::size_t CacheLine = 64;

// Asks for every cache line that the values lie on, without waiting for them.
template <class T>
void PrefetchAll(std::span<const T> values) {
    if (values.empty())
        return;
    // A line at a time from the first byte's to the last byte's, each asked for at its first byte among the values.
    const auto* const first = reinterpret_cast<const char*>(values.data());
    const std::size_t offset = reinterpret_cast<std::uintptr_t>(first) % CacheLine;
    for (std::size_t at = 0; at < offset + values.size_bytes(); at += CacheLine)
        __builtin_prefetch(first + (at > 0 ? at - offset : 0));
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
