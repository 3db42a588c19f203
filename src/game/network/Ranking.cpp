#include "game/data/user/ClientInfoManager.h"
#include "game/network/GameRequests.h"
#include "game/network/RankList.h"
#include "game/network/VantelServiceManager.h"
#include "kit/backend/VantelService.h"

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
    if (!IsOnline()) {
        player.RankInfo().ApplyOfflineMyRank(player.UserInfo().NickName(), player.UserInfo().SkinIndex(), score);
        co_return;
    }
    if (!VantelService::Running())
        co_return;

    const auto update = VantelService::Resolve<RankUpdateUser>();
    update->rank_point = score;
    update->nickname = player.UserInfo().NickName();
    update->use_item1 = itemUseCounts[ITEMTYPE::INGAMEITEM_1];
    update->use_item2 = itemUseCounts[ITEMTYPE::INGAMEITEM_2];
    update->use_item3 = itemUseCounts[ITEMTYPE::INGAMEITEM_3];
    co_await update->Request();
    if (update->IsAccepted() && onComplete)
        onComplete();
}

}
