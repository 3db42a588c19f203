#pragma once

#include <memory>
#include <memory_resource>

namespace Engine {

// Where nodes and components live: in pools of their own, apart from strings, vectors and passing temporaries, so
// that the objects made together lie together and a frame that visits thousands of them reads few lines and pages.
// It is never released, since a coroutine or callback may hold an object's memory past the end of the world.
std::pmr::memory_resource& ObjectMemory();

template <class T, class... Args>
std::shared_ptr<T> MakeObject(Args&&... args) {
    return std::allocate_shared<T>(std::pmr::polymorphic_allocator<T>(&ObjectMemory()), std::forward<Args>(args)...);
}

}
