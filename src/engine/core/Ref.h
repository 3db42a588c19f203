#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <cstddef>

namespace Engine {

// A handle that reads as empty once its target is destroyed; using an empty one throws EmptyRefError.
// T may be incomplete, or an interface of a class that also derives from Object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target), _id(target ? IdOf(*target) : ObjectId{}) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _id(other.Id()) {}

    T* Get() const { return _id.IsAlive() ? _target : nullptr; }
    ObjectId Id() const { return _id; }
    // For a loop over many handles: asks for what Get reads, so that a later step can test it without waiting.
    void PrefetchLife() const { _id.PrefetchLife(); }
    explicit operator bool() const { return _id.IsAlive(); }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_id.IsAlive())
            throw EmptyRefError();
        return _target;
    }

    // Empty handles are all equal.
    friend bool operator==(const Ref& left, const Ref& right) { return left.Get() == right.Get(); }

private:
    template <class U>
    static ObjectId IdOf(U& target) {
        if constexpr (std::derived_from<U, Object>)
            return target.Id();
        else
            return dynamic_cast<const Object&>(target).Id();
    }

    T* _target = nullptr;
    ObjectId _id;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

}
