/*
 * Shows the ranking board, counts down to the season's end and offers a free or an ad-paid
 * challenge, whose start is left to the listener. What is drawn comes from the stored rank info: a
 * fetch changes that store first, and the view is then redrawn from it. Each update checks the
 * season's end, then midnight, then the waiting score. The flag _canUpdate holds all three back
 * until the popup is filled and while a season refresh runs.
 */
#include "game/lobby/rank/UIRankPopup.h"

#include "engine/core/Describe.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/data/TimeManager.h"
#include "game/data/localization/LocalizeExtension.h"
#include "game/data/tables/TableDataManager.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/lobby/rank/UIRankListItem.h"
#include "game/network/VantelServiceManager.h"
#include "game/ui/UIPopupHelper.h"
#include "kit/common/DebugLog.h"
#include "kit/common/EngineExtension.h"
#include "kit/common/Extension.h"
#include "kit/ui/IndicatorManager.h"

using EngineExtension::SetActive;
using Network::VantelServiceManager;

namespace {

// These places show even while they are empty.
constexpr std::size_t PodiumSize = 3;
constexpr int DefaultFreeEntry = 1;

UserRankInfo& RankInfo() {
    return ClientInfoManager::Instance().RankInfo();
}

Engine::DateTime Now() {
    return TimeManager::Instance().GetTrustedTime();
}

}

ENGINE_DESCRIBE(UIRankPopup, UIBasePopup) {
    ENGINE_FIELDS(RemainTimeText, ChallengeFreeButton, ChallengeAdsButton, ViewPort, DefaultViewPortOffset,
                  RankInViewPortOffset, PendingViewPortOffset, RankList, MyRankRoot, MyRank, WaitingPlayerDesc,
                  PendingText);
    ENGINE_METHODS(OnClickChallengeFree, OnClickChallengeAds);
}

Engine::Task<> UIRankPopup::FetchRankInfo() {
    if (!co_await VantelServiceManager::Instance()->GetRankList())
        RankInfo().InitOfflineLocalInfo();
    // Runs after either outcome, so the daily plays are also put right when the fetch fails.
    RankInfo().DailyPlayInfoReset();
}

void UIRankPopup::OnEnter() {
    UIBasePopup::OnEnter();
    Init();
}

void UIRankPopup::OnUpdate(float /*deltaTime*/) {
    if (_canUpdate)
        UpdateEndDateRemainTime();
    // A season ends at midnight. Its refresh covers the day too, and nothing may restart the timers under it.
    if (_canUpdate)
        UpdateDailyRemainTime();
    // Only a difference from what the row last showed starts a refresh, not the mere presence of a
    // waiting score.
    if (_canUpdate && WaitingNow() != _shownWaiting)
        RefreshMyRank().Forget();
}

void UIRankPopup::Remove() {
    VantelServiceManager::Instance()->SendActionLog(Network::CatetoryType::RANKSTARTPOPUP, Network::ActionType::EXIT);
    UIBasePopup::Remove();
}

void UIRankPopup::OnClickChallengeFree() {
    DebugLog::Log("[UIRankPopup] OnClickChallengeFree");
    _listener->OnClickChallengeFree();
}

void UIRankPopup::OnClickChallengeAds() {
    DebugLog::Log("[UIRankPopup] OnClickChallengeAds");
    _listener->OnClickChallengeAds();
}

void UIRankPopup::Init() {
    _listener = GetParam<OpenData>(Mox::UI::OpenDataKey).Listener;
    ShowRankInfo();
    // The list is moved only on opening, so a later refresh leaves the player's scroll position
    // alone.
    if (auto* list = ViewPort->GetNode().Get<Engine::ScrollView>())
        list->SetVerticalPosition(1.0f);
    // Set last, as the timers would otherwise compare the clock with dates that have not been read
    // yet.
    _canUpdate = true;
}

void UIRankPopup::ShowRankInfo() {
    // The dates are copied for the timers, so they must be read again whenever the stored info
    // changes.
    _challengeEndDate = RankInfo().ChallengeEndDate();
    _midnightTime = RankInfo().MidnightResetTime();
    SetPlayButton(CanFreePlay());
    SetRank();
}

// With a limit of 1, a count of 0 gives the free button and a count of 1 the ad button.
bool UIRankPopup::CanFreePlay() {
    return RankInfo().RankFreePlayCount() <
           TableDataManager::Instance().ConstantDataTable->GetInt(ConstantKey::Rank_Stage_Free_Entry, DefaultFreeEntry);
}

void UIRankPopup::SetPlayButton(bool canFreePlay) {
    SetActive(ChallengeFreeButton, canFreePlay);
    SetActive(ChallengeAdsButton, !canFreePlay);
}

void UIRankPopup::SetRank() {
    SetRankList(RankInfo().RankingList());
    SetMyRank(RankInfo().MyRank());
}

void UIRankPopup::SetRankList(const std::vector<Network::RankListInfo>& rankingInfos) {
    for (std::size_t index = 0; index < RankList.size(); ++index) {
        const auto row = RankList[index];
        if (!row)
            continue;
        // With 2 entries, rows 0 to 2 show and row 2 is an empty place; with 5 entries, rows 0 to
        // 4 show. The remaining rows are hidden.
        SetActive(row, index < std::max(rankingInfos.size(), PodiumSize));
        if (index < rankingInfos.size())
            row->InitRank(rankingInfos[index]);
        else if (index < PodiumSize)
            row->SetEmptyInfo();
    }
    // Still shown with exactly 3 entries, when the podium is full but nobody stands below it.
    SetActive(WaitingPlayerDesc, rankingInfos.size() <= PodiumSize);
}

// Reduces the waiting score to the two things the row displays, so that comparing two of these
// tells whether a redraw is due. Nothing waiting is an empty optional.
std::optional<UIRankPopup::Waiting> UIRankPopup::WaitingNow() {
    const Network::UnsentRank* waiting = RankInfo().WaitingRank();
    if (!waiting)
        return std::nullopt;
    return Waiting{.Score = waiting->rank_point, .IsToSend = RankInfo().UnsentRankToSend() != nullptr};
}

// A score that the back end has yet to take shows in the own row, without a place, and says why it waits.
void UIRankPopup::SetMyRank(Network::RankListInfo myRankInfo) {
    // Recorded at every draw, so OnUpdate compares against what is really on screen.
    _shownWaiting = WaitingNow();
    const Network::UnsentRank* waiting = RankInfo().WaitingRank();
    // The new value is built in full before it is assigned, so the old name and id can still be
    // read. The place is left out on purpose, which makes the row count as unlisted below.
    if (waiting)
        myRankInfo = {.name = myRankInfo.name, .score = waiting->rank_point, .user_id = myRankInfo.user_id};
    const bool listed = UIRankListItem::IsListed(myRankInfo.rank);
    // A listed player already has a row on the board, so the separate one is hidden.
    SetActive(MyRankRoot, !listed);
    MyRank->InitRank(myRankInfo);
    SetActive(PendingText, waiting != nullptr);
    if (waiting)
        Extension::SetLocalizeKey(PendingText,
                                  RankInfo().UnsentRankToSend() ? "rank_popup_pending" : "rank_popup_refused_name");
    // A waiting score decides first, as it needs space for the note as well as the row. Otherwise
    // a listed player gets the offset without the own row, and anyone else the default one.
    ViewPort->SetOffsetMin(waiting ? PendingViewPortOffset : listed ? RankInViewPortOffset : DefaultViewPortOffset);
}

void UIRankPopup::UpdateEndDateRemainTime() {
    const Engine::TimeSpan remaining = _challengeEndDate - Now();
    if (remaining >= Engine::TimeSpan::Zero())
        return SetEndDateRemainTimeText(Extension::ToRemainTimeString(remaining, true));
    SetEndDateRemainTimeText("0S");
    // Not awaited, since this is called from an update. The refresh stops the timers itself, or
    // every following frame would start another.
    RefreshChallengeInfo().Forget();
}

void UIRankPopup::UpdateDailyRemainTime() {
    if (_midnightTime < Now())
        RefreshDailyInfo();
}

void UIRankPopup::SetEndDateRemainTimeText(const std::string& timeText) {
    RemainTimeText->SetText(timeText);
}

Engine::Task<> UIRankPopup::RefreshChallengeInfo() {
    // Cleared before the first wait, because OnUpdate tests it again right after the call that led
    // here.
    _canUpdate = false;
    // Taken before the fetch, so that a close during the wait is noticed afterwards.
    const Engine::Task<> closed = Await();
    {
        // The inner scope ends the touch block with the fetch, before a message box may need a
        // tap.
        const IndicatorBlock block(IndicatorOption::Clean, "RefreshChallengeInfo");
        co_await FetchRankInfo();
    }
    if (closed.IsDone() || !Engine::Ref(this))
        co_return;
    // Reads the new end date, which the next test depends on.
    ShowRankInfo();
    // By the timers' own clock: on any other they would ask again at once, or stop for nothing.
    _canUpdate = Now() < _challengeEndDate;
    // If the fetched season is over as well, the timers stay stopped. The message box then closes
    // the popup instead of letting it fetch again and again.
    if (_canUpdate)
        co_return;
    UIPopupHelper::GetMessageBox_Ok()
        ->SetTitleLocalizeKey("error_popup_title")
        .SetMessageLocalizeKey("rank_popup_refresh_error", "Invalied Time")
        .SetOkButtonLocalizeKey("error_popup_button")
        .SetOnOk([self = Engine::Ref(this)] {
            // Checked at the tap, since the popup may have closed while the message was up.
            if (self && self->IsOpened())
                self->Remove();
        });
}

// While the popup is open, a waiting score is taken, refused or bettered. One that the back end took is on the board,
// in its place.
Engine::Task<> UIRankPopup::RefreshMyRank() {
    // Noted before the fetch, so the next update sees no difference and does not start a second
    // one.
    _shownWaiting = WaitingNow();
    if (_shownWaiting) {
        // A score that still waits needs only the own row redrawn, from stored data and without a
        // fetch.
        SetMyRank(RankInfo().MyRank());
        co_return;
    }
    const Engine::Task<> closed = Await();
    co_await FetchRankInfo();
    if (closed.IsDone() || !Engine::Ref(this))
        co_return;
    // The whole board is redrawn, because a score that was taken can move other rows too.
    SetRank();
}

// The day's change needs no fetch: it resets the stored plays and chooses the button again.
void UIRankPopup::RefreshDailyInfo() {
    const IndicatorBlock block(IndicatorOption::Clean, "RefreshDailyInfo");
    RankInfo().DailyPlayInfoReset();
    // Without the new midnight, UpdateDailyRemainTime would find the old one passed and repeat
    // this every frame.
    _midnightTime = RankInfo().MidnightResetTime();
    SetPlayButton(CanFreePlay());
}
