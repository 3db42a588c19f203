#pragma once

#include "game/play/battle/operations/OperationExecute.h"
#include "game/play/battle/skills/SkillController.h"

namespace Game::Battle {
class BattleUnit;
}

// Operations that change who is on the field, where, and how fast.
namespace Game::Battle::Operation {

// Summons enemies around the firer. A dying unit runs no operations, so a summons at death has to target the castle.
struct SpawnEnemy final : IOperationData {
    ENGINE_OBJECT(SpawnEnemy);

    int Count = 0;
    // Rows of the enemy table; each summons picks one.
    std::vector<int> EnemyIndices;
    // How far from the firer, either way.
    glm::vec2 SpawnRange{0};
    // Marks each spot from the moment it is chosen.
    std::shared_ptr<Command::CommandDataSet> PreOpVisual;
    float SpawnDelay = 0;
    // Put on each enemy that appears; may be missing.
    std::shared_ptr<IOperationData> Operation;
    std::shared_ptr<Command::CommandDataSet> OpVisual;
    bool ReleaseOnEnd = false;
};

// Slows all enemies, whoever holds it, and stops the waves and the clock.
struct SlowEnemy final : IOperationData {
    ENGINE_OBJECT(SlowEnemy);

    float Duration = 0;
    float Ratio = 0;
};

// Moves an enemy to where the skill's first other target stood.
struct SwapPosition final : IOperationData {
    ENGINE_OBJECT(SwapPosition);

    float Delay = 0;
};

class SpawnEnemyExecute final : public OperationExecute<SpawnEnemy> {
    void Begin() override;
    void Update(float delta) override;
    bool IsEnd() const override { return timer > Data->SpawnDelay; }

    Row<EnemyDataTableRecord> PickEnemy() const;
    BattleUnit* GenEnemy(const Row<EnemyDataTableRecord>& enemy, glm::vec3 worldPos) const;
    void AddOperation(BattleUnit& battleUnit) const;

    std::vector<std::pair<Row<EnemyDataTableRecord>, glm::vec3>> genEnemyList;
    float timer = 0;
};

class SlowEnemyExecute final : public OperationExecute<SlowEnemy>, public ISlowEnemy {
    void Begin() override;
    void Update(float delta) override { _timer += delta; }
    bool IsEnd() const override { return _timer >= Data->Duration; }
    void End() override;
    float SlowRatio() const override { return Data->Ratio; }

    float _timer = 0;
};

class SwapPositionExecute final : public OperationExecute<SwapPosition> {
    void Begin() override;
    void Update(float delta) override;
    bool IsEnd() const override { return !_isReady; }

    IBattleTarget* GetOther() const;

    bool _isReady = false;
    // In the battle field's view.
    glm::vec3 _pos{0};
    float _timer = 0;
};

}
