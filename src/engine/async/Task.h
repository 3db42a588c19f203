#pragma once

#include "engine/async/Cancellation.h"
#include "engine/async/Coroutine.h"

#include <exception>
#include <optional>
#include <variant>

namespace Engine {

enum class TaskStatus { Pending = 0, Succeeded = 1, Faulted = 2, Cancelled = 3 };

template <class T = void>
class Task;

namespace Detail {

struct TaskState {
    // Logs an error that nobody took.
    ~TaskState();

    void SetError(std::exception_ptr error, const std::source_location& place);
    // Settles the status by what was stored, then runs the continuations in order.
    void Finish();
    void RethrowIfFailed();

    TaskStatus Status = TaskStatus::Pending;
    std::exception_ptr Error;
    std::source_location ErrorPlace;
    bool ErrorTaken = false;
    std::vector<std::function<void()>> Continuations;
};

template <class T>
using StoredResult = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskStateOf : TaskState {
    std::optional<StoredResult<T>> Value;
};

class TaskPromiseBase : public Coroutine {
public:
    std::suspend_never initial_suspend(const std::source_location& place = std::source_location::current()) noexcept {
        _place = place;
        return {};
    }

    struct FinalAwaiter : std::suspend_always {
        TaskPromiseBase* Promise;
        void await_suspend(std::coroutine_handle<>) const noexcept { Promise->End(); }
    };
    FinalAwaiter final_suspend() noexcept { return {{}, this}; }

    void unhandled_exception() { _state->SetError(std::current_exception(), _place); }

protected:
    std::shared_ptr<TaskState> _state;

private:
    void End();
};

template <class T>
class TaskResultPromise : public TaskPromiseBase {
public:
    void return_value(T value) { static_cast<TaskStateOf<T>&>(*_state).Value.emplace(std::move(value)); }
};

template <>
class TaskResultPromise<void> : public TaskPromiseBase {
public:
    void return_void() {}
};

}

// The result of a coroutine, which starts when it is called and runs on whether or not anyone keeps the task. Copies
// share the result and any number of coroutines may await it; they resume as soon as it ends. An error that nobody
// awaited is logged when the last copy goes.
template <class T>
class [[nodiscard]] Task {
public:
    class promise_type final : public Detail::TaskResultPromise<T> {
    public:
        promise_type() = default;
        template <class First, class... Rest>
        explicit promise_type(First& first, Rest&...) {
            this->HoldIfShared(first);
        }

        Task get_return_object() {
            this->_handle = std::coroutine_handle<promise_type>::from_promise(*this);
            auto state = std::make_shared<State>();
            this->_state = state;
            return Task(std::move(state));
        }
    };

    // Has succeeded already, with a default result.
    Task() = default;

    static Task Completed(Detail::StoredResult<T> value = {}) {
        Task task(std::make_shared<State>());
        task._state->Value.emplace(std::move(value));
        task._state->Finish();
        return task;
    }

    TaskStatus Status() const { return _state ? _state->Status : TaskStatus::Succeeded; }
    bool IsDone() const { return Status() != TaskStatus::Pending; }

    // Rethrows a failure, and throws std::logic_error while pending. A result that cannot be copied is given once.
    T Result() const {
        if (_state)
            _state->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) {
            if constexpr (std::is_default_constructible_v<T>) {
                if (!_state)
                    return T{};
            }
            if (!_state)
                throw EmptyRefError();
            if constexpr (std::is_copy_constructible_v<T>)
                return *_state->Value;
            else
                return std::move(*_state->Value);
        }
    }

    // Runs the callback when the task ends, however it ends, or at once if it has.
    void WhenDone(std::function<void()> callback) const {
        if (IsDone())
            callback();
        else
            _state->Continuations.push_back(std::move(callback));
    }

    // Says that nobody will await this.
    void Forget() const {}

    // Awaiting is for tasks and routines only.
    struct Awaiter {
        Task Awaited;
        bool await_ready() const { return Awaited.IsDone(); }
        template <std::derived_from<Coroutine> Promise>
        void await_suspend(std::coroutine_handle<Promise> handle) const {
            Awaited.WhenDone([waiter = Ref<Coroutine>(handle.promise())] {
                if (waiter)
                    waiter->Resume();
            });
        }
        T await_resume() const { return Awaited.Result(); }
    };
    Awaiter operator co_await() const { return {*this}; }

private:
    template <class>
    friend class CompletionSource;
    using State = Detail::TaskStateOf<T>;

    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

// A task that is ended by hand. Copies share it, and only the first ending counts: later ones answer false.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsDone() const { return _state->Status != TaskStatus::Pending; }
    auto operator co_await() const { return GetTask().operator co_await(); }

    bool Complete(Detail::StoredResult<T> value = {}) const {
        return End([&](auto& state) { state.Value.emplace(std::move(value)); });
    }

    bool Fail(std::exception_ptr error, const std::source_location& place = std::source_location::current()) const {
        return End([&](auto& state) { state.SetError(std::move(error), place); });
    }

    bool Cancel() const { return Fail(std::make_exception_ptr(CancelledError())); }

private:
    template <class Store>
    bool End(Store store) const {
        if (IsDone())
            return false;
        // Whoever resumes may destroy this source.
        const auto state = _state;
        store(*state);
        state->Finish();
        return true;
    }

    std::shared_ptr<Detail::TaskStateOf<T>> _state = std::make_shared<Detail::TaskStateOf<T>>();
};

}
