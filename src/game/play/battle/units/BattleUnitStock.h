#pragma once

#include "game/data/tables/Records.h"
#include "game/play/battle/units/BattleUnitStat.h"
#include "game/play/potion/PotionStackInfo.h"

namespace Game::Battle {

class BattleUnitSetting;

// All that an enemy is spawned from.
struct BattleUnitStock {
    // Enemies walk straight along x.
    glm::vec3 GetEnd(glm::vec3 currPos) const { return {EndX, currPos.y, currPos.z}; }

    // Summoned by a skill, and so not counted among the stage's enemies.
    bool IsSpawn = false;
    std::shared_ptr<const BattleUnitSetting> UnitSetting;
    float SpeedScale = 1;
    float EndX = 0;
    // The potions that it still needs. Copies of the stock share it.
    std::shared_ptr<PotionStackInfoSet> HpSet;
    // As it was at the spawn.
    BattleUnitStat Stat;
    Row<EnemyDataTableRecord> EnemyData;
    // Dropped with the last potion; may be null.
    Row<StageRewardDataTableRecord> RewardData;
};

}
