#pragma once

#include "game/data/user/BaseUserLocalInfo.h"
#include "game/data/user/StoredJson.h"
#include "game/network/RankList.h"

#include <optional>
#include <vector>

// The rank mode: the last board seen, the season's end and the day's plays. Times are local.
class UserRankInfo final : public BaseUserLocalInfo {
public:
    explicit UserRankInfo(std::string nickName);

    const Network::RankListInfo& MyRank() const { return _myRank.Value(); }
    const std::vector<Network::RankListInfo>& RankingList() const { return _rankingList.Value(); }
    Engine::DateTime ChallengeEndDate() const { return _challengeEndDate.Value(); }
    void SetChallengeEndDate(Engine::DateTime value) { _challengeEndDate.SetValue(value); }
    std::int64_t ChallengeRemainSec() const { return _challengeRemainSec.Value(); }
    void SetChallengeRemainSec(std::int64_t value) { _challengeRemainSec.SetValue(value); }
    int RankFreePlayCount() const { return _rankFreePlayCount.Value(); }
    void SetRankFreePlayCount(int value) { _rankFreePlayCount.SetValue(value); }
    int RankAdsPlayCount() const { return _rankAdsPlayCount.Value(); }
    void SetRankAdsPlayCount(int value) { _rankAdsPlayCount.SetValue(value); }
    Engine::DateTime LastRankEnterTime() const { return _lastRankEnterTime.Value(); }
    void SetLastRankEnterTime(Engine::DateTime value) { _lastRankEnterTime.SetValue(value); }
    Engine::DateTime MidnightResetTime() const { return _midnightResetTime.Value(); }
    void SetMidnightResetTime(Engine::DateTime value) { _midnightResetTime.SetValue(value); }

    void Apply(const Network::RankListResponse& rankListResponse);
    // Keeps the score only when it beats the stored one.
    void ApplyOfflineMyRank(std::string nickName, int skinIndex, int score);

    // Until the back end has taken it. In the same season the better score stays; a new season's takes the place.
    const std::optional<Network::UnsentRank>& UnsentRank() const { return _unsentRank.Value(); }
    // Of the kept score's season while the server's clock has not ended it, else of the one that the board last
    // named, or else of the coming one.
    void KeepUnsentRank(Network::UnsentRank rank);
    // That one, or a lower one of its season. A better one stays, and so does one of another season.
    void ForgetUnsentRank(const Network::UnsentRank& sent);
    // The kept score, unless the back end refused it under the name that the player still has.
    const Network::UnsentRank* UnsentRankToSend() const;
    // Keeps that one waiting until the player's name changes. A better one of its season stays as it is.
    void RefuseUnsentRank(const Network::UnsentRank& sent, std::string name);
    // Whether the kept score's season is over by the server's clock. Before the server's first answer in this run,
    // whatever the device's clock says, it is not: that clock may have been moved.
    bool IsUnsentRankLate() const;
    // The kept score of the season in force, unless the board already holds a better one.
    const Network::UnsentRank* WaitingRank() const;
    // Stands in for the server: starts a season of its own unless the stored one ends on the coming reset day.
    void InitOfflineLocalInfo();
    // Gives the day's plays back once the reset time has passed.
    void DailyPlayInfoReset();
    void RankPlayEnter(bool isFree);

    void SetDefaultInfo() override;
    void SetConstantData() override {}
    void Clear() override;

private:
    static Network::RankListInfo GetDefaultMyInfo(std::string nickName);
    static Engine::DateTime NextSeasonEnd();
    void Save();

    StoredJson<Network::RankListInfo> _myRank;
    StoredJson<std::vector<Network::RankListInfo>> _rankingList{"UserRankInfo_rankingList"};
    StoredJson<std::optional<Network::UnsentRank>> _unsentRank{"UserRankInfo_unsentRank"};
    ObsPrefs<Engine::DateTime> _challengeEndDate{"UserRankInfo_challengeEndDate"};
    ObsPrefs<std::int64_t> _challengeRemainSec{"UserRankInfo_challengeRemainSec"};
    ObsPrefs<int> _rankFreePlayCount{"UserRankInfo_rankFreePlayCount"};
    ObsPrefs<int> _rankAdsPlayCount{"UserRankInfo_rankAdsPlayCount"};
    ObsPrefs<Engine::DateTime> _lastRankEnterTime{"UserRankInfo_lastRankEnterTime"};
    ObsPrefs<Engine::DateTime> _midnightResetTime{"UserRankInfo_midnightResetTime"};
};
