#pragma once

#include "engine/core/Ref.h"
#include "game/play/battle/waves/EnemyGenColor.h"
#include "game/play/battle/waves/WaveSpawn.h"
#include "game/play/potion/PotionStackInfo.h"

#include <queue>

namespace Game::Voppy {
class VoppyUnitController;
}

namespace Game::Battle {

class BattleUnit;
class BattleUnitSetting;
class SkillController;
struct BattleUnitStock;

// Spawns the enemies of the waves that have started, one at a time and in random order.
class EnemyGenerator final : public Battle::WaveSpawn::IGenerator {
public:
    // Answers null when the unit may not be created now.
    using CreateFunc = std::function<BattleUnit*(BattleUnitStock)>;

    EnemyGenerator(CreateFunc createFunc, Voppy::VoppyUnitController& voppyUnitController,
                   const SkillController& skillController, Row<StageDataTableRecord> stageData);
    EnemyGenerator(const EnemyGenerator&) = delete;

    // Nothing moves while the enemies are slowed.
    void OnUpdate(float deltaTime);
    // An enemy that could never spawn is logged and left out, so that the stage can still end.
    void ReserveSpawn(const Row<EnemyDataTableRecord>& enemyData, int count) override;
    BattleUnit* TryGenEnemy(const Row<EnemyDataTableRecord>& enemyData, bool isSpawn);

    float GetSpeedScale() const;
    // In a rank play, enemies that wait for room do not count.
    int GetReservedCount(STAGE_TYPE stageType) const;
    // From the first wave again, and faster.
    void ResetWave();

    Battle::WaveSpawn WaveSpawn;
    std::vector<Row<EnemyDataTableRecord>> ReservedEnemies;
    // Refused for now, and tried before the others.
    std::queue<Row<EnemyDataTableRecord>> PendingEnemies;
    float Timer = 0;

private:
    void SpawnReserved(float deltaTime);
    BattleUnit* GenEnemy(std::shared_ptr<const BattleUnitSetting> setting, const Row<EnemyDataTableRecord>& enemyData,
                         bool isSpawn);
    std::vector<Potion> GetPotionStackInfos(std::span<const int> stackCountArray);
    Potion GetPotionStackInfo(int stackCount);

    CreateFunc _createFunc;
    Engine::Ref<const SkillController> _skillController;
    EnemyGenColor _enemyGenColor;
    float _speedScale = 1;
};

}
