#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Engine {

// Asks for every cache line that the values lie on, without waiting for them.
template <class T>
void PrefetchAll(std::span<const T> values) {
    constexpr std::uintptr_t Line = 64;
    const auto begin = reinterpret_cast<std::uintptr_t>(values.data());
    const std::uintptr_t end = begin + values.size_bytes();
    for (std::uintptr_t line = begin & ~(Line - 1); line < end; line += Line)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

}
