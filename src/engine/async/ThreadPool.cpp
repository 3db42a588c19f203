/*
 * Runs queued jobs on two worker threads. One mutex guards the queue and the count, and one
 * condition variable wakes both the workers for new jobs and Drain for finished ones.
 */
#include "engine/async/ThreadPool.h"

#include "engine/core/Log.h"

namespace Engine {

void ThreadPool::Run(std::function<void()> job) {
    constexpr std::size_t ThreadCount = 2;
    const std::scoped_lock lock(_mutex);
    while (_threads.size() < ThreadCount)
        _threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    _jobs.push_back(std::move(job));
    ++_unfinished;
    _changed.notify_all();
}

void ThreadPool::Drain() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _unfinished == 0; });
}

void ThreadPool::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [this] { return !_jobs.empty(); })) {
        std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        Guarded(job);
        // Destroys what the job captured outside the lock and before the job counts as finished,
        // so Drain cannot return while the captures still live.
        job = nullptr;
        lock.lock();
        --_unfinished;
        _changed.notify_all();
    }
}

}
