#pragma once

#include "kit/common/TypeName.h"

#include <atomic>
#include <stdexcept>
#include <type_traits>

namespace Mox::Common {

// One instance for the whole process, made on first use from any thread. T keeps its constructor private and says
// `friend Singleton;`. The instance is never destroyed, so nothing depends on the order of static destruction.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() {
        [[maybe_unused]] static const bool created = (_instance = CreateInstance(), true);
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

    static inline std::atomic<T*> _instance = nullptr;
};

}
