#pragma once

#include "kit/common/TypeName.h"

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <type_traits>

namespace Mox::Common {

// What all the Singleton types share.
class Singletons {
public:
    // Sets every instance made so far aside, and the next use of each makes a new one, as in a new process. The old
    // ones are kept, never destroyed. For tests that run many games in one process; call it while none runs.
    static void StartOver();
    // For what a run prepares once outside a Singleton: `forget` drops it at the next StartOver.
    static void AtStartOver(void (*forget)());

private:
    template <class T>
    friend class Singleton;

    static std::recursive_mutex& CreationLock();
    static void Keep(void* instance);
};

// One instance for the whole process, made on first use from any thread. T keeps its constructor private and says
// `friend Singleton;`. The instance is never destroyed, so nothing depends on the order of static destruction.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() {
        if (T* instance = _instance.load(std::memory_order_acquire))
            return *instance;
        const std::scoped_lock lock(Singletons::CreationLock());
        if (!_instance.load(std::memory_order_relaxed)) {
            _instance.store(CreateInstance(), std::memory_order_release);
            Singletons::AtStartOver(&Forget);
        }
        return *_instance;
    }

    // Never creates it.
    static bool IsValidInstance() { return _instance != nullptr; }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static T* CreateInstance() {
        if constexpr (std::is_default_constructible_v<T>)
            throw std::logic_error(
                ShortTypeName<T>() +
                " has at least one accesible ctor making it impossible to enforce singleton behaviour");
        else
            return new T();
    }

    static void Forget() { Singletons::Keep(_instance.exchange(nullptr)); }

    static inline std::atomic<T*> _instance = nullptr;
};

}
