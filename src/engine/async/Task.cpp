/*
 * Brings a coroutine task to its end. The outcome sits in a TaskState that the promise and the
 * task's copies share, so it outlives the coroutine's frame. End moves to the main thread, frees
 * the frame, and only then lets Finish settle the status and run whoever waits.
 */
#include "engine/async/Task.h"

#include "engine/async/Runtime.h"
#include "engine/core/Log.h"

#include <utility>

namespace Engine::Detail {
namespace {

bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const CancelledError&) {
        return true;
    } catch (...) {
        return false;
    }
}

}

TaskState::~TaskState() {
    if (Status == TaskStatus::Faulted && !ErrorTaken)
        Log::Exception(Error, ErrorPlace);
}

void TaskState::SetError(std::exception_ptr error, const std::source_location& place) {
    Error = std::move(error);
    ErrorPlace = place;
}

void TaskState::Finish() {
    Status = !Error ? TaskStatus::Succeeded : IsCancellation(Error) ? TaskStatus::Cancelled : TaskStatus::Faulted;
    // With the status already set, WhenDone calls back at once, so a continuation cannot add to
    // this list.
    for (const auto& continuation : std::exchange(Continuations, {}))
        Guarded(continuation);
}

void TaskState::RethrowIfFailed() {
    if (Status == TaskStatus::Pending)
        throw std::logic_error("The task has not ended yet");
    if (Error) {
        ErrorTaken = true;
        std::rethrow_exception(Error);
    }
}

void TaskPromiseBase::End() {
    if (!Runtime::IsMainThread())
        return Runtime::Post([this] { End(); });
    // Moved out first, because destroy() frees the promise that holds _state.
    const std::shared_ptr<TaskState> state = std::move(_state);
    _handle.destroy();
    state->Finish();
}

}
