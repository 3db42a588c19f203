#pragma once

#include "engine/core/Asset.h"
#include "engine/core/ObjectPool.h"
#include "game/play/Controllers.h"
#include "game/play/battle/IBattleTarget.h"
#include "game/play/battle/IndexedDictionary.h"

namespace Game::Battle {

class BattleUnit;
class Castle;
struct BattleUnitStock;

// Spawns, updates and pools the enemies, whose nodes live under Root for the whole play. Keep one by Ref or by uid.
class BattleUnitController final : public BattleController {
public:
    ENGINE_OBJECT(BattleUnitController);

    void Init(Battle::BattleArea& battleArea, Row<StageDataTableRecord> stageData) override;
    void OnUpdate(float deltaTime) override;

    // Null while there is no room for another boss or elite.
    BattleUnit* CreateUnit(BattleUnitStock data);

    // Oldest first, with those that linger. The next call refills the same list.
    const std::vector<BattleUnit*>& GetUnitList();
    BattleUnit* Find(int uid) const;
    BattleUnit* Get(int uid) const { return Find(uid); }
    // 1 on the start line, 0 at the castle.
    float GetTargetDistanceR(const BattleUnit& battleUnit) const;

    Engine::Ref<Battle::Castle> Castle;
    Engine::AssetRef BattleEnemyRef;
    Engine::Ref<Engine::Node> Root;
    Engine::Ref<Engine::Node> StartPosBonus;
    Engine::Ref<Engine::Node> StartPos;
    float FieldHeight = 0;

private:
    bool CanSpawn(const BattleUnitStock& data) const;
    BattleUnit* NewUnit() const;
    void UpdateContainer(float deltaTime);

    int Uid = Define::Uid::BattleUnit;
    Engine::ObjectPool<BattleUnit*> _enemeyObjectPool{{}};
    // They join the container at the next update, so that it never changes while it is walked.
    std::vector<BattleUnit*> _created;
    IndexedDictionary<int, BattleUnit*> _container;
    std::vector<BattleUnit*> _expired;
    std::vector<BattleUnit*> _unitList;
};

}
