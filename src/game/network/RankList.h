#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace Network {

// One row of the ranking board.
struct RankListInfo {
    ENGINE_RECORD(RankListInfo);

    std::string name;
    int rank = 0;
    int score = 0;
    std::int64_t user_id = 0;
};

struct RankListResponse {
    ENGINE_RECORD(RankListResponse);

    std::vector<RankListInfo> rank_list;
    RankListInfo my_rank;
    // In local time.
    Engine::DateTime season_end_time;
    std::int64_t ramin_end_time_sec = 0;
};

// A score that the back end has yet to take, with what was sent along with it. It counts only in its own season.
struct UnsentRank {
    ENGINE_RECORD(UnsentRank);

    int rank_point = 0;
    int use_item1 = 0;
    int use_item2 = 0;
    int use_item3 = 0;
    // In local time.
    Engine::DateTime season_end_time;
    // The name that the back end refused it under. It waits for another name, or the end of its season.
    std::string refused_name;
};

}
