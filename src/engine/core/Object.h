#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace Engine {

class Type;
template <class T>
class TypeBuilder;

// In the public part of a plain struct whose fields ENGINE_DESCRIBE lists (see Describe.h).
#define ENGINE_RECORD(Name)                                                                                            \
    static const ::Engine::Type& StaticType();                                                                         \
    static void Describe(::Engine::TypeBuilder<Name>& type)

// The same for a class derived from Object.
#define ENGINE_OBJECT(Name)                                                                                            \
    const ::Engine::Type& GetType() const override {                                                                   \
        return StaticType();                                                                                           \
    }                                                                                                                  \
    ENGINE_RECORD(Name)

// Thrown where a raw pointer would have been null or dangling.
class EmptyRefError : public std::logic_error {
public:
    EmptyRefError() : std::logic_error("The object is missing or has been destroyed") {}
};

// Names one object for good: no later object gets the same id.
struct ObjectId {
    std::uint32_t Slot = 0;
    std::uint32_t Generation = 0;

    bool IsAlive() const { return Generation != 0 && generations[Slot] == Generation; }
    // Asks for the line that IsAlive reads, without waiting for it.
    void PrefetchLife() const {
        if (Generation != 0)
            __builtin_prefetch(&generations[Slot]);
    }
    friend bool operator==(ObjectId, ObjectId) = default;

private:
    friend class Object;
    static inline std::uint32_t* generations = nullptr;
};

// Anything with identity: a Ref can watch it, a Signal can have it as a listener's owner, and, when a shared_ptr owns
// it, its member coroutines keep it in memory. It may live anywhere; ids and Refs belong to the main thread.
class Object : public std::enable_shared_from_this<Object> {
public:
    ENGINE_RECORD(Object);

    Object() = default;
    // A copy is another object.
    Object(const Object&) noexcept : enable_shared_from_this() {}
    Object& operator=(const Object&) noexcept { return *this; }
    virtual ~Object() { Expire(); }

    virtual const Type& GetType() const { return StaticType(); }

    // False once destroyed, though a coroutine or callback may still hold the memory.
    bool IsAlive() const { return !_expired; }
    ObjectId Id() const;

protected:
    // Every Ref to this reads as empty from now on.
    void Expire();
    // Empties the Refs taken so far but stays alive, for an object that goes back to a pool.
    void ExpireRefs();

private:
    mutable ObjectId _id;
    bool _expired = false;
};

// Shared ownership of an object's memory, for a callback that must run even after the object was destroyed.
template <class T>
std::shared_ptr<T> Hold(T& object) {
    return std::shared_ptr<T>(object.shared_from_this(), &object);
}

}
