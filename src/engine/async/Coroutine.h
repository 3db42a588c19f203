#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <source_location>

namespace Engine {

// What the promises of tasks and routines share. Whoever will resume one holds a Ref to it, so one that has been
// stopped in the meantime is simply not there.
class Coroutine : public Object {
public:
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;

    void Resume();
    // Frees it where it waits; one that is running goes when it next waits.
    void Stop();

    static std::size_t LiveCount();
    static void StopAll();

protected:
    Coroutine();
    ~Coroutine() override;

    // A member coroutine keeps its object in memory, if a shared_ptr owns that object.
    template <class First>
    void HoldIfShared(First& first) {
        if constexpr (requires { first.weak_from_this().lock(); })
            _owner = first.weak_from_this().lock();
    }

    std::coroutine_handle<> _handle;
    std::source_location _place;

private:
    std::shared_ptr<const void> _owner;
    Coroutine* _older = nullptr;
    Coroutine* _newer = nullptr;
    bool _running = false;
    bool _stopped = false;
};

}
