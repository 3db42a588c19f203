/*
 * Summons enemies, slows the field and moves units to another target's place. Each operation does
 * its set-up in `Begin` and leaves the timing to `Update` and `IsEnd`, which the operation
 * controller calls in turn. Summoning and swapping fix their positions in `Begin` and use them
 * after a delay. Slowing works by presence: the object stays listed in the skill controller from
 * `Begin` to `End`.
 */
#include "game/play/battle/operations/FieldOperations.h"

#include "engine/async/Generators.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "game/data/tables/TableDataManager.h"
#include "game/play/battle/BattleArea.h"
#include "game/play/battle/BattleField.h"
#include "game/play/battle/BattleUnit.h"
#include "game/play/battle/EnemyGenerator.h"

namespace Game::Battle::Operation {

ENGINE_DESCRIBE(Game::Battle::Operation::SpawnEnemy, IOperationData) {
    ENGINE_FIELDS(Count, EnemyIndices, SpawnRange, PreOpVisual, SpawnDelay, Operation, OpVisual, ReleaseOnEnd);
}

ENGINE_DESCRIBE(Game::Battle::Operation::SlowEnemy, IOperationData) {
    ENGINE_FIELDS(Duration, Ratio);
}

ENGINE_DESCRIBE(Game::Battle::Operation::SwapPosition, IOperationData) {
    ENGINE_FIELDS(Delay);
}

void SpawnEnemyExecute::Begin() {
    IBattleTarget* fired = Fired();
    // An empty index list has to stop here, because `PickEnemy` indexes into it unchecked.
    if (!fired || Data->EnemyIndices.empty())
        return;
    for (int summons = 0; summons < Data->Count; ++summons) {
        Row<EnemyDataTableRecord> enemy = PickEnemy();
        // A missing row still uses up its turn: a `Count` of 3 with one bad pick gives two
        // summons.
        if (!enemy)
            continue;
        const glm::vec3 spot = BattleArea().BattleField->GetRandomPosRange(
            fired->GetTransform().WorldPosition(), Data->SpawnRange.x, Data->SpawnRange.y, enemy->UnitType);
        // The visual starts at the chosen spot now, and the same spot is stored for the enemy that
        // appears after the delay.
        Command::CommandExecutorManager::Instance()->Create(Data->PreOpVisual, SkillContext().CreateContext(spot));
        genEnemyList.emplace_back(std::move(enemy), spot);
    }
}

Row<EnemyDataTableRecord> SpawnEnemyExecute::PickEnemy() const {
    const std::vector<int>& indices = Data->EnemyIndices;
    const int index = indices[Engine::GameRandom().Range(0, static_cast<int>(indices.size()))];
    Row<EnemyDataTableRecord> enemy = TableDataManager::Instance().EnemyDataTable->GetValue(index);
    if (!enemy)
        Engine::Log::Error("{0} not Found enemyIndex : {1}", "SpawnEnemyExecute", index);
    return enemy;
}

void SpawnEnemyExecute::Update(float delta) {
    timer += delta;
    // The test is strict: with a `SpawnDelay` of 1 and steps of 0.5, the updates at 0.5 and 1.0 do
    // nothing and the one at 1.5 spawns. The controller then finds the operation ended. One that
    // expires earlier never spawns its list.
    if (!IsEnd())
        return;
    // Taking the list out leaves it empty, so a further update would spawn nothing twice.
    for (const auto& [enemy, spot] : std::exchange(genEnemyList, {})) {
        if (BattleUnit* unit = GenEnemy(enemy, spot); unit && Data->Operation)
            AddOperation(*unit);
    }
}

BattleUnit* SpawnEnemyExecute::GenEnemy(const Row<EnemyDataTableRecord>& enemy, glm::vec3 worldPos) const {
    BattleUnit* unit = BattleArea().EnemyGenerator->TryGenEnemy(enemy, true);
    if (unit)
        unit->SetPosition(worldPos);
    return unit;
}

void SpawnEnemyExecute::AddOperation(BattleUnit& battleUnit) const {
    // The new operation shares this firing's context, so its firer is still the original one,
    // while its target is the summoned unit.
    if (auto operation = BattleArea().SkillController->CreateOperation(
            OpContext.SkillContext, battleUnit.Uid(), Data->Operation, Data->OpVisual, Data->ReleaseOnEnd))
        battleUnit.AddOperation(0, std::move(operation));
}

void SlowEnemyExecute::Begin() {
    // The container holds a bare pointer to this object, so `End` must take it out before the
    // object is destroyed.
    BattleArea().SkillController->SlowEnemyContainer.push_back(this);
}

void SlowEnemyExecute::End() {
    OperationExecute::End();
    std::erase(BattleArea().SkillController->SlowEnemyContainer, this);
}

void SwapPositionExecute::Begin() {
    // Each operation moves just its own target. For a list of A and B, A's operation notes B's
    // place and B's notes A's; with C added, C also goes to A's. Without another target `_isReady`
    // stays false and the operation ends at the first check.
    IBattleTarget* other = dynamic_cast<BattleUnit*>(Target()) ? GetOther() : nullptr;
    _isReady = other != nullptr;
    if (other)
        _pos = BattleArea().BattleField->InView(other->GetTransform().WorldPosition());
}

IBattleTarget* SwapPositionExecute::GetOther() const {
    for (const auto& target : SkillContext().TargetList) {
        if (target && target->Uid() != OpContext.TargetUid)
            return target.Get();
    }
    return nullptr;
}

void SwapPositionExecute::Update(float delta) {
    // The update that reaches the delay still returns: with a `Delay` of 0.5 and steps of 0.25,
    // two updates count and the third moves the unit.
    if (_timer < Data->Delay) {
        _timer += delta;
        return;
    }
    // The flag is cleared even when the target is gone, so that the operation can end.
    if (auto* unit = dynamic_cast<BattleUnit*>(Target()); std::exchange(_isReady, false) && unit)
        unit->SetPosition(BattleArea().BattleField->InWorld(_pos));
}

}
