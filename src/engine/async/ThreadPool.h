#pragma once

#include "engine/async/Runtime.h"
#include "engine/async/Task.h"

#include <condition_variable>
#include <deque>

namespace Engine {

// A service. Its threads start with the first job.
class ThreadPool {
public:
    void Run(std::function<void()> job);
    // Blocks until no job is queued or running. A run that must repeat exactly calls it before each frame.
    void Drain();

private:
    void Work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<std::function<void()>> _jobs;
    int _unfinished = 0;
    std::vector<std::jthread> _threads;
};

// Moves a task to a worker. Until it is back it must not call the engine (but for the log), start tasks or await
// anything else. A task that ends or throws there finishes on the main thread.
struct SwitchToThreadPool : std::suspend_always {
    bool await_ready() const { return !Runtime::IsMainThread(); }
    template <std::derived_from<Detail::TaskPromiseBase> Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) const {
        Service<ThreadPool>().Run([handle] { handle.resume(); });
    }
};

// Comes back in the next Io phase.
struct SwitchToMainThread : std::suspend_always {
    bool await_ready() const { return Runtime::IsMainThread(); }
    void await_suspend(std::coroutine_handle<> handle) const {
        Runtime::Post([handle] { handle.resume(); });
    }
};

// Runs plain work on a worker; whoever awaits it resumes on the main thread.
template <class Work>
Task<std::invoke_result_t<Work&>> RunOnThreadPool(Work work) {
    co_await SwitchToThreadPool();
    co_return work();
}

}
