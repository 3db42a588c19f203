/*
 * Builds waits and polls them by phase. The builders stack up: Delay starts from NextFrame and
 * WaitUntil from Delay, so time ends a wait only once both its frame and its deadline are reached.
 * WaitList points at each pending wait and resumes its coroutine when IsOver agrees; await_resume
 * then turns the stored outcome into a result or an exception.
 */
#include "engine/async/Wait.h"

namespace Engine {
namespace {

// Sixty frames of 1/60 s make a second, whichever way each was rounded.
constexpr double Tolerance = 1e-5;

}

Wait WaitFrames(int count, CancellationToken token) {
    Wait wait(std::move(token));
    wait._firstFrame = Time::FrameCount() + count;
    return wait;
}

Wait Delay(float seconds, TimeBase base, CancellationToken token) {
    Wait wait = NextFrame(std::move(token));
    wait._timeBase = base;
    // A negative or NaN time counts as 0, which still leaves the one frame from NextFrame.
    wait._deadline = Time::Now(base) + std::fmax(seconds, 0.0f);
    return wait;
}

Wait WaitUntil(std::function<bool()> condition, float timeoutSeconds, TimeBase base, CancellationToken token) {
    Wait wait = Delay(timeoutSeconds, base, std::move(token));
    wait._condition = std::move(condition);
    return wait;
}

bool Wait::IsOver() {
    if (_token.IsCancelled())
        return true;
    try {
        if (_condition && _condition())
            return true;
    } catch (...) {
        _error = std::current_exception();
        return true;
    }
    const bool timeIsUp = Time::FrameCount() >= _firstFrame && Time::Now(_timeBase) >= _deadline - Tolerance;
    // Only a wait with a condition can time out; a plain Delay gives true.
    _timedOut = timeIsUp && _condition;
    return timeIsUp;
}

bool Wait::await_resume() const {
    _token.ThrowIfCancelled();
    if (_error)
        std::rethrow_exception(_error);
    return !_timedOut;
}

void Wait::Enlist(Coroutine& coroutine) {
    Service<Detail::WaitList>().Add(_phase, coroutine, *this);
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstError;
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            firstError = firstError ? firstError : std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

void Detail::WaitList::Add(Phase phase, Coroutine& coroutine, Wait& wait) {
    _entries[static_cast<std::size_t>(phase)].push_back({coroutine, &wait});
}

void Detail::WaitList::Poll(Phase phase) {
    std::vector<Entry>& entries = _entries[static_cast<std::size_t>(phase)];
    // The count is fixed up front, so a wait added by a resumed coroutine is first looked at in
    // the next Poll. Adding can also move the vector's storage, hence the copied entry.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
        const Entry entry = entries[i];
        // Tested again because the condition that IsOver calls may have destroyed the waiter.
        if (entry.Waiter && entry.Awaited->IsOver() && entry.Waiter) {
            // Cleared before resuming, since the Wait may be gone once the coroutine runs on.
            entries[i].Waiter = nullptr;
            entry.Waiter->Resume();
        }
    }
    std::erase_if(entries, [](const Entry& entry) { return !entry.Waiter; });
}

}
