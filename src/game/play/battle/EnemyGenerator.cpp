/*
 * Turns the waves' reservations into enemies, at most one per update. A wave puts rows into
 * ReservedEnemies through ReserveSpawn, and SpawnReserved draws one at random each time Timer runs
 * out. A row that the create function refuses moves to PendingEnemies, whose front is tried first
 * at each later update. Each enemy gets its potions and speed when it is created, not when it is
 * reserved, so a refused one is built anew at the next try.
 */
#include "game/play/battle/EnemyGenerator.h"

#include "engine/async/Generators.h"
#include "engine/core/Log.h"
#include "game/play/GameCache.h"
#include "game/play/battle/skills/SkillController.h"
#include "game/play/battle/units/BattleUnitSetting.h"
#include "game/play/battle/units/BattleUnitStock.h"
#include "game/play/monsters/VoppyArea.h"
#include "game/play/settings/GameSettings.h"

namespace Game::Battle {
namespace {

// Null, with a logged error, for a row that no enemy can be made from.
std::shared_ptr<const BattleUnitSetting> LoadSetting(const Row<EnemyDataTableRecord>& enemy) {
    if (!enemy) {
        Engine::Log::Error("[EnemyGenerator] An enemy has no row.");
        return nullptr;
    }
    // The length of HpStack becomes the hit points in GenEnemy, so an empty one would make an
    // enemy with none.
    if (enemy->HpStack.empty()) {
        Engine::Log::Error("[EnemyGenerator] Enemy {} needs no potion.", enemy->Index);
        return nullptr;
    }
    auto setting = BattleUnitSetting::LoadAsset(enemy->Code);
    if (!setting)
        Engine::Log::Error("[EnemyGenerator] Enemy {} has no unit setting \"{}\".", enemy->Index, enemy->Code);
    return setting;
}

}

// The colour source asks the monster controller for its list through a callback, so it sees the
// colours of the moment and not those at construction.
EnemyGenerator::EnemyGenerator(CreateFunc createFunc, Voppy::VoppyUnitController& voppyUnitController,
                               const SkillController& skillController, Row<StageDataTableRecord> stageData)
    : _createFunc(std::move(createFunc)), _skillController(skillController),
      _enemyGenColor([monsters = Engine::Ref(voppyUnitController)] { return monsters->GetColorList(); }) {
    WaveSpawn.Init(std::move(stageData), *this);
}

void EnemyGenerator::OnUpdate(float deltaTime) {
    if (_skillController->IsExistSlowEnemyOperations())
        return;
    WaveSpawn.OnUpdate(deltaTime);
    // The row is popped only after the attempt, which reads it by reference from the queue. A
    // success ends this update's spawning and leaves Timer as it is; a refusal lets the reserved
    // enemies have their turn, so one blocked row does not hold up the rest.
    if (!PendingEnemies.empty() && TryGenEnemy(PendingEnemies.front(), false))
        PendingEnemies.pop();
    else if (!ReservedEnemies.empty())
        SpawnReserved(deltaTime);
}

void EnemyGenerator::SpawnReserved(float deltaTime) {
    if (Timer > 0) {
        Timer -= deltaTime;
        return;
    }
    Engine::Random& random = Engine::GameRandom();
    const auto enemy = ReservedEnemies.begin() + random.Range(0, static_cast<int>(ReservedEnemies.size()));
    // This must come before the erase, which invalidates the iterator that the row is copied from.
    if (!TryGenEnemy(*enemy, false))
        PendingEnemies.push(*enemy);
    ReservedEnemies.erase(enemy);
    // The pause starts again even if the enemy was refused.
    Timer = random.Range(WaveSpawn.Interval.first, WaveSpawn.Interval.second);
}

void EnemyGenerator::ReserveSpawn(const Row<EnemyDataTableRecord>& enemyData, int count) {
    // Checked before queueing, because a row without a setting would fail at every attempt and
    // stay at the front of PendingEnemies for good.
    if (count > 0 && LoadSetting(enemyData))
        ReservedEnemies.insert(ReservedEnemies.end(), count, enemyData);
}

BattleUnit* EnemyGenerator::TryGenEnemy(const Row<EnemyDataTableRecord>& enemyData, bool isSpawn) {
    auto setting = LoadSetting(enemyData);
    return setting ? GenEnemy(std::move(setting), enemyData, isSpawn) : nullptr;
}

BattleUnit* EnemyGenerator::GenEnemy(std::shared_ptr<const BattleUnitSetting> setting,
                                     const Row<EnemyDataTableRecord>& enemyData, bool isSpawn) {
    const std::vector<Potion> potions = GetPotionStackInfos(enemyData->HpStack);
    // One hit point for each potion, whatever its size: an HpStack of {3, 5} makes two potions and
    // so 2 points.
    const int hp = static_cast<int>(potions.size());
    return _createFunc({
        .IsSpawn = isSpawn,
        .UnitSetting = std::move(setting),
        .SpeedScale = GetSpeedScale(),
        .HpSet = std::make_shared<PotionStackInfoSet>(potions, GameSettings::Get().GetDivCount(enemyData->UnitType)),
        .Stat = {.Hp = hp, .MaxHp = hp, .MoveSpeed = enemyData->MoveSpeed},
        .EnemyData = enemyData,
        .RewardData = enemyData->DetermineReward(),
    });
}

std::vector<Potion> EnemyGenerator::GetPotionStackInfos(std::span<const int> stackCountArray) {
    std::vector<Potion> potions;
    for (const int stackCount : stackCountArray)
        potions.push_back(GetPotionStackInfo(stackCount));
    return potions;
}

Potion EnemyGenerator::GetPotionStackInfo(int stackCount) {
    auto potion = std::make_shared<PotionStackInfo>();
    for (const MonsterColorType color : _enemyGenColor.GetColorList(stackCount)) {
        // Each chosen colour is counted at once, so the choice for the next potion already works
        // with the updated counters.
        _enemyGenColor.IncColorCounter(color);
        potion->AddStack(color);
    }
    return potion;
}

float EnemyGenerator::GetSpeedScale() const {
    return GameCache::Current().StageData->MoveSpeedScale * _speedScale;
}

int EnemyGenerator::GetReservedCount(STAGE_TYPE stageType) const {
    // The pending ones are left out for a rank play: with 3 reserved and 2 pending, it answers 3
    // there and 5 elsewhere.
    return static_cast<int>(ReservedEnemies.size() + (stageType == STAGE_TYPE::RANK ? 0 : PendingEnemies.size()));
}

void EnemyGenerator::ResetWave() {
    // The increase compounds with each reset: with a SpdIncScale of 0.1, the scale goes from 1 to
    // 1.1 and then to 1.21. It affects only enemies created afterwards.
    if (WaveSpawn.StageData)
        _speedScale += _speedScale * WaveSpawn.StageData->SpdIncScale;
    WaveSpawn.Reset();
}

}
