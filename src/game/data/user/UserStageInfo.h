#pragma once

#include "engine/core/OrderedMap.h"
#include "game/data/user/BaseUserLocalInfo.h"
#include "game/data/user/StoredJson.h"

// How often each stage was entered, and whether it was ever cleared.
class UserStageInfo final : public BaseUserLocalInfo {
public:
    struct StageInfo {
        ENGINE_RECORD(StageInfo);

        std::string ToString() const;

        int Count = 0;
        bool IsClear = false;
    };

    const Engine::OrderedMap<int, StageInfo>& StageInfoDict() const { return _stageInfo.Value(); }
    bool IsClear(int stageIndex) const { return Find(stageIndex).IsClear; }
    int EnterCount(int stageIndex) const { return Find(stageIndex).Count; }
    // 0 before the first clear.
    int GetLastClearStage() const;

    void EnterStage(int stageIndex);
    // Marks the stage cleared whatever the flag says: a clear is never taken back.
    void SetStageClear(int stageIndex, bool isClear);

    void SetDefaultInfo() override { Clear(); }
    void SetConstantData() override {}
    void Clear() override { _stageInfo.Clear(); }

private:
    StageInfo Find(int stageIndex) const;

    StoredJson<Engine::OrderedMap<int, StageInfo>> _stageInfo{"UserStageInfo_stageInfo"};
};
