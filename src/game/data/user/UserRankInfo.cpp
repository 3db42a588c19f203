/*
 * Keeps the player's rank entry, the last board, one unsent score and the day's play counts. Apply
 * takes the board from a server answer, while InitOfflineLocalInfo and ApplyOfflineMyRank maintain
 * it without one. An unsent score enters through KeepUnsentRank, is offered by UnsentRankToSend
 * and then goes to ForgetUnsentRank or RefuseUnsentRank. Those two compare season and points
 * first, because another score may have been kept while the first was under way.
 */
#include "game/data/user/UserRankInfo.h"

#include "engine/core/Log.h"
#include "game/data/TimeManager.h"
#include "game/data/tables/TableDataManager.h"
#include "game/data/user/ClientInfoManager.h"

using Engine::DateTime;

namespace {

const std::string& CurrentNickName() {
    return ClientInfoManager::Instance().UserInfo().NickName();
}

}

// The name matters only when no entry can be read from the saved text; a saved entry brings its
// own.
UserRankInfo::UserRankInfo(std::string nickName)
    : _myRank("UserRankInfo_myRank", GetDefaultMyInfo(std::move(nickName))) {}

Network::RankListInfo UserRankInfo::GetDefaultMyInfo(std::string nickName) {
    return {.name = std::move(nickName)};
}

void UserRankInfo::Apply(const Network::RankListResponse& rankListResponse) {
    _myRank.Edit() = rankListResponse.my_rank;
    // An answer without a name would leave the player's row blank.
    if (MyRank().name.empty())
        _myRank.Edit().name = CurrentNickName();
    _rankingList.Edit() = rankListResponse.rank_list;
    SetChallengeEndDate(rankListResponse.season_end_time);
    SetChallengeRemainSec(rankListResponse.ramin_end_time_sec);
    Save();
}

void UserRankInfo::ApplyOfflineMyRank(std::string nickName, int /*skinIndex*/, int score) {
    // An equal score changes nothing, not even the name: with 500 stored, 500 stops here and 501
    // goes on.
    if (score <= MyRank().score)
        return;
    _myRank.Edit().name = std::move(nickName);
    _myRank.Edit().score = score;
    Save();
}

void UserRankInfo::KeepUnsentRank(Network::UnsentRank rank) {
    // This is a reference into the stored value, so it has to be read before the assignment below
    // overwrites it.
    const auto& kept = UnsentRank();
    // Until the server's clock says that the kept one's season is over, the device's cannot start another.
    if (kept && !IsUnsentRankLate()) {
        rank.season_end_time = kept->season_end_time;
    } else {
        const DateTime now = TimeManager::Instance().GetTrustedTime();
        // The board's end counts only while it lies ahead. One that has passed, or the Min left by
        // a reset, gives way to the coming reset day.
        rank.season_end_time = ChallengeEndDate() > now ? ChallengeEndDate() : NextSeasonEnd();
    }
    // Points are compared within one season only. With 800 kept, another 800 of that season is
    // dropped, while 700 of a different season replaces it.
    if (kept && kept->season_end_time == rank.season_end_time && kept->rank_point >= rank.rank_point)
        return;
    _unsentRank.Edit() = rank;
    _unsentRank.Save();
}

void UserRankInfo::ForgetUnsentRank(const Network::UnsentRank& sent) {
    const auto& kept = UnsentRank();
    // If 700 was sent and 800 has been kept since, the 800 stays to be sent. If 800 was sent, a
    // kept 700 of that season goes too.
    if (!kept || kept->season_end_time != sent.season_end_time || kept->rank_point > sent.rank_point)
        return;
    _unsentRank.Edit().reset();
    _unsentRank.Save();
}

const Network::UnsentRank* UserRankInfo::UnsentRankToSend() const {
    const auto& kept = UnsentRank();
    // The check for an empty refused name keeps a score that was never refused from matching a
    // player without a name.
    if (!kept || (!kept->refused_name.empty() && kept->refused_name == CurrentNickName()))
        return nullptr;
    // Points into the stored score, which later calls can replace or remove. A caller that waits
    // for an answer needs a copy.
    return &*kept;
}

void UserRankInfo::RefuseUnsentRank(const Network::UnsentRank& sent, std::string name) {
    const auto& kept = UnsentRank();
    // Unlike in ForgetUnsentRank, a lower kept score does not match either: the refusal holds for
    // exactly the score that was sent.
    if (!kept || kept->season_end_time != sent.season_end_time || kept->rank_point != sent.rank_point)
        return;
    _unsentRank.Edit()->refused_name = std::move(name);
    _unsentRank.Save();
}

bool UserRankInfo::IsUnsentRankLate() const {
    const auto now = TimeManager::Instance().GetToldServerTime();
    // A season whose end equals the server's time is already over.
    return UnsentRank() && now && UnsentRank()->season_end_time <= *now;
}

const Network::UnsentRank* UserRankInfo::WaitingRank() const {
    const auto& kept = UnsentRank();
    // A kept score equal to the board's still counts as waiting; only a lower one does not.
    if (!kept || IsUnsentRankLate() || kept->rank_point < MyRank().score)
        return nullptr;
    return &*kept;
}

// The constants' default holds until they are loaded.
DateTime UserRankInfo::NextSeasonEnd() {
    constexpr auto DefaultResetDay = Engine::DayOfWeek::Tuesday;
    const auto& constants = TableDataManager::Instance().ConstantDataTable;
    const auto resetDay =
        constants ? constants->GetEnum(ConstantKey::Rank_Reset_Day_Of_Week, DefaultResetDay) : DefaultResetDay;
    return TimeManager::Instance().GetNextWeekLocal(resetDay);
}

void UserRankInfo::InitOfflineLocalInfo() {
    // First, or moving the reset time on would skip a reset that is due.
    DailyPlayInfoReset();
    SetMidnightResetTime(TimeManager::Instance().GetNextUTCMidnightToLocalTime());

    const DateTime nextEnd = NextSeasonEnd();
    // The end date identifies the season: while it matches, the entry and the board survive a
    // restart.
    if (ChallengeEndDate() == nextEnd)
        return;
    SetChallengeEndDate(nextEnd);
    // Last season's score has to go, or ApplyOfflineMyRank would turn down lower scores in the new
    // one.
    _myRank.Edit() = GetDefaultMyInfo(CurrentNickName());
    _rankingList.Edit().clear();
    Save();
}

void UserRankInfo::DailyPlayInfoReset() {
    // At exactly the reset time nothing happens yet. After several missed days one reset is
    // enough, because the next time is worked out afresh and not from the stored one.
    if (TimeManager::Instance().GetTrustedTime() <= MidnightResetTime())
        return;
    SetMidnightResetTime(TimeManager::Instance().GetNextUTCMidnightToLocalTime());
    SetRankFreePlayCount(0);
    SetRankAdsPlayCount(0);
}

void UserRankInfo::RankPlayEnter(bool isFree) {
    ObsPrefs<int>& count = isFree ? _rankFreePlayCount : _rankAdsPlayCount;
    // Stops at the largest int, where one more would overflow.
    if (count.Value() < std::numeric_limits<int>::max())
        count.SetValue(count.Value() + 1);
    // The monkey's ledger reads this line: keep its wording.
    Engine::Log::Info("[Rank] {} play {} of the day", isFree ? "Free" : "Ad", count.Value());
    SetLastRankEnterTime(TimeManager::Instance().GetCurrentLocalTime());
}

// Covers the entry and the board. The unsent score is saved by the methods that change it.
void UserRankInfo::Save() {
    _myRank.Save();
    _rankingList.Save();
}

void UserRankInfo::SetDefaultInfo() {
    // Has to come first: at the end it would delete the values written below.
    Clear();
    SetRankFreePlayCount(0);
    SetRankAdsPlayCount(0);
    SetLastRankEnterTime(DateTime::Min());
    SetMidnightResetTime(TimeManager::Instance().GetNextUTCMidnightToLocalTime());
    SetChallengeEndDate(DateTime::Min());
    SetChallengeRemainSec(0);
}

void UserRankInfo::Clear() {
    // The player's name carries over into the blank entry while the score is dropped. The argument
    // is built before Delete replaces the old value.
    _myRank.Delete(GetDefaultMyInfo(MyRank().name));
    _rankingList.Delete();
    _unsentRank.Delete();
    _rankFreePlayCount.Delete();
    _rankAdsPlayCount.Delete();
    _lastRankEnterTime.Delete();
    _challengeRemainSec.Delete();
    _challengeEndDate.Delete();
    _midnightResetTime.Delete();
}
