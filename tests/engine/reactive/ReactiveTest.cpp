/*
 * Checks how subjects, properties, groups and timers deliver values and when they stop. The timers
 * run on a clock that is moved by hand: Observe::Timer leaves its jobs with the scheduler, and
 * Pass runs them as they fall due, so no real time goes by.
 */
#include "engine/reactive/Scheduler.h"

#include <gmock/gmock.h>

#include <list>

namespace Engine {
namespace {

using testing::ElementsAre;

class ManualScheduler final : public IScheduler {
public:
    DateTime Now() const override { return _now; }
    Disposable Schedule(TimeSpan dueTime, std::function<void()> action) override {
        return _jobs.emplace_back(_now + dueTime, std::nullopt, action).Flag;
    }
    Disposable SchedulePeriodic(TimeSpan period, std::function<void()> action) override {
        return _jobs.emplace_back(_now + period, period, action).Flag;
    }

    void Pass(int seconds) {
        for (; seconds > 0; --seconds) {
            _now = _now.AddSeconds(1);
            // A list lets an action schedule further jobs during this loop, since growing it
            // leaves the iterators and references in use valid.
            for (Job& job : _jobs) {
                if (job.Flag.IsDisposed() || job.Due > _now)
                    continue;
                // Set before the action runs. A job without a period moves to the largest date, so
                // it stays in the list but does not fall due again.
                job.Due = job.Period ? _now + *job.Period : DateTime::Max();
                job.Action();
            }
        }
    }

private:
    struct Job {
        DateTime Due;
        std::optional<TimeSpan> Period;
        std::function<void()> Action;
        Disposable Flag{[] {}};
    };

    DateTime _now{2027, 1, 1};
    std::list<Job> _jobs;
};

TEST(Reactive, SubscribersMayComeAndGoDuringDelivery) {
    Subject<int> subject;
    std::vector<int> heard;
    Disposable second;
    subject.AsObservable().Subscribe([&](int value) {
        heard.push_back(value);
        // Runs before the second subscriber's turn, so its -1 is not heard even for the value
        // being delivered.
        second.Dispose();
        if (value == 1)
            subject.Subscribe([&](int later) { heard.push_back(later * 100); });
    });
    second = subject.Subscribe([&](int) { heard.push_back(-1); });

    subject.Publish(1);
    subject.Publish(2);
    EXPECT_THAT(heard, ElementsAre(1, 2, 200));
}

TEST(Reactive, APropertyTellsOfChangesUntilItsGroupLetsGo) {
    ReactiveProperty<int> property(1);
    std::vector<int> heard;
    DisposableGroup group;
    group.Add(property.Subscribe([&](int value) { heard.push_back(value); }));
    // Subscribing and setting the value already held may add only one 1 between them.
    property.SetValue(1);
    property.SetValue(2);
    group.Dispose();
    property.SetValue(3);
    EXPECT_THAT(heard, ElementsAre(1, 2));

    const Disposable late;
    group.Add(late);
    EXPECT_TRUE(late.IsDisposed());
}

TEST(Reactive, TimersCountOnTheirSchedulersClock) {
    ManualScheduler clock;
    std::vector<std::int64_t> counts;
    int once = 0;
    // Due at 2, 7 and 12 seconds, so twelve seconds give the counts 0, 1 and 2.
    const Disposable timer =
        Observe::Timer(TimeSpan::FromSeconds(2), TimeSpan::FromSeconds(5), clock).Subscribe([&](auto count) {
            counts.push_back(count);
        });
    Observe::Timer(clock.Now().AddSeconds(13), clock).Subscribe([&](auto) { ++once; });

    clock.Pass(12);
    EXPECT_THAT(counts, ElementsAre(0, 1, 2));
    EXPECT_EQ(once, 0);
    timer.Dispose();
    clock.Pass(30);
    EXPECT_EQ(counts.size(), 3);
    EXPECT_EQ(once, 1);
}

}
}
