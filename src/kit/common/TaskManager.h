#pragma once

#include <memory>
#include <queue>

template <class TSubject>
class ITask {
public:
    virtual ~ITask() = default;

    virtual bool Complete(TSubject& subject) = 0;
};

// A queue of tasks that are completed one at a time against a subject.
template <class T>
class TaskManager {
public:
    void AddTask(std::shared_ptr<ITask<T>> task) { _taskQueue.push(std::move(task)); }

    // Finishes at most one task, and is true only when there was none left to try.
    bool IsComplete(T& subject) {
        if (_taskQueue.empty())
            return true;
        if (_taskQueue.front()->Complete(subject))
            _taskQueue.pop();
        return false;
    }

private:
    std::queue<std::shared_ptr<ITask<T>>> _taskQueue;
};
