/*
 * Owns the player's data containers and runs defaults, constants and clearing over the ones each
 * step applies to.
 */
#include "game/data/user/ClientInfoManager.h"

#include <limits>

namespace {

using ContainerList = std::initializer_list<BaseUserLocalInfo*>;

}

void ClientInfoManager::Init() {
    if (!_containers)
        Reset();
}

void ClientInfoManager::Reset() {
    // Destroys the old containers, so references taken from the accessors before this must not be
    // kept.
    _containers = std::make_unique<Containers>();
    _playCount = 0;
    _clearStageIndex = 0;
}

void ClientInfoManager::SetClearStageIndex(int clearStage) {
    _clearStageIndex = clearStage;
    // Clearing stage 7 while on 7 moves on to 8; replaying 3 changes nothing. The upper limit
    // keeps clearStage + 1 from overflowing.
    if (clearStage >= UserInfo().CurrentStage() && clearStage < std::numeric_limits<int>::max())
        UserInfo().SetCurrentStage(clearStage + 1);
}

void ClientInfoManager::SetDefaultInfo() {
    for (auto* container : ContainerList{&UserInfo(), &InventoryInfo(), &AttendanceInfo(), &StageInfo(),
                                         &TutorialInfo(), &RankInfo(), &LogInfo()})
        container->SetDefaultInfo();
}

void ClientInfoManager::SetConstantData() {
    for (auto* container :
         ContainerList{&UserInfo(), &CurrencyInfo(), &InventoryInfo(), &AttendanceInfo(), &TutorialInfo()})
        container->SetConstantData();
}

void ClientInfoManager::Clear() {
    for (auto* container :
         ContainerList{&UserInfo(), &CurrencyInfo(), &InventoryInfo(), &AttendanceInfo(), &RankInfo(), &LogInfo()})
        container->Clear();
    // These counts belong to the run and are in no container, so they are zeroed here.
    _playCount = 0;
    _clearStageIndex = 0;
}
