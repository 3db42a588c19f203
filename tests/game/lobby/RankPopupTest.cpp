/*
 * Opens the ranking popup against a scripted server and checks its rows, notes, season change and
 * action logs. SetBoard only scripts the next answers, so it has to run before the popup asks for
 * them: before Open, or before the season ends or a waiting score is taken while the popup is
 * open. The server's clock and the device's are moved apart to show which of them the season
 * follows.
 */
#include "game/data/TimeManager.h"
#include "game/lobby/LobbyTest.h"
#include "game/lobby/rank/UIRankListItem.h"
#include "game/ui/UIMessageBox.h"
#include "kit/backend/VantelSystemBase.h"

namespace {

using namespace testing;
using Engine::DateTime;
using Engine::Json;
using Engine::TimeSpan;
using Script = Testing::ScriptedServer;

constexpr char BoardPath[] = "rank/get_rank_list";
const DateTime SeasonEnd(2027, 1, 5);

class RankPopup : public Testing::LobbyTest {
protected:
    RankPopup() { StartWithScriptedServer(); }

    // The player has that place, under an old name.
    void SetBoard(int rowCount, int ownRank, DateTime seasonEndUtc = SeasonEnd) {
        // Scores are 30,000 divided by the rank in whole numbers: rank 7 gives 4,285 and rank 25
        // gives 1,200. Rank 0 is a player without a place, with a score of 0. The other names hold
        // markup and a line break, which the list has to show as plain text on one line.
        const auto row = [&](int rank) {
            return Json{{"name", rank == ownRank ? "Old" : "<size=90>\n<b>Ann"},
                        {"rank", rank},
                        {"score", rank == 0 ? 0 : 30'000 / rank},
                        {"user_id", rank == ownRank ? Script::UserIdx : rank}};
        };
        // The own row is sent as my_rank in any case, but is in the list only if ownRank lies
        // between 1 and rowCount.
        Json board{{"my_rank", row(ownRank)}, {"season_end_time", seasonEndUtc.ToIso8601Utc()}};
        for (int rank = 1; rank <= rowCount; ++rank)
            board["rank_list"].push_back(row(rank));
        Server.Always(BoardPath, Script::Answer(Json{{"content", board}}.dump()));
    }

    UIRankPopup& Open() {
        TapOn("Rank");
        return WaitFor<UIRankPopup>();
    }

    static std::string TextOf(const Engine::Ref<UIRankListItem>& row) {
        return row->IsLive() ? row->RankText->Text() + " " + row->NameText->Text() + " " + row->PointText->Text()
                             : "hidden";
    }

    // On the server's clock alone.
    void EndTheSeason() {
        // One second past the end, then two seconds in which the popup can notice and ask for the
        // board again.
        Ostrel::VantelSystemBase::SetServerTimeUTC(SeasonEnd.AddSeconds(1));
        RunSeconds(2);
    }
};

TEST_F(RankPopup, ShowsThePodiumTheOwnRowAndNamesAsPlainText) {
    Player().UserInfo().SetNickName("New");
    SetBoard(2, 0);
    UIRankPopup& popup = Open();
    EXPECT_EQ(TextOf(popup.RankList[1]), "2 <size=90> <b>Ann 15,000");
    EXPECT_FALSE(popup.RankList[1]->NameText->RichText);
    // The three podium places stay, with dashes, when nobody holds them; from the fourth on, a row
    // without a player is hidden.
    EXPECT_EQ(TextOf(popup.RankList[2]), "3 - -");
    EXPECT_EQ(TextOf(popup.RankList[3]), "hidden");
    EXPECT_EQ(TextOf(popup.MyRank), "- New -");
    EXPECT_TRUE(popup.WaitingPlayerDesc->IsActive());
    GoBack();

    SetBoard(10, 7);
    Open();
    // The nickname that the game holds replaces the old one from the server, in the list too.
    EXPECT_EQ(TextOf(popup.RankList[6]), "7 New 4,285");
    EXPECT_TRUE(popup.RankList[6]->MyRankBg->IsActive());
    EXPECT_EQ(TextOf(popup.MyRank), "hidden");
    EXPECT_EQ(popup.ViewPort->OffsetMin(), popup.RankInViewPortOffset);
    EXPECT_FALSE(popup.WaitingPlayerDesc->IsActive());
    GoBack();

    SetBoard(10, 25);
    // Place 25 is beyond the ten rows, so the own row comes back, with its score but without a
    // number.
    EXPECT_EQ(TextOf(Open().MyRank), "- New 1,200");
    EXPECT_THAT(TakeActionLogs("RANKSTARTPOPUP"), ElementsAre(HasSubstr("ENTER"), HasSubstr("EXIT"), HasSubstr("ENTER"),
                                                              HasSubstr("EXIT"), HasSubstr("ENTER")));
}

TEST_F(RankPopup, AWaitingScoreThatIsTakenWhileThePopupIsOpenShowsInItsPlace) {
    Player().UserInfo().SetNickName("New");
    SetBoard(10, 25);
    Server.Always("rank/add_rank", Script::Respond("", 500));
    Player().RankInfo().KeepUnsentRank({.rank_point = 5'000});
    UIRankPopup& popup = Open();
    RunSeconds(3);
    EXPECT_EQ(TextOf(popup.MyRank), "- New 5,000");
    EXPECT_TRUE(popup.PendingText->IsLive());

    Server.Always("rank/add_rank", Script::Respond(Script::Envelope));
    // Place 6 is worth 30,000 / 6 = 5,000, as if the server had counted the waiting score. The
    // next try comes half a minute after a failed one, hence the 31 seconds.
    SetBoard(10, 6);
    RunSeconds(31);
    EXPECT_FALSE(Player().RankInfo().WaitingRank());
    EXPECT_FALSE(popup.PendingText->IsLive());
    EXPECT_EQ(TextOf(popup.RankList[5]), "6 New 5,000");
    EXPECT_EQ(TextOf(popup.MyRank), "hidden");
}

// The note of a waiting score stands in a place of its own, clear of the board's note above it and of the own row,
// in the type of the board's note.
TEST_F(RankPopup, TheNoteOfAWaitingScoreStandsClearInItsNeighboursType) {
    // Two rows leave a podium place empty, which brings up the board's note, and the score that
    // cannot be sent brings up the other.
    SetBoard(2, 0);
    Server.Always("rank/add_rank", Script::Respond("", 500));
    Player().RankInfo().KeepUnsentRank({.rank_point = 5'000});
    UIRankPopup& popup = Open();
    RunSeconds(1);
    ASSERT_TRUE(popup.PendingText->IsLive());
    ASSERT_TRUE(popup.WaitingPlayerDesc->IsActive());
    Engine::Label& waiting = *popup.WaitingPlayerDesc->Get<Engine::Label>();
    const auto bounds = [](Engine::Node& node) { return Engine::UiRect::Of(node).WorldBounds(); };
    const Engine::Rect note = bounds(popup.PendingText->GetNode());
    const Engine::Rect list = bounds(popup.ViewPort->GetNode());
    for (const Engine::Rect other : {bounds(waiting.GetNode()), list, bounds(popup.MyRank->GetNode())})
        EXPECT_TRUE(note.Intersection(other).IsEmpty());
    EXPECT_TRUE(list.Intersection(bounds(waiting.GetNode())) == bounds(waiting.GetNode()));
    EXPECT_EQ(popup.PendingText->Layout().FontSize(), waiting.Layout().FontSize());
    EXPECT_FALSE(popup.PendingText->Layout().Overflows());
}

TEST_F(RankPopup, APendingRequestTakesNoMoreTapsAndOpensNothingOverAnotherScreen) {
    SetBoard(2, 0);
    UILobbyMain& window = *Find<UILobbyMain>();
    // No frame runs between the two calls, so the second meets a request still under way and is
    // dropped.
    window.OnClickRank();
    window.OnClickRank();
    RunSeconds(1);
    EXPECT_THAT(Server.Requests(BoardPath), SizeIs(1));
    GoBack();
    EXPECT_FALSE(Find<UIRankPopup>());

    window.OnClickRank();
    // The window goes while its request is out. The count of two shows that the request was made,
    // yet its answer opens nothing.
    Mox::UI::UIManager::Instance()->Remove(window, true);
    RunSeconds(1);
    EXPECT_THAT(Server.Requests(BoardPath), SizeIs(2));
    EXPECT_FALSE(Find<UIRankPopup>());
}

TEST_F(RankPopup, ANewSeasonIsFetchedOnceEvenIfTheDevicesClockIsFast) {
    SetBoard(5, 1);
    // Uses up the free play, so that the button for an ad shows. The new season has to bring the
    // free one back.
    Player().RankInfo().DailyPlayInfoReset();
    Player().RankInfo().RankPlayEnter(true);
    UIRankPopup& popup = Open();
    EXPECT_TRUE(popup.ChallengeAdsButton->IsActive());

    SetBoard(0, 0, SeasonEnd.AddDays(7));
    ShiftClock(TimeSpan::FromDays(30));
    EndTheSeason();
    // One request for the opening and one for the new season. By the device's clock, 30 days
    // ahead, the new season would be over as well.
    EXPECT_THAT(Server.Requests(BoardPath), SizeIs(2));
    EXPECT_FALSE(Find<UIMessageBoxOk>());
    EXPECT_EQ(popup.RemainTimeText->Text(), "6D 23H");
    EXPECT_EQ(TextOf(popup.RankList[0]), "1 - -");
    EXPECT_TRUE(popup.ChallengeFreeButton->IsActive());
}

TEST_F(RankPopup, ASeasonThatStaysOverIsReportedOnceEvenIfTheDevicesClockIsSlow) {
    SetBoard(5, 1);
    Open();
    EndTheSeason();
    // The board still names the old end, so the second answer is over too. The popup then reports
    // it and does not go on asking.
    EXPECT_THAT(Server.Requests(BoardPath), SizeIs(2));
    EXPECT_THAT(WaitFor<UIMessageBoxOk>().MessageText->Text(), HasSubstr("Invalied Time"));
    TapOn<UIMessageBoxOk>("Ok");
    RunSeconds(0.5);
    EXPECT_FALSE(Find<UIRankPopup>());
}

}
