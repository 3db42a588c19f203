#include "engine/async/Time.h"
#include "game/data/TimeManager.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/network/GameRequests.h"
#include "game/network/RankList.h"
#include "game/network/VantelServiceManager.h"
#include "kit/backend/AccountRequests.h"
#include "kit/backend/VantelService.h"
#include "kit/backend/VantelSystemBase.h"

namespace Network {

using Ostrel::VantelService;

Engine::Task<bool> VantelServiceManager::GetRankList() {
    if (!IsOnline() || !VantelService::Running())
        co_return false;
    const auto answer = co_await VantelService::Resolve<RankList>()->Request();
    if (answer->IsErrorOrBlock())
        co_return false;

    std::optional<RankListResponse> board;
    try {
        board = answer->ContentTo<RankListResponse>();
    } catch (const Engine::JsonError& error) {
        Engine::Log::Warning("[VantelServiceManager] The ranking board could not be read: {}", error.what());
    }
    if (board)
        ClientInfoManager::Instance().RankInfo().Apply(*board);
    co_return board.has_value();
}

Engine::Task<> VantelServiceManager::UpdateUserRank(Engine::OrderedMap<RANK_SCORE_TYPE, int> stageScore,
                                                    Engine::OrderedMap<ITEMTYPE, int> itemUseCounts,
                                                    std::function<void()> onComplete) {
    int score = 0;
    for (const auto& [type, points] : stageScore)
        score += points;

    ClientInfoManager& player = ClientInfoManager::Instance();
    if (!IsOnline())
        player.RankInfo().ApplyOfflineMyRank(player.UserInfo().NickName(), player.UserInfo().SkinIndex(), score);

    // Saved in this frame, with the rest of the play's end. Without a link it goes once the link is back.
    ForgetLateRank();
    player.RankInfo().KeepUnsentRank({.rank_point = score,
                                      .use_item1 = itemUseCounts[ITEMTYPE::INGAMEITEM_1],
                                      .use_item2 = itemUseCounts[ITEMTYPE::INGAMEITEM_2],
                                      .use_item3 = itemUseCounts[ITEMTYPE::INGAMEITEM_3]});
    if (onComplete)
        _onRankTaken.push_back(std::move(onComplete));
    co_await SendUnsentRank();
}

// Refused for its name or not, a kept score whose season is over goes with its plays' callbacks, before another
// season's score takes its place and is taken for them.
void VantelServiceManager::ForgetLateRank() {
    UserRankInfo& rankInfo = ClientInfoManager::Instance().RankInfo();
    if (!rankInfo.IsUnsentRankLate())
        return;
    const Network::UnsentRank late = *rankInfo.UnsentRank();
    Engine::Log::Info("[VantelServiceManager] The score {} came too late for its season", late.rank_point);
    rankInfo.ForgetUnsentRank(late);
    _onRankTaken.clear();
}

// One at a time. A better score that comes meanwhile goes next; a lower one of the season is taken with this one.
Engine::Task<> VantelServiceManager::SendUnsentRank() {
    constexpr double RetrySeconds = 30;
    UserRankInfo& rankInfo = ClientInfoManager::Instance().RankInfo();
    if (std::exchange(_isSendingRank, true))
        co_return;
    while (true) {
        ForgetLateRank();
        // Whether its season is over is the server's word: until its clock has been told in this run, ask for it.
        if (rankInfo.UnsentRankToSend() && IsOnline() && VantelService::Running() &&
            !Ostrel::VantelSystemBase::IsServerTimeTold()) {
            const auto sync =
                co_await VantelService::Resolve<Ostrel::Sync>()->Request(Ostrel::VantelSystemBase::ConfigRevision());
            ForgetLateRank();
            // Unanswered, it is asked again later: a late score sent now would be filed by the server's clock in the
            // season after its own. A back end that answers without its clock files it as it will.
            if (!sync->IsAccepted() && !Ostrel::VantelSystemBase::IsServerTimeTold()) {
                _rankRetryTime = Engine::Time::UnscaledNow() + RetrySeconds;
                break;
            }
        }
        if (!rankInfo.UnsentRankToSend() || !IsOnline() || !VantelService::Running())
            break;
        const Network::UnsentRank unsent = *rankInfo.UnsentRankToSend();
        std::vector<std::function<void()>> taken = std::exchange(_onRankTaken, {});
        const std::string nickname = ClientInfoManager::Instance().UserInfo().NickName();
        const auto update = VantelService::Resolve<RankUpdateUser>();
        update->rank_point = unsent.rank_point;
        update->nickname = nickname;
        update->use_item1 = unsent.use_item1;
        update->use_item2 = unsent.use_item2;
        update->use_item3 = unsent.use_item3;
        co_await update->Request();
        // The back end has read it and will not take it under this name, as with one that an older rule allowed.
        // It waits for the player to change the name, and the rank popup says so.
        if (update->HasError("invalid_request")) {
            Engine::Log::Warning("[VantelServiceManager] The back end refused the score {} for its name",
                                 unsent.rank_point);
            rankInfo.RefuseUnsentRank(unsent, nickname);
            _onRankTaken.insert(_onRankTaken.begin(), taken.begin(), taken.end());
            break;
        }
        if (!update->IsAccepted()) {
            _onRankTaken.insert(_onRankTaken.begin(), taken.begin(), taken.end());
            _rankRetryTime = Engine::Time::UnscaledNow() + RetrySeconds;
            break;
        }
        rankInfo.ForgetUnsentRank(unsent);
        if (!rankInfo.UnsentRankToSend())
            std::ranges::move(std::exchange(_onRankTaken, {}), std::back_inserter(taken));
        for (const auto& onComplete : taken)
            Engine::Guarded(onComplete);
    }
    _isSendingRank = false;
}

}
