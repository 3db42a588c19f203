/*
 * Tests the state machine of the app, the events passed on from the engine, and the debug cheats.
 * The state tests share a fixture that stops a two-step state in the middle of its first task;
 * each test then completes, fails or leaves it, and reads the order of events from a trace. The
 * cheat tests write player data as JSON and read it back through the same interface.
 */
#include "engine/async/Wait.h"
#include "game/app/AppStateUpdater.h"
#include "game/app/ApplicationEventObject.h"
#include "game/app/debug/DebugCheat.h"
#include "game/app/states/Attempt.h"
#include "kit/common/JsonHelper.h"
#include "support/GameDataTest.h"
#include "support/LogCapture.h"

namespace {

using namespace testing;
using Engine::Task;

// The first task is a coroutine that waits at the gate, the second a plain function, so both kinds
// that AddTask takes are covered.
struct TwoSteps final : AppState_Base {
    TwoSteps(App::StateUpdater& updater, std::string& trace) : AppState_Base(updater), Trace(trace) {}

    std::string_view Name() const override { return "TwoSteps"; }
    void RegisterTasks() override {
        AddTask(&TwoSteps::First);
        AddTask(&TwoSteps::Second);
    }
    void MoveToSuccessState() override { Trace += "success"; }

    Task<> First() {
        Trace += "first ";
        co_await Gate;
        Trace += "ended ";
    }
    void Second() { Trace += "second "; }

    std::string& Trace;
    Engine::CompletionSource<> Gate;
};

// Each test begins with First waiting at the gate and nothing else done.
struct AppStates : Testing::EngineTest {
    AppStates() {
        auto state = std::make_shared<TwoSteps>(Updater, Trace);
        // Copies of a completion source share one state, so completing this copy wakes the task
        // inside the state.
        Gate = state->Gate;
        // A weak pointer, so that a test can see when the state is destroyed; the only strong one
        // moves into the updater.
        State = state;
        Updater.SetNext(std::move(state));
        Updater.OnUpdate(0);
        // The update enters the state, but its tasks begin only with the frames that follow.
        EXPECT_EQ(Trace, "");
        RunFrames(3);
        EXPECT_EQ(Trace, "first ");
    }

    Testing::LogCapture Log;
    App::StateUpdater Updater;
    std::string Trace;
    Engine::CompletionSource<> Gate;
    std::weak_ptr<TwoSteps> State;
};

TEST_F(AppStates, RunTheirTasksInTurn) {
    Gate.Complete();
    // No frame runs in between: completing the gate carries the list through to its end at once.
    EXPECT_EQ(Trace, "first ended second success");
}

TEST_F(AppStates, ATaskUnderWayOutlivesItsStayButNoneFollowsIt) {
    Updater.InputListener()->OnApplicationQuit();
    Updater.OnUpdate(0);
    EXPECT_EQ(Updater.CurrentState()->Name(), "AppState_Quit");
    Gate.Complete();
    // First still writes to the trace through its state after the machine has moved on, so the
    // state has to live until First returns. After that nothing holds it, and Second is not
    // started.
    EXPECT_EQ(Trace, "first ended ");
    EXPECT_TRUE(State.expired());
}

TEST_F(AppStates, AnErrorEndsTheListAndIsLogged) {
    // The exception comes out of the co_await, so neither "ended" nor anything of the later steps
    // reaches the trace.
    Gate.Fail(std::make_exception_ptr(std::runtime_error("broken")));
    RunFrames();
    EXPECT_EQ(Trace, "first ");
    EXPECT_THAT(Log.Errors, ElementsAre(HasSubstr("broken")));
}

// Covers both ways to fail: a task that fails after it was handed out, and a callable that throws
// before there is a task.
TEST_F(AppStates, AnAttemptThatFailsIsLoggedAndGivesTheFailedResult) {
    const Engine::CompletionSource<int> later;
    const Task<int> attempt = App::Attempt([later] { return later.GetTask(); }, -1);
    later.Fail(std::make_exception_ptr(std::runtime_error("later")));
    EXPECT_EQ(attempt.Result(), -1);
    // This lambda has no co_await or co_return, so it is no coroutine and throws right from the
    // call. Without a value there is no failed result to give.
    EXPECT_NO_THROW(App::Attempt([]() -> Task<> { throw std::runtime_error("at once"); }).Result());
    EXPECT_THAT(Log.Errors, ElementsAre(HasSubstr("later"), HasSubstr("at once")));
}

// One change is asked for before the update that admits the listeners and one after it, yet the
// listener that stays hears just one.
TEST_F(AppStates, ListenersComeAndGoWithTheNextUpdateAdditionsFirst) {
    struct Counter final : Engine::Object, IAppStateChangeListener {
        void OnChange(const AppState_Base&, const AppState_Base&) override { ++Changes; }
        int Changes = 0;
    } stays, leaves;
    auto dies = std::make_unique<Counter>();
    const auto request = [&] {
        Updater.ChangeState(*Updater.CurrentState(), std::make_shared<TwoSteps>(Updater, Trace));
    };

    // Asked for before the addition, yet it wins: the update applies additions first and removals
    // after them, so this listener is never told.
    Updater.RemoveAppStateChangeListener(leaves);
    for (Counter* listener : {dies.get(), &stays, &leaves})
        Updater.AddAppStateChangeListener(listener);
    request();
    Updater.OnUpdate(0);
    // Destroyed without having been removed; the next change must cope with that.
    dies.reset();
    request();
    EXPECT_EQ(stays.Changes, 1);
    EXPECT_EQ(leaves.Changes, 0);
}

using ApplicationEvents = Testing::EngineTest;

// The listener added twice is told once. Gaining focus is not told, as the app has it already, and
// the second pause is no change either.
TEST_F(ApplicationEvents, OnlyChangesAreToldLowestOrderFirst) {
    struct Listener final : IApplicationEvent {
        Listener(int order, std::string& trace) : Trace(trace) { Order = order; }
        void ApplicationFocus(bool focus) override { Trace += fmt::format("{}:focus={} ", Order, focus); }
        void ApplicationPause(bool isPause) override { Trace += fmt::format("{}:pause={} ", Order, isPause); }
        void ApplicationQuit() override { Trace += fmt::format("{}:quit", Order); }
        std::string& Trace;
    };
    std::string trace;
    const auto late = std::make_shared<Listener>(2, trace);
    const auto early = std::make_shared<Listener>(1, trace);
    for (const auto& listener : {late, early, late})
        ApplicationEventObject::Instance()->AddListener(listener);

    auto& world = Engine::Service<Engine::World>();
    world.NotifyFocus(true);
    world.NotifyPause(true);
    world.NotifyPause(true);
    // From here on only the listener of order 2 is left to hear of the lost focus and the quit.
    ApplicationEventObject::Instance()->RemoveListener(*early);
    world.NotifyFocus(false);
    Restart();
    EXPECT_EQ(trace, "1:pause=true 2:pause=true 2:focus=false 2:quit");
}

struct Cheats : Testing::GameDataTest {
    // An empty option reads all fields, a named one just that field. The capitals here and the
    // small letters in the writes show that case is ignored.
    static JsonNode Read(std::string_view option = "") {
        std::string data;
        EXPECT_TRUE(DebugCheat::GetData("USERDATA", option, data));
        return JsonHelper::Parse(data);
    }
};

TEST_F(Cheats, ApplyOneFieldWithinItsLimits) {
    // Field, number given and number read back. Stage, coins, hearts and the play count are
    // brought into range, while 5 of InGameItem1 reads back as 8, so the given number is not
    // always what is stored.
    const std::tuple<const char*, int, int> cases[] = {{"CurrentStage", 0, 1}, {"CurrentStage", 12, 12},
                                                       {"Coin", -4, 0},        {"Heart", 99, 5},
                                                       {"InGameItem1", 5, 8},  {"RankAdsPlayCount", -1, 0}};
    for (const auto& [field, given, stored] : cases) {
        // The second item rides along in the data to show that only the field named by the option
        // is applied; it still reads 3 at the end.
        const JsonNode data{{"InGameItem2", 7}, {field, given}};
        EXPECT_TRUE(DebugCheat::SetData("userdata", Engine::Utf8::ToLower(field), data.dump()));
        EXPECT_EQ(Read(field), JsonNode({{field, stored}}));
    }
    // The cleared stage follows the current one: 12 gives 11.
    EXPECT_EQ(Player().ClearStageIndex(), 11);
    EXPECT_EQ(Read()["InGameItem2"], 3);
}

TEST_F(Cheats, WhatIsReadCanBeWrittenBack) {
    JsonNode all = Read();
    EXPECT_THAT(all, SizeIs(15));
    all["Coin"] = 70;
    // A fraction of a second is accepted.
    all["PeriodHeartEndTime"] = "2027-01-04T13:00:00.9";
    all["MidnightResetTime"] = "2027-01-05T09:00:00";
    EXPECT_TRUE(DebugCheat::SetData("userdata", "", all.dump()));
    EXPECT_EQ(Player().CurrencyInfo().Coin(), 70);
    EXPECT_EQ(Player().CurrencyInfo().PeriodHeartEndTime().ToString("HH:mm"), "13:00");
    EXPECT_EQ(Player().RankInfo().MidnightResetTime(), Engine::DateTime(2027, 1, 5, 9));
    // A time that the test left alone survives the round trip unchanged.
    EXPECT_EQ(Read()["AttendanceReceivedTime"], all["AttendanceReceivedTime"]);
}

TEST_F(Cheats, RefuseWhatTheyDoNotUnderstand) {
    const JsonNode before = Read();
    EXPECT_FALSE(DebugCheat::SetData("other", "coin", R"({"Coin": 5})"));
    EXPECT_FALSE(DebugCheat::SetData("userdata", "gems", R"({"Coin": 5})"));
    // In turn: no text, unfinished JSON, JSON that is no object, and a field of the wrong type.
    for (const char* data : {"", "{", "5", R"({"Coin": "many"})"})
        EXPECT_FALSE(DebugCheat::SetData("userdata", "", data)) << data;
    // A refused write leaves no field half changed.
    EXPECT_EQ(Read(), before);

    std::string data = "old";
    EXPECT_FALSE(DebugCheat::GetData("userdata", "gems", data));
    // A refused read empties the caller's string, so no old text is taken for an answer.
    EXPECT_EQ(data, "");
}

}
