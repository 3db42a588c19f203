#pragma once

#include "engine/async/Task.h"
#include "engine/async/Time.h"

#include <limits>

namespace Engine {

// What a task or a routine awaits to let frames pass. It is looked at once a frame, and allocates nothing. A cancelled
// token makes it throw CancelledError at the next look.
class [[nodiscard]] Wait {
public:
    bool await_ready() { return _token.IsCancelled() || (_condition && IsOver()); }
    template <std::derived_from<Coroutine> Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        Enlist(handle.promise());
    }
    // False when a condition's time ran out.
    bool await_resume() const;

    // Looks in another phase than Phase::Tasks.
    Wait In(Phase phase) && {
        _phase = phase;
        return std::move(*this);
    }

    bool IsOver();

private:
    friend Wait WaitFrames(int, CancellationToken);
    friend Wait Delay(float, TimeBase, CancellationToken);
    friend Wait WaitUntil(std::function<bool()>, float, TimeBase, CancellationToken);

    explicit Wait(CancellationToken token) : _token(std::move(token)) {}
    void Enlist(Coroutine& coroutine);

    CancellationToken _token;
    Phase _phase = Phase::Tasks;
    std::int64_t _firstFrame = 0;
    TimeBase _timeBase = TimeBase::Scaled;
    double _deadline = 0.0;
    std::function<bool()> _condition;
    bool _timedOut = false;
    std::exception_ptr _error;
};

Wait WaitFrames(int count, CancellationToken token = {});

inline Wait NextFrame(CancellationToken token = {}) {
    return WaitFrames(1, std::move(token));
}

// Until the phase next runs, which may be later in this frame.
inline Wait Yield(Phase phase = Phase::Tasks, CancellationToken token = {}) {
    return WaitFrames(0, std::move(token)).In(phase);
}

// Always at least until the next frame.
Wait Delay(float seconds, TimeBase base, CancellationToken token = {});

inline Wait Delay(float seconds, CancellationToken token = {}) {
    return Delay(seconds, TimeBase::Scaled, std::move(token));
}

inline Wait DelayMs(int milliseconds, CancellationToken token = {}) {
    return Delay(static_cast<float>(milliseconds) / 1000.0f, std::move(token));
}

// Does not wait at all if the condition holds already. Awaiting gives false when the time ran out first.
Wait WaitUntil(std::function<bool()> condition, float timeoutSeconds, TimeBase base = TimeBase::Scaled,
               CancellationToken token = {});

inline Wait WaitUntil(std::function<bool()> condition, CancellationToken token = {}) {
    return WaitUntil(std::move(condition), std::numeric_limits<float>::infinity(), TimeBase::Scaled, std::move(token));
}

// Ends when all have ended, with the first failure among them if there was one.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    for (const Task<T>& task : tasks) {
        const CompletionSource<> ended;
        task.WhenDone([ended] { ended.Complete(); });
        co_await ended;
    }
    std::vector<T> results;
    for (const Task<T>& task : tasks)
        results.push_back(task.Result());
    co_return results;
}

// Cancelling lets the waiter go at once; the work itself runs on.
template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
    const CompletionSource<> ended;
    const Connection onCancel = token.OnCancel([ended] { ended.Cancel(); });
    task.WhenDone([ended] { ended.Complete(); });
    co_await ended;
    co_return task.Result();
}

// Awaiting gives whether the task ended in time; its Result() then has the outcome. The work itself runs on.
template <class T>
Wait EndsWithin(Task<T> task, float seconds, TimeBase base = TimeBase::Scaled, CancellationToken token = {}) {
    return WaitUntil([task] { return task.IsDone(); }, seconds, base, std::move(token));
}

namespace Detail {

class WaitList {
public:
    void Add(Phase phase, Coroutine& coroutine, Wait& wait);
    void Poll(Phase phase);

private:
    struct Entry {
        Ref<Coroutine> Waiter;
        // Lies in the waiter's frame.
        Wait* Awaited;
    };
    std::array<std::vector<Entry>, PhaseCount> _entries;
};

}

}
