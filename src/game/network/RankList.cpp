/*
 * Describes the fields of the ranking records by name, so that GetRankList can turn an answer's
 * content into a RankListResponse.
 */
#include "game/network/RankList.h"

#include "engine/core/Describe.h"
#include "kit/common/JsonHelper.h"

ENGINE_DESCRIBE(Network::RankListInfo) {
    ENGINE_FIELDS(name, rank, score, user_id);
}

ENGINE_DESCRIBE(Network::RankListResponse) {
    ENGINE_FIELDS(rank_list, my_rank, season_end_time, ramin_end_time_sec);
}

ENGINE_DESCRIBE(Network::UnsentRank) {
    ENGINE_FIELDS(rank_point, use_item1, use_item2, use_item3, season_end_time, refused_name);
}
