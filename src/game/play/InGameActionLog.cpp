/*
 * Builds the log record of a play from the game cache and the end event. The stage and the use
 * counts of three items go into every record, and the category and action then decide which
 * results of the end event are added.
 */
#include "game/play/InGameActionLog.h"

namespace Game {

using namespace Network;

ActionInfo InGameActionLog::GetActionInfo(CatetoryType categoryType, ActionType actionType, const GameCache& gameCache,
                                          const Event::OnGameEnd& onGameEnd) {
    ActionInfo info;
    // Without stage data the stage is logged as 0.
    info.Add(ActionInfoType::stage, gameCache.StageData ? gameCache.StageData->Index : 0);
    info.Add(ActionInfoType::use_res4, gameCache.ActionLogCache.GetUseCount(ITEMTYPE::INGAMEITEM_1));
    info.Add(ActionInfoType::use_res5, gameCache.ActionLogCache.GetUseCount(ITEMTYPE::INGAMEITEM_2));
    info.Add(ActionInfoType::use_res6, gameCache.ActionLogCache.GetUseCount(ITEMTYPE::INGAMEITEM_3));

    // A ranking end logs the sum of the points, so entries of 100 and 50 give a score of 150, and
    // the time left.
    if (categoryType == CatetoryType::RANKINGAME_END) {
        int score = 0;
        for (const auto& [_, points] : onGameEnd.StageScore)
            score += points;
        info.Add(ActionInfoType::score, score);
        info.Add(ActionInfoType::lefttime, onGameEnd.LeftTimeSec);
    } else if (categoryType == CatetoryType::INGAME &&
               (actionType == ActionType::SUCCESS || actionType == ActionType::FAIL)) {
        info.Add(ActionInfoType::continue_cnt, onGameEnd.HasContinue ? 1 : 0);
        // Only a failed stage reports how many enemies were left.
        if (actionType == ActionType::FAIL)
            info.Add(ActionInfoType::result, onGameEnd.LeftEnemyCount);
    }
    return info;
}

}
