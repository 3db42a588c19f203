#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

// Reuses things, last in first out. Handle is what callers hold: a shared_ptr, a Ref or a pointer.
template <class Handle>
class ObjectPool {
public:
    struct Hooks {
        std::function<Handle()> Create;
        std::function<void(const Handle&)> OnGet;
        std::function<void(const Handle&)> OnRelease;
        // For one that the pool has no room for, and at Clear.
        std::function<void(const Handle&)> OnDiscard;
    };

    explicit ObjectPool(Hooks hooks, std::size_t capacity = 10, std::size_t maxIdle = 10000)
        : _hooks(std::move(hooks)), _maxIdle(maxIdle) {
        _idle.reserve(capacity);
    }

    // Empty only when Create gives nothing.
    Handle Get() {
        Handle handle{};
        // An idle one may have been destroyed with its scene.
        while (!handle && !_idle.empty()) {
            handle = std::move(_idle.back());
            _idle.pop_back();
        }
        if (!handle)
            handle = _hooks.Create();
        Call(_hooks.OnGet, handle);
        return handle;
    }

    // Throws std::logic_error for one that is already in the pool.
    void Release(Handle handle) {
        if (!handle)
            return;
        if (std::ranges::find(_idle, handle) != _idle.end())
            throw std::logic_error("This object is already back in its pool");
        Call(_hooks.OnRelease, handle);
        if (_idle.size() < _maxIdle)
            _idle.push_back(std::move(handle));
        else
            Call(_hooks.OnDiscard, handle);
    }

    void Clear() {
        for (const Handle& handle : std::exchange(_idle, {}))
            Call(_hooks.OnDiscard, handle);
    }

    std::size_t IdleCount() const { return _idle.size(); }

private:
    static void Call(const std::function<void(const Handle&)>& hook, const Handle& handle) {
        if (hook && handle)
            hook(handle);
    }

    Hooks _hooks;
    std::size_t _maxIdle;
    std::vector<Handle> _idle;
};

}
