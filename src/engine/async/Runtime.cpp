/*
 * Runs one engine at a time. Each frame advances the clock, then takes the phases in order,
 * emitting a phase's signal before polling what waits for it. Posted actions cross from other
 * threads through a locked queue that is emptied in Io. Quitting stops the coroutines while the
 * services are still there.
 */
#include "engine/async/Runtime.h"

#include "engine/async/Coroutine.h"
#include "engine/async/ThreadPool.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/core/Log.h"

#include <utility>

namespace Engine {
namespace {

Runtime* current = nullptr;

}

Runtime::Runtime() {
    if (current)
        throw std::logic_error("An engine is running already");
    current = this;
    // Made first, so they are dropped last.
    Service<Detail::FrameClock>();
    Service<Detail::WaitList>();
}

Runtime::~Runtime() {
    _running = false;
    _quitting.Emit();
    _stopping.Emit();
    if (ThreadPool* pool = FindService<ThreadPool>())
        pool->Drain();
    Coroutine::StopAll();
    On(Phase::Commit).Emit();

    // What listeners and posted actions hold may still need the services as it goes.
    for (Signal<>& phase : _phases)
        phase.Clear();
    {
        // The actions are destroyed after unlocking, because a destructor among them that posts
        // would lock the same mutex again.
        std::unique_lock lock(_postMutex);
        const auto dropped = std::move(_posted);
        lock.unlock();
    }
    DropServices();
    current = nullptr;
}

void Runtime::DropServices() {
    while (!_services.empty()) {
        const OwnedService newest = std::move(_services.back());
        _services.pop_back();
        // Forgotten before the instance is released, so a lookup during its destructor finds
        // nothing.
        newest.Forget();
    }
}

Runtime& Runtime::Current() {
    if (!current)
        throw std::logic_error("No engine is running");
    return *current;
}

bool Runtime::IsRunning() {
    return current && current->_running;
}

bool Runtime::IsMainThread() {
    // Without a runtime, every thread counts as the main one.
    return !current || current->_thread == std::this_thread::get_id();
}

void Runtime::Post(std::function<void()> action) {
    Runtime& runtime = Current();
    const std::scoped_lock lock(runtime._postMutex);
    runtime._posted.push_back(std::move(action));
}

void Runtime::RunPosted() {
    std::unique_lock lock(_postMutex);
    // Taken out as a batch so that actions run unlocked; what they post waits for the next frame's
    // Io.
    const auto actions = std::exchange(_posted, {});
    lock.unlock();
    for (const auto& action : actions)
        Guarded(action);
}

void Runtime::RunFrame(float realSeconds) {
    Service<Detail::FrameClock>().Advance(realSeconds);
    for (std::size_t index = 0; index < PhaseCount; ++index) {
        const auto phase = static_cast<Phase>(index);
        _phases[index].Emit();
        if (phase == Phase::Io)
            RunPosted();
        Service<Detail::WaitList>().Poll(phase);
    }
}

void Detail::ThrowMissingService() {
    throw std::logic_error("A service was used before it was provided");
}

}
