/*
 * Owns the pool of enemies and updates those in play. CreateUnit checks the limits, opens a unit
 * and parks it in _created, and the next UpdateContainer moves it into the container that is
 * walked each frame. Units found expired during the walk are collected and go back to the pool
 * after it. GetUnitList and Find look in both places, so a new unit is known at once.
 */
#include "game/play/battle/BattleUnitController.h"

#include "engine/core/Describe.h"
#include "engine/core/Prefetch.h"
#include "game/play/battle/BattleArea.h"
#include "game/play/battle/BattleField.h"
#include "game/play/battle/BattleUnit.h"
#include "game/play/battle/Castle.h"
#include "kit/assets/AssetService.h"

namespace Game::Battle {
namespace {

constexpr int MaxElites = 2;

}

ENGINE_DESCRIBE(Game::Battle::BattleUnitController, Engine::Component) {
    ENGINE_FIELDS(Castle, BattleEnemyRef, Root, StartPosBonus, StartPos, FieldHeight);
}

void BattleUnitController::Init(Battle::BattleArea& battleArea, Row<StageDataTableRecord> stageData) {
    BattleController::Init(battleArea, std::move(stageData));
    Castle->Init(battleArea);
    _enemeyObjectPool = Engine::ObjectPool<BattleUnit*>({
        .Create = [this] { return NewUnit(); },
        .OnGet = [](BattleUnit* unit) { unit->GetNode().SetActive(true); },
        .OnRelease =
            [](BattleUnit* unit) {
                // Cleaned up while its node is still active, and switched off after that.
                unit->Release();
                unit->GetNode().SetActive(false);
            },
    });
}

// A template that fails has been reported; a bare unit lets the play go on.
BattleUnit* BattleUnitController::NewUnit() const {
    const auto unit = Ostrel::AssetService::Instantiate<BattleUnit>(BattleEnemyRef, Root.Get());
    return unit ? unit.Get() : &Engine::Node::Create("BattleEnemy", Root.Get()).Add<BattleUnit>();
}

// Answers null when the limits refuse the unit. Open comes before SetPosition, which needs the
// controller and the unit type that Open stores.
BattleUnit* BattleUnitController::CreateUnit(BattleUnitStock data) {
    if (!CanSpawn(data))
        return nullptr;
    const BattleField& field = *BattleArea->BattleField;
    const glm::vec3 start = field.GetStartPos(data);
    data.EndX = field.FieldRect().Max.x;

    BattleUnit* unit = _enemeyObjectPool.Get();
    unit->Open(*this, std::move(data));
    unit->SetPosition(start);
    unit->SetUid(Uid++);
    // Held back from the container, so that a unit created during the walk doesn't change the list
    // being walked.
    _created.push_back(unit);
    return unit;
}

bool BattleUnitController::CanSpawn(const BattleUnitStock& data) const {
    const auto count = [this](UNITTYPE type) {
        return std::ranges::count(_container.GetList(), type,
                                  [](const BattleUnit* unit) { return unit->EnemyData().UnitType; });
    };
    // A boss needs a field without bosses and elites. An elite needs one without a boss and with
    // fewer than two elites, so beside one elite a second may come but a third may not. Lingering
    // units count until they leave the container.
    switch (data.EnemyData->UnitType) {
    case UNITTYPE::BOSS:
        return count(UNITTYPE::BOSS) == 0 && count(UNITTYPE::ELITE) == 0;
    case UNITTYPE::ELITE:
        return count(UNITTYPE::BOSS) == 0 && count(UNITTYPE::ELITE) < MaxElites;
    default:
        return true;
    }
}

void BattleUnitController::OnUpdate(float deltaTime) {
    Castle->OnUpdate(deltaTime);
    UpdateContainer(deltaTime);
}

void BattleUnitController::UpdateContainer(float deltaTime) {
    for (BattleUnit* unit : _created)
        _container.Add(unit->Uid(), unit);
    _created.clear();

    _expired.clear();
    const std::span<BattleUnit* const> units(_container.GetList());
    const int Steps = BattleUnit::ForesightSteps;
    const auto foresee = [](const BattleUnit* unit, int step) { unit->ForeseeUpdate(step); };
    // Starts Steps places before the first unit, so that the first units too are asked for ahead
    // of their turn. The walk then goes on from 0, one place for each unit.
    std::ptrdiff_t next = -Steps;
    for (; next < 0; ++next)
        Engine::ForeseeAhead(units, next, Steps, foresee);
    _container.ForEach([&](BattleUnit* unit) {
        Engine::ForeseeAhead(units, next++, Steps, foresee);
        // A unit that expires during its own update is picked up here on the next pass.
        if (unit->IsExpired)
            _expired.push_back(unit);
        else
            unit->OnUpdate(deltaTime);
    });

    for (BattleUnit* unit : _expired) {
        _enemeyObjectPool.Release(unit);
        // Release leaves the uid in place, so it still finds the entry to remove.
        _container.Remove(unit->Uid());
    }
}

// The list is rebuilt in one shared member, so a reference kept from an earlier call shows the new
// contents.
const std::vector<BattleUnit*>& BattleUnitController::GetUnitList() {
    _unitList.assign(_container.GetList().begin(), _container.GetList().end());
    _unitList.insert(_unitList.end(), _created.begin(), _created.end());
    return _unitList;
}

BattleUnit* BattleUnitController::Find(int uid) const {
    if (BattleUnit* unit = _container.GetByKey(uid))
        return unit;
    const auto created = std::ranges::find(_created, uid, &BattleUnit::Uid);
    return created == _created.end() ? nullptr : *created;
}

// The share of the way still to go, along x: 1 at StartPos and 0 at the castle. With the castle at
// 4, the start at -6 and the unit at -1, it is 5 / 10 = 0.5. StartPos must not share the castle's
// x.
float BattleUnitController::GetTargetDistanceR(const BattleUnit& battleUnit) const {
    const float castleX = Castle->GetNode().WorldPosition().x;
    return std::abs((castleX - battleUnit.GetNode().WorldPosition().x) / (StartPos->WorldPosition().x - castleX));
}

}
