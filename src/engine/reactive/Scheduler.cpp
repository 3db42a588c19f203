/*
 * Builds streams that start counting at subscription. Each subscription owns a group holding its
 * pending work, and the returned handle disposes that group, which cancels whichever stage is
 * waiting.
 */
#include "engine/reactive/Scheduler.h"

#include <optional>

namespace Engine::Observe {
namespace {

using Counts = Observable<std::int64_t>;

Disposable StartTimer(TimeSpan dueTime, std::optional<TimeSpan> period, IScheduler& scheduler,
                      Counts::Observer observer) {
    const auto scheduled = std::make_shared<DisposableGroup>();
    scheduled->Add(scheduler.Schedule(dueTime, [scheduled, period, &scheduler, observer = std::move(observer)] {
        // The repetition is scheduled before 0 is sent, so an observer that disposes on 0 cancels
        // it too. Due in 3 s with a period of 1 s, the observer gets 0 at 3 s, 1 at 4 s and 2 at 5
        // s. Without a period, 0 is all.
        if (period)
            scheduled->Add(scheduler.SchedulePeriodic(
                *period, [scheduled, observer, count = std::int64_t{0}]() mutable { observer(++count); }));
        observer(0);
    }));
    return Disposable([scheduled] { scheduled->Dispose(); });
}

}

Counts Timer(TimeSpan dueTime, IScheduler& scheduler) {
    return Counts([=, &scheduler](auto observer) { return StartTimer(dueTime, {}, scheduler, observer); });
}

Counts Timer(DateTime dueTime, IScheduler& scheduler) {
    // The wait is worked out on subscribing, so a late subscriber waits only for what remains.
    return Counts(
        [=, &scheduler](auto observer) { return StartTimer(dueTime - scheduler.Now(), {}, scheduler, observer); });
}

Counts Timer(TimeSpan dueTime, TimeSpan period, IScheduler& scheduler) {
    return Counts([=, &scheduler](auto observer) { return StartTimer(dueTime, period, scheduler, observer); });
}

Counts Timer(DateTime dueTime, TimeSpan period, IScheduler& scheduler) {
    return Counts(
        [=, &scheduler](auto observer) { return StartTimer(dueTime - scheduler.Now(), period, scheduler, observer); });
}

}
