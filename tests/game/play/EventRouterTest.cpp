/*
 * Checks in which order the event router delivers, which events one pass takes in and what
 * clearing does during a delivery. The fixture's listener appends each delivered letter to heard,
 * so the string records the order. Tick answers how many events are still waiting.
 */
#include "game/play/events/EventRouter.h"

#include "engine/async/Time.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

struct Letter final : EventRouter::Event<Letter> {
    static constexpr std::string_view Name = "Letter";
    char Value = 0;
};

struct Router : testing::Test {
    Engine::Runtime runtime;
    std::string heard;
    Engine::Connection listener = Letter::AddListener([this](const Letter& letter) { heard += letter.Value; });
};

TEST_F(Router, EqualTicksLeaveInHeapOrder) {
    // Three events of equal tick leave as scheduled, but with four, C overtakes B.
    for (const std::string order : {"ABC", "ACBD", "ACEBD", "ACFEBD"}) {
        heard.clear();
        for (std::size_t i = 0; i < order.size(); ++i)
            EventRouter::Schedule<Letter>().Value = static_cast<char>('A' + i);
        EXPECT_EQ(EventRouter::Tick(), 0);
        EXPECT_EQ(heard, order);
    }
}

TEST_F(Router, APassDeliversWhatListenersScheduleButNotWhatIsPutOff) {
    const Engine::Connection relay = Letter::AddListener([&](const Letter& letter) {
        // The fixture's listener runs first, so heard is "A" only at the first delivery. Without
        // this check the relay would schedule without end.
        if (heard == "A") {
            EventRouter::Reschedule(letter, 1);
            EventRouter::Schedule<Letter>().Value = 'B';
        }
    });
    EventRouter::Schedule<Letter>().Value = 'A';
    EXPECT_EQ(EventRouter::Tick(), 1);
    EXPECT_EQ(heard, "AB");

    runtime.RunFrame(1);
    EXPECT_EQ(EventRouter::Tick(), 0);
    EXPECT_EQ(heard, "ABA");
}

TEST_F(Router, ClearingDuringADeliveryLeavesTheRunningEventWhole) {
    const Testing::LogCapture log;
    // B is cleared before its turn, yet this listener can still read A after both calls.
    const Engine::Connection clearer = Letter::AddListener([&](const Letter& letter) {
        EventRouter::Clear();
        EventRouter::ClearAllListeners();
        heard += letter.Value;
    });
    EventRouter::Schedule<Letter>().Value = 'A';
    EventRouter::Schedule<Letter>().Value = 'B';
    EventRouter::Tick();
    EventRouter::Schedule<Letter>().Value = 'C';
    EventRouter::Tick();
    EXPECT_EQ(heard, "AA");
    EXPECT_THAT(log.Errors, testing::ElementsAre("No Pool for: Letter"));
}

}
}
