/*
 * Records how often each stage was entered and whether it was cleared, in a saved map keyed by
 * stage index. EnterStage and SetStageClear change one record and save at once. Find and
 * GetLastClearStage only read.
 */
#include "game/data/user/UserStageInfo.h"

#include "engine/core/Describe.h"
#include "engine/core/Format.h"

ENGINE_DESCRIBE(UserStageInfo::StageInfo) {
    ENGINE_FIELDS(Count, IsClear);
}

std::string UserStageInfo::StageInfo::ToString() const {
    return Engine::Format("Count:{0},Clear:{1}", Count, IsClear);
}

UserStageInfo::StageInfo UserStageInfo::Find(int stageIndex) const {
    const auto found = StageInfoDict().find(stageIndex);
    // An unknown stage yields a default record, and none is added to the map.
    return found == StageInfoDict().end() ? StageInfo() : found->second;
}

// Gives the highest cleared index, even with gaps: stages 1, 2 and 5 give 5. Without a cleared
// stage it is 0.
int UserStageInfo::GetLastClearStage() const {
    int last = 0;
    for (const auto& [stageIndex, record] : StageInfoDict()) {
        if (record.IsClear)
            last = std::max(last, stageIndex);
    }
    return last;
}

void UserStageInfo::EnterStage(int stageIndex) {
    ++_stageInfo.Edit()[stageIndex].Count;
    _stageInfo.Save();
}

void UserStageInfo::SetStageClear(int stageIndex, bool /*isClear*/) {
    _stageInfo.Edit()[stageIndex].IsClear = true;
    _stageInfo.Save();
}
