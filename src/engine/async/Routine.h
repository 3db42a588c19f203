#pragma once

#include "engine/async/Coroutine.h"

#include <utility>

namespace Engine {

// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Coroutine& coroutine) : _coroutine(coroutine) {}

    bool IsRunning() const { return static_cast<bool>(_coroutine); }

    // A routine may stop itself; it then ends when it next waits.
    void Stop() {
        if (const auto coroutine = std::exchange(_coroutine, nullptr))
            coroutine->Stop();
    }

private:
    Ref<Coroutine> _coroutine;
};

// A coroutine that has no result and can be stopped wherever it waits. It does nothing until it is started, usually by
// Component::StartRoutine.
class [[nodiscard]] Routine {
public:
    class promise_type final : public Coroutine {
    public:
        promise_type() = default;
        template <class First, class... Rest>
        explicit promise_type(First& first, Rest&...) {
            HoldIfShared(first);
        }

        Routine get_return_object(const std::source_location& place = std::source_location::current()) {
            _handle = std::coroutine_handle<promise_type>::from_promise(*this);
            _place = place;
            return Routine(*this);
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept : _unstarted(std::exchange(other._unstarted, nullptr)) {}
    ~Routine();

    // Runs the first step at once. The routine belongs to no object.
    RoutineHandle Start() &&;

private:
    friend class Component;
    explicit Routine(Coroutine& coroutine) : _unstarted(coroutine) {}

    Ref<Coroutine> _unstarted;
};

}
