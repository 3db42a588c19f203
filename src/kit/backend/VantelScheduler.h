#pragma once

#include "engine/reactive/Scheduler.h"

namespace Ostrel {

class VantelScheduler {
public:
    // An action is due when the server clock has passed its time, or as much real time has gone by. The device's wall
    // clock plays no part. Missed periods give one run, not several.
    class ServerTimeScheduler final : public Engine::IScheduler {
    public:
        Engine::DateTime Now() const override;
        Engine::Disposable Schedule(std::function<void()> action);
        Engine::Disposable Schedule(Engine::TimeSpan dueTime, std::function<void()> action) override;
        Engine::Disposable Schedule(Engine::DateTime dueTime, std::function<void()> action);
        Engine::Disposable SchedulePeriodic(Engine::TimeSpan period, std::function<void()> action) override;

        template <class T>
        void ScheduleQueueing(Engine::Disposable cancel, T state, std::function<void(const T&)> action) {
            Schedule([=] {
                if (!cancel.IsDisposed())
                    action(state);
            });
        }
    };

    static ServerTimeScheduler& ServerTime();
};

// Timers on the server-time scheduler. Spans are seconds; dates are local readings of the server clock.
namespace VantelAlarmService {

Engine::Observable<std::int64_t> Timer(float dueTime);
Engine::Observable<std::int64_t> Timer(float dueTime, float period);
Engine::Observable<std::int64_t> Timer(Engine::DateTime dueTime);
Engine::Observable<std::int64_t> Timer(Engine::DateTime dueTime, float period);
Engine::Observable<std::int64_t> Interval(float period, bool immediate);

}

}
