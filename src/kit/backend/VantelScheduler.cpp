/*
 * Runs actions after a span of server time, tested once a frame. The Schedule overloads and
 * SchedulePeriodic all end in Start, which launches the RunWhenDue coroutine and returns the
 * handle that cancels it. The timers at the end wrap the same scheduler as observables.
 */
#include "kit/backend/VantelScheduler.h"

#include "engine/async/Runtime.h"
#include "engine/async/Wait.h"
#include "engine/platform/Platform.h"
#include "kit/backend/VantelSystemBase.h"

namespace Ostrel {

using Engine::DateTime;
using Engine::Disposable;
using Engine::TimeSpan;

namespace {

double RealTime() {
    return Engine::Service<Engine::Platform>().GetClock().SecondsSinceStart();
}

Engine::Task<> RunWhenDue(TimeSpan span, bool repeats, std::function<void()> action, Disposable cancel) {
    // A repeating action runs until it is cancelled, and leaves by co_return.
    do { // NOLINT(bugprone-infinite-loop)
        // Whichever deadline passes first ends the wait. With a span of 10 s, a server clock moved
        // ahead by a minute makes the action due in the next frame, and one moved back leaves it
        // due after 10 s of real time. Both are taken anew after a run, so a period counts from
        // the end of the last action.
        const DateTime endTime = VantelSystemBase::ServerTimeUTC() + span;
        const double endTimeLocal = RealTime() + span.TotalSeconds();
        do {
            // The wait comes before the first test, so even a zero span does not run the action
            // inside the call that schedules it.
            co_await Engine::NextFrame();
            // Tested after each wait, so a repeating action that disposes of its own handle is not
            // run again.
            if (cancel.IsDisposed())
                co_return;
        } while (span > TimeSpan::Zero() && endTime >= VantelSystemBase::ServerTimeUTC() && endTimeLocal >= RealTime());
        action();
    } while (repeats);
}

Disposable Start(TimeSpan span, bool repeats, std::function<void()> action) {
    Disposable cancel;
    // A date already past gives a negative span, which becomes zero and is due in the next frame.
    RunWhenDue(std::max(span, TimeSpan::Zero()), repeats, std::move(action), cancel).Forget();
    return cancel;
}

}

DateTime VantelScheduler::ServerTimeScheduler::Now() const {
    return VantelSystemBase::ServerTime();
}

Disposable VantelScheduler::ServerTimeScheduler::Schedule(std::function<void()> action) {
    return Schedule(TimeSpan::Zero(), std::move(action));
}

Disposable VantelScheduler::ServerTimeScheduler::Schedule(TimeSpan dueTime, std::function<void()> action) {
    return Start(dueTime, false, std::move(action));
}

Disposable VantelScheduler::ServerTimeScheduler::Schedule(DateTime dueTime, std::function<void()> action) {
    // Now() is the local reading, so the date must be local too; a UTC date would be off by the
    // zone's offset.
    return Schedule(dueTime - Now(), std::move(action));
}

Disposable VantelScheduler::ServerTimeScheduler::SchedulePeriodic(TimeSpan period, std::function<void()> action) {
    return Start(period, true, std::move(action));
}

VantelScheduler::ServerTimeScheduler& VantelScheduler::ServerTime() {
    return Engine::Service<ServerTimeScheduler>();
}

namespace VantelAlarmService {

Engine::Observable<std::int64_t> Timer(float dueTime) {
    return Engine::Observe::Timer(TimeSpan::FromSeconds(dueTime), VantelScheduler::ServerTime());
}

Engine::Observable<std::int64_t> Timer(float dueTime, float period) {
    return Engine::Observe::Timer(TimeSpan::FromSeconds(dueTime), TimeSpan::FromSeconds(period),
                                  VantelScheduler::ServerTime());
}

Engine::Observable<std::int64_t> Timer(DateTime dueTime) {
    return Engine::Observe::Timer(dueTime, VantelScheduler::ServerTime());
}

Engine::Observable<std::int64_t> Timer(DateTime dueTime, float period) {
    return Engine::Observe::Timer(dueTime, TimeSpan::FromSeconds(period), VantelScheduler::ServerTime());
}

Engine::Observable<std::int64_t> Interval(float period, bool immediate) {
    // A period of 5 is due at 0, 5 and 10 s with immediate, and at 5, 10 and 15 s without.
    return Timer(immediate ? 0 : period, period);
}

}

}
