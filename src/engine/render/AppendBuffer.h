#pragma once

#include <span>
#include <vector>

namespace Engine {

// A list that is refilled every frame. Unlike a vector it hands out room for several values after a single check,
// and does not clear that room first.
template <class T>
class AppendBuffer {
public:
    // The caller writes all of them.
    [[gnu::always_inline]] T* Append(std::size_t count) {
        if (_size + count > _storage.size()) [[unlikely]]
            Grow(_size + count);
        _size += count;
        return _storage.data() + _size - count;
    }

    void Clear() { _size = 0; }
    std::size_t Size() const { return _size; }
    std::span<const T> View() const { return {_storage.data(), _size}; }

private:
    // Apart, so that what Append leaves in its callers is a comparison and an addition.
    [[gnu::noinline]] void Grow(std::size_t size) { _storage.resize(2 * size); }

    std::vector<T> _storage;
    std::size_t _size = 0;
};

} // namespace Engine
