#pragma once

#include "engine/core/DateTime.h"
#include "engine/reactive/Observable.h"

#include <cstdint>
#include <functional>

namespace Engine {

// A clock that runs actions later, on the main thread and never inside the call. Disposing the result cancels them.
class IScheduler {
public:
    virtual ~IScheduler() = default;

    virtual DateTime Now() const = 0;
    virtual Disposable Schedule(TimeSpan dueTime, std::function<void()> action) = 0;
    virtual Disposable SchedulePeriodic(TimeSpan period, std::function<void()> action) = 0;
};

// Streams that count from 0, each subscription on its own. The scheduler must outlive them.
namespace Observe {

Observable<std::int64_t> Timer(TimeSpan dueTime, IScheduler& scheduler);
Observable<std::int64_t> Timer(DateTime dueTime, IScheduler& scheduler);
Observable<std::int64_t> Timer(TimeSpan dueTime, TimeSpan period, IScheduler& scheduler);
Observable<std::int64_t> Timer(DateTime dueTime, TimeSpan period, IScheduler& scheduler);

}

}
