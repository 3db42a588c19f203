/*
 * Runs coroutines on a runtime that the tests step by hand, and counts the frames they need. Small
 * helper coroutines wait, give a value or throw, and a log capture shows which errors were
 * reported. Time advances with RunFrame alone, so the counts are exact. Work on the thread pool is
 * drained first, since its own speed must not change them.
 */
#include "engine/async/ThreadPool.h"
#include "engine/async/Wait.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct Tasks : testing::Test {
    // Declared before the runtime and so destroyed after it: what the runtime logs while it shuts
    // down is still caught.
    Testing::LogCapture log;
    // Optional, so that a test can end the runtime early and look at what is left.
    std::optional<Runtime> runtime{std::in_place};

    template <class T>
    int FramesUntilDone(const Task<T>& task) {
        int frames = 0;
        // The limit turns a task that never ends into a wrong count instead of a hang.
        for (; !task.IsDone() && frames < 1000; ++frames)
            runtime->RunFrame(1.0f / 60.0f);
        return frames;
    }
};

Task<bool> Await(Wait wait) {
    co_return co_await wait;
}

Task<int> GiveAfter(int frames, int value) {
    co_await WaitFrames(frames);
    if (value < 0)
        throw std::runtime_error("negative");
    co_return value;
}

TEST_F(Tasks, DelaysCountScaledOrUnscaledTime) {
    Time::SetScale(0.5f);
    // At half speed a frame of 1/60 second counts as 1/120, so one second takes 120 frames. A
    // delay of zero still waits for the next frame.
    EXPECT_EQ(FramesUntilDone(Await(Delay(1.0f))), 120);
    EXPECT_EQ(FramesUntilDone(Await(Delay(1.0f, TimeBase::Unscaled))), 60);
    EXPECT_EQ(FramesUntilDone(Await(Delay(0.0f))), 1);

    const Task<bool> timedOut = Await(WaitUntil([] { return false; }, 0.25f));
    EXPECT_EQ(FramesUntilDone(timedOut), 30);
    EXPECT_FALSE(timedOut.Result());
}

TEST_F(Tasks, OnlyAnErrorThatNobodyTookIsLogged) {
    const Task<std::vector<int>> all = WhenAll(std::vector{GiveAfter(1, -1), GiveAfter(3, 1)});
    // The first task fails in frame 1, but the whole waits for the slower one until frame 3.
    EXPECT_EQ(FramesUntilDone(all), 3);
    EXPECT_THROW(all.Result(), std::runtime_error);
    EXPECT_THAT(log.Errors, ElementsAre());

    GiveAfter(1, -1).Forget();
    runtime->RunFrame(0.1f);
    EXPECT_THAT(log.Errors, ElementsAre(AllOf(HasSubstr("negative"), HasSubstr("GiveAfter"))));
}

TEST_F(Tasks, CancellingFreesTheWaiterQuietlyAndTheWorkRunsOn) {
    const CancellationSource source;
    const Task<int> work = GiveAfter(5, 42);
    const Task<int> waiter = WithCancellation(work, source.Token());
    Await(Delay(100.0f, source.Token())).Forget();

    source.Cancel();
    // Cancelled without any frame having run. The work itself knows nothing of the token and goes
    // on to its result.
    EXPECT_EQ(waiter.Status(), TaskStatus::Cancelled);
    FramesUntilDone(work);
    EXPECT_EQ(work.Result(), 42);
    EXPECT_EQ(Coroutine::LiveCount(), 0U);
    EXPECT_THAT(log.Errors, ElementsAre());
}

TEST_F(Tasks, WorkOnThePoolEndsOnTheMainThreadEvenWhenItThrows) {
    const Task<bool> work = RunOnThreadPool([] { return Runtime::IsMainThread(); });
    const Task<> failing = RunOnThreadPool([] { throw std::runtime_error("boom"); });
    bool endedOnMain = false;
    failing.WhenDone([&] { endedOnMain = Runtime::IsMainThread(); });

    Service<ThreadPool>().Drain();
    // The pool has finished, but the task is done only when a frame delivers the outcome on the
    // main thread.
    EXPECT_EQ(FramesUntilDone(work), 1);
    EXPECT_FALSE(work.Result());
    EXPECT_THROW(failing.Result(), std::runtime_error);
    EXPECT_TRUE(endedOnMain);
}

// The unnamed parameter is copied into the coroutine's frame, so its use count tells whether that
// frame still exists.
Task<> HoldUntil(std::shared_ptr<int> /*held*/, CompletionSource<> never) {
    co_await never;
}

TEST_F(Tasks, QuittingFreesWhatStillWaits) {
    const auto held = std::make_shared<int>();
    const CompletionSource<> source;
    HoldUntil(held, source).Forget();
    RunOnThreadPool([held] {}).Forget();
    runtime.reset();
    EXPECT_EQ(held.use_count(), 1);
    // Completing the source after its waiter was destroyed must still work and not resume the
    // freed coroutine.
    EXPECT_TRUE(source.Complete());
}

}
}
