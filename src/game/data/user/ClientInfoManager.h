#pragma once

#include "game/data/user/UserAttendanceInfo.h"
#include "game/data/user/UserCurrencyInfo.h"
#include "game/data/user/UserInventoryInfo.h"
#include "game/data/user/UserLocalInfo.h"
#include "game/data/user/UserLogInfo.h"
#include "game/data/user/UserRankInfo.h"
#include "game/data/user/UserStageInfo.h"
#include "game/data/user/UserTutorialInfo.h"
#include "kit/common/Singleton.h"

#include <memory>

// The way to all of the player's data.
class ClientInfoManager final : public Mox::Common::Singleton<ClientInfoManager> {
public:
    UserLocalInfo& UserInfo() { return _containers->UserInfo; }
    UserCurrencyInfo& CurrencyInfo() { return _containers->CurrencyInfo; }
    UserInventoryInfo& InventoryInfo() { return _containers->InventoryInfo; }
    UserAttendanceInfo& AttendanceInfo() { return _containers->AttendanceInfo; }
    UserStageInfo& StageInfo() { return _containers->StageInfo; }
    UserTutorialInfo& TutorialInfo() { return _containers->TutorialInfo; }
    UserRankInfo& RankInfo() { return _containers->RankInfo; }
    UserLogInfo& LogInfo() { return _containers->LogInfo; }

    // Plays started in this run.
    int PlayCount() const { return _playCount; }
    void IncreasePlayCount() { ++_playCount; }
    // The normal stage cleared last in this run, or 0.
    int ClearStageIndex() const { return _clearStageIndex; }
    // Also moves the current stage on, but never back.
    void SetClearStageIndex(int clearStage);

    // Builds the containers, once.
    void Init();
    // Builds them again from what is stored.
    void Reset();
    // For a first run. Leaves the currencies alone.
    void SetDefaultInfo();
    void SetConstantData();
    // Leaves the stage and tutorial records alone.
    void Clear();

private:
    friend Singleton;
    ClientInfoManager() { Init(); }

    struct Containers {
        UserLocalInfo UserInfo;
        UserCurrencyInfo CurrencyInfo;
        UserInventoryInfo InventoryInfo;
        UserAttendanceInfo AttendanceInfo;
        UserStageInfo StageInfo;
        UserTutorialInfo TutorialInfo;
        UserRankInfo RankInfo{UserInfo.NickName()};
        UserLogInfo LogInfo;
    };

    std::unique_ptr<Containers> _containers;
    int _playCount = 0;
    int _clearStageIndex = 0;
};
