/*
 * Covers four small building blocks for game logic: a state updater with a pending state, a state
 * machine keyed by name, a task list and an observable value. The updater tests use steps that
 * append to a shared string, so the expected text shows which calls were made and in which order.
 * The state machine is checked with strict mocks, which fail on any call that was not expected.
 */
#include "kit/common/ObservableProperty.h"
#include "kit/common/StateMachine.h"
#include "kit/common/StateUpdater.h"
#include "kit/common/TaskManager.h"

#include <gmock/gmock.h>

namespace {

struct States : testing::Test {
    struct Step final : StateBase {
        Step(std::string& trace, std::string name) : Trace(trace), Name(std::move(name)) {}
        void OnEnter() override { Run(" +", Entering); }
        void OnExit() override { Run(" -", Leaving); }
        void OnUpdate(float) override { Run(" ", Updating); }
        // The hook runs before the trace is written, so a step whose hook changes the updater
        // still logs its own name afterwards.
        void Run(const char* mark, const std::function<void()>& hook) {
            if (hook)
                hook();
            Trace += mark + Name;
        }

        std::string& Trace;
        std::string Name;
        std::function<void()> Entering, Leaving, Updating;
    };

    std::shared_ptr<Step> Make(std::string name) { return std::make_shared<Step>(Trace, std::move(name)); }
    // Runs one update and empties the trace, so each expectation sees the calls of that update
    // alone.
    std::string Update() {
        Updater.OnUpdate(1);
        return std::exchange(Trace, "");
    }

    // Declared before Updater: members are destroyed in reverse order, so the string outlives the
    // steps that the updater holds and that refer to it.
    std::string Trace;
    StateUpdater<Step> Updater;
};

TEST_F(States, TheLastPendingStateWinsAndTheCurrentOneCanBeReentered) {
    // SetCurrentState installs a state without calling OnEnter, so the first trace has no "+a".
    // SetNext waits for the next update and does call the exit and enter hooks.
    Updater.SetCurrentState(Make("a"));
    EXPECT_EQ(Update(), " a");
    Updater.SetNext(Updater.CurrentState());
    EXPECT_EQ(Update(), " -a +a a");
    Updater.SetNext(Make("b"));
    // Replaces b before any update ran, so b is neither entered nor exited.
    Updater.SetNext(Make("c"));
    EXPECT_EQ(Update(), " -a +c c");
}

TEST_F(States, ExitRedirectsASwitchButEnterCannotAskForAnother) {
    Updater.SetCurrentState(Make("a"));
    // This runs while the switch to b is under way. It puts c in b's place, and NextState already
    // returns c on the following line. The request for d, made while c is entered, is dropped: the
    // second update below shows c still running.
    Updater.CurrentState()->Leaving = [&] {
        Updater.SetNext(Make("c"));
        Updater.NextState()->Entering = [&] { Updater.SetNext(Make("d")); };
    };
    Updater.SetNext(Make("b"));
    EXPECT_EQ(Update(), " -a +c c");

    // The updater gives up c while c's own update is running. The step still reads its name after
    // the hook, so something must keep it alive until the call returns.
    Updater.CurrentState()->Updating = [&] { Updater.SetCurrentState(Make("e")); };
    EXPECT_EQ(Update(), " c") << "a state survives being replaced while it runs";
}

TEST(StateMachine, ChangesByNameAndIgnoresWhatItLacks) {
    struct Named : State {
        MOCK_METHOD(void, OnEnter, (State*), (override));
        MOCK_METHOD(void, OnExit, (State*), (override));
        MOCK_METHOD(void, OnUpdate, (float), (override));
        MOCK_METHOD(void, OnLateUpdate, (float), (override));
    };
    const auto a = std::make_shared<testing::StrictMock<Named>>();
    const auto b = std::make_shared<testing::StrictMock<Named>>();
    // Holds the calls to the order written here, across both mocks: a leaves before b enters, and
    // each is told about the other.
    const testing::InSequence order;
    EXPECT_CALL(*a, OnEnter(nullptr));
    EXPECT_CALL(*a, OnExit(b.get()));
    EXPECT_CALL(*b, OnEnter(a.get()));
    EXPECT_CALL(*b, OnUpdate(2));

    StateMachine<Named> machine;
    machine.AddState("a", a);
    // The name "a" is taken, so this is ignored; otherwise b would receive the first OnEnter.
    machine.AddState("a", b);
    machine.AddState("b", b);
    // The second "a" does not re-enter the current state, and "unknown" changes nothing.
    for (const char* name : {"a", "a", "unknown", "b"})
        machine.ChangeState(name);
    // Clear forgets the registered names but not the current state, so b still receives the update
    // that follows.
    machine.Clear();
    machine.OnUpdate(2);
}

TEST(TaskManager, IsCompleteOnlyOnTheCallAfterTheLastTask) {
    struct ReachTwo final : ITask<int> {
        bool Complete(int& subject) override { return ++subject == 2; }
    };
    TaskManager<int> tasks;
    tasks.AddTask(std::make_shared<ReachTwo>());
    int subject = 0;
    // The subject goes to 1, then to 2. The second call finishes the task but still returns false;
    // the third finds no task left and returns true.
    EXPECT_FALSE(tasks.IsComplete(subject));
    EXPECT_FALSE(tasks.IsComplete(subject));
    EXPECT_TRUE(tasks.IsComplete(subject));
}

TEST(ObservableProperty, CallsEachEntryOnAChange) {
    struct Listener {
        void Plain(int value) { Heard.push_back(value); }
        void Negated(int value) { Heard.push_back(-value); }
        std::vector<int> Heard;
    } listener;
    ObservableProperty<int> property(1);
    // Negated is added twice and is kept as two entries. Setting 1 repeats the initial value and
    // calls nobody, 2 is heard as 2, -2, -2, and removing Negated once leaves one entry, so 3 is
    // heard as 3, -3.
    for (const auto method : {&Listener::Plain, &Listener::Negated, &Listener::Negated})
        property.AddCallback(&listener, method);
    property.SetValue(1);
    property.SetValue(2);
    property.RemoveCallback(&listener, &Listener::Negated);
    property.SetValue(3);
    EXPECT_THAT(listener.Heard, testing::ElementsAre(2, -2, -2, 3, -3));
}

}
