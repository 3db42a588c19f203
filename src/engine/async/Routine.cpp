/*
 * Starts a routine, or frees its frame if it never started; cancellation ends it quietly and other
 * exceptions are logged.
 */
#include "engine/async/Routine.h"

#include "engine/async/Cancellation.h"
#include "engine/core/Log.h"

namespace Engine {

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const CancelledError&) {
        return;
    } catch (...) {
        Log::Exception(std::current_exception(), _place);
    }
}

Routine::~Routine() {
    if (_unstarted)
        _unstarted->Stop();
}

RoutineHandle Routine::Start() && {
    // Emptied first, so the destructor does not stop a started routine.
    Coroutine& coroutine = *std::exchange(_unstarted, nullptr);
    const RoutineHandle handle(coroutine);
    coroutine.Resume();
    return handle;
}

}
