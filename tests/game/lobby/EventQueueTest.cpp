/*
 * Tests the queue that shows lobby events one after another, first by itself and then in the
 * launched game. The queue tests raise Errand events whose handler waits on Work, so a test
 * decides when each one ends and can look at the queue in between. Events start in later frames,
 * not inside the call that raises them, which is why frames are run before Started is read. The
 * LobbyArrival tests check the order and the conditions of what a player meets on reaching the
 * lobby.
 */
#include "engine/core/Describe.h"
#include "game/economy/AdvertisementManager.h"
#include "game/lobby/attendance/UIAttendancePopup.h"
#include "game/lobby/events/EventManager.h"
#include "game/lobby/events/HandlerBase.h"
#include "game/lobby/popups/UINoAdsPopup.h"
#include "support/DebugLogCapture.h"
#include "support/GameDataTest.h"
#include "support/GameTest.h"

using namespace testing;
using namespace OutGame::Event;

namespace EventQueueTest {

struct Errand : EventBase {
    ENGINE_OBJECT(Errand);
    bool IsUnique() const override { return Unique; }

    Engine::CompletionSource<> Work;
    bool Started = false;
    bool Unique = false;
};

struct ErrandHandler final : TouchDisableHandlerBase<Errand> {
    ENGINE_OBJECT(ErrandHandler);

    // Stays in progress until the test completes or fails Work; a failure is thrown again here by
    // co_await and so reaches the queue.
    Engine::Task<> HandleAsync(std::shared_ptr<Errand> target) override {
        target->Started = true;
        co_await target->Work;
    }
};

// Has no handler on purpose. The queue looks for a class named after the event with "Handler"
// added, here EventQueueTest.OrphanHandler, so renaming these types changes what it finds.
struct Orphan : EventBase {
    ENGINE_OBJECT(Orphan);
};

}

ENGINE_DESCRIBE(EventQueueTest::Errand, Engine::Object) {}
ENGINE_DESCRIBE(EventQueueTest::ErrandHandler, OutGame::Event::IHandler) {}
ENGINE_DESCRIBE(EventQueueTest::Orphan, Engine::Object) {}

namespace {

using namespace EventQueueTest;

struct EventQueue : Testing::GameDataTest {
    EventQueue() {
        // Until raising is allowed, an event is refused and not kept for later, so the tests can
        // raise A again. The members are already built here, although they are declared below.
        EXPECT_FALSE(Events.RaiseEvent(A));
        Events.SetCanRaiseEvent(true);
        Events.StartHandleEvent();
        RunFrames();
    }

    Testing::LogCapture Log;
    EventManager& Events = *EventManager::Instance();
    const std::shared_ptr<Errand> A = std::make_shared<Errand>();
    const std::shared_ptr<Errand> B = std::make_shared<Errand>();
    const std::shared_ptr<Errand> C = std::make_shared<Errand>();
};

TEST_F(EventQueue, HandsOutOneAtATimeInOrder) {
    Events.StopHandleEvent();
    const Engine::Task<> last = Events.RaiseEventWithAwaiter(C);
    // C is raised first, but these go ahead of it in their own order, and the null is skipped: A,
    // B, C.
    Events.RaiseEventsFirst({A, nullptr, B});
    RunFrames(2);
    EXPECT_FALSE(A->Started);

    Events.StartHandleEvent();
    for (const auto& event : {A, B, C}) {
        // Completing the previous event does not start this one at once; that takes frames. The
        // awaiter of C must stay open until C itself has ended, not just the events before it.
        EXPECT_FALSE(event->Started);
        RunFrames(2);
        EXPECT_TRUE(event->Started);
        EXPECT_FALSE(last.IsDone());
        event->Work.Complete();
    }
    RunFrames();
    EXPECT_TRUE(last.IsDone());
}

TEST_F(EventQueue, AUniqueEventWaitsForNoOtherOfItsClass) {
    B->Unique = true;
    Events.RaiseEvents({A, C});
    RunFrames();
    // C is dropped, but A still counts as in progress because its handler has not returned, so the
    // unique B is refused. Once Work completes, nothing of the class is left and B is accepted,
    // with no frame in between.
    Events.CancelAllTypeOf<Errand>();
    EXPECT_FALSE(Events.RaiseEvent(B));
    A->Work.Complete();
    EXPECT_FALSE(Events.IsEventReservedOrProcess<Errand>());
    EXPECT_TRUE(Events.RaiseEvent(B));
}

TEST_F(EventQueue, GoesOnAfterAHandlerThatThrowsOrIsMissing) {
    const Testing::DebugLogCapture debugLog;
    Events.RaiseEvents({A, std::make_shared<Orphan>(), B});
    RunFrames();
    // The failure of A is logged as an error and the missing handler only as a debug line. Neither
    // may stop the queue, so B starts after both.
    A->Work.Fail(std::make_exception_ptr(std::runtime_error("broken")));
    RunFrames(2);
    EXPECT_TRUE(B->Started);
    EXPECT_THAT(Log.Errors, ElementsAre(HasSubstr("broken")));
    EXPECT_THAT(debugLog.Lines, Contains("[EventManager] EventQueueTest.OrphanHandler class not found."));
}

TEST_F(EventQueue, TheLateEndOfACancelledEventLeavesANewerOneInProgress) {
    const auto dropped = std::make_shared<Errand>();
    Events.RaiseEvents({A, dropped});
    RunFrames();
    // This marks A complete and cancels its token, but the handler is still waiting on Work and
    // will only end later.
    Events.CancelAll();
    EXPECT_TRUE(A->IsComplete());
    EXPECT_TRUE(A->CancelTokenSource().IsCancelled());

    Events.RaiseEvents({B, C});
    RunFrames();
    // The old handler returns while B is running, and A is completed a second time. If either were
    // taken as the end of B, C would start.
    A->Work.Complete();
    A->SetComplete();
    RunFrames(2);
    EXPECT_TRUE(B->Started);
    EXPECT_FALSE(C->Started);
    EXPECT_FALSE(dropped->Started);
}

struct LobbyArrival : Testing::GameTest {
    LobbyArrival() {
        Launch();
        WaitFor<UITermsAgree>();
        SkipTutorials();
    }

    bool OffersNoAdsAfter(int plays, double seconds) {
        // The target is fixed before the stage is entered, and the loop adds only what is missing,
        // so a play counted on the way is not counted twice.
        const int playCount = Player().PlayCount() + plays;
        EnterStage(2);
        while (Player().PlayCount() < playCount)
            Player().IncreasePlayCount();
        ShiftClock(Engine::TimeSpan::FromSeconds(seconds));
        AppStateUpdater::Instance()->ExitGame();
        ReachLobby();
        return Find<UINoAdsPopup>() != nullptr;
    }
};

TEST_F(LobbyArrival, ThePlaysAdComesFirstThenTheDailyRewardThenTheOffer) {
    const Testing::DebugLogCapture debugLog;
    Game::GameContext::Instance().RaiseEventQueue(std::make_shared<ReserveAdvertisement>(ADS_TYPE::RANK_END));
    for (int plays = 0; plays < 3; ++plays)
        Player().IncreasePlayCount();
    ReachLobby();

    UIAttendancePopup& attendance = WaitFor<UIAttendancePopup>();
    EXPECT_THAT(debugLog.Lines, Contains("Complete Handle Event ReserveAdvertisement"));
    EXPECT_NE(AdvertisementManager::Instance().GetAdsPlayInfo(ADS_TYPE::RANK_END), nullptr);
    RunSeconds(1);
    // A second passes with the attendance popup still open, which shows that the offer waits for
    // it to be removed.
    EXPECT_EQ(Find<UINoAdsPopup>(), nullptr);
    Mox::UI::UIManager::Instance()->Remove(attendance);
    WaitFor<UINoAdsPopup>();
}

TEST_F(LobbyArrival, TheOfferWaitsForThreePlaysAndFiveMinutes) {
    // Marks today's gift as received, so that the attendance popup does not come before the offer.
    Player().AttendanceInfo().SetAttendanceReceivedTime(GetPlatform().GetClock().LocalNow());
    ReachLobby();
    // Two plays are too few and the third brings the offer. The count then starts again: three
    // plays after 280 seconds are too early, and 20 more make the 300. Owning NoAds ends the
    // offers even when both conditions are met.
    EXPECT_FALSE(OffersNoAdsAfter(2, 0));
    EXPECT_TRUE(OffersNoAdsAfter(1, 0));
    EXPECT_FALSE(OffersNoAdsAfter(3, 280));
    EXPECT_TRUE(OffersNoAdsAfter(1, 20));
    Player().UserInfo().SetNoAds(true);
    EXPECT_FALSE(OffersNoAdsAfter(3, 300));
}

}
