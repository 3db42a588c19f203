#pragma once

#include "engine/async/Wait.h"
#include "engine/core/Log.h"

#include <deque>

namespace Ostrel {

// Works through a queue one entry at a time, with a prepare step before each. A step that fails is logged and passed.
template <class T>
class QueueProcesser {
public:
    using ProcessMethod = std::function<Engine::Task<>(T, Engine::CancellationToken)>;
    using PrepareMethod = std::function<Engine::Task<>()>;

    bool Running() const { return _processQueue != nullptr; }
    std::size_t QueueCount() const { return Running() ? _processQueue->size() : 0; }

    bool Start(ProcessMethod processMethod, PrepareMethod prepareProcessMethod) {
        if (Running())
            return false;
        _processQueue = std::make_shared<Queue>();
        _cancelProcessQueue = {};
        Run(_processQueue, std::move(processMethod), std::move(prepareProcessMethod), _cancelProcessQueue.Token())
            .Forget();
        return true;
    }

    // False, and the item is dropped, when it does not run.
    bool Enqueue(T item) {
        if (Running())
            _processQueue->push_back(std::move(item));
        return Running();
    }

    // Answers the entries that were still waiting.
    std::deque<T> Stop() {
        Queue dropped = Running() ? std::exchange(*_processQueue, {}) : Queue();
        _processQueue.reset();
        _cancelProcessQueue.Cancel();
        return dropped;
    }

    // What `cancelMethod` enqueues stays in the queue.
    void Clear(const std::function<void(T)>& cancelMethod = {}) {
        if (!Running())
            return;
        for (T& item : std::exchange(*_processQueue, {})) {
            if (cancelMethod)
                cancelMethod(std::move(item));
        }
    }

private:
    using Queue = std::deque<T>;

    static Engine::Task<> Run(std::shared_ptr<Queue> queue, ProcessMethod process, PrepareMethod prepare,
                              Engine::CancellationToken cancellation) {
        while (!cancellation.IsCancelled()) {
            if (queue->empty()) {
                co_await Engine::NextFrame();
                continue;
            }
            co_await Attempt(prepare);
            if (queue->empty())
                continue;
            T entry = std::move(queue->front());
            queue->pop_front();
            co_await Attempt([&] { return process(std::move(entry), cancellation); });
        }
    }

    static Engine::Task<> Attempt(std::function<Engine::Task<>()> step) {
        try {
            co_await step();
        } catch (const std::exception&) {
            Engine::Log::Exception(std::current_exception());
        }
    }

    std::shared_ptr<Queue> _processQueue;
    Engine::CancellationSource _cancelProcessQueue;
};

}
