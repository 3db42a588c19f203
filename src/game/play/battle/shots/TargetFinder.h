#pragma once

#include "engine/core/FunctionRef.h"
#include "engine/core/Ref.h"
#include "game/play/potion/PotionStackInfo.h"

namespace Game::Battle {

class BattleUnit;
class BattleUnitController;

// Finds the enemies that a shot may be aimed at. A result is good until the next search.
class TargetFinder {
public:
    using Comparison = bool (*)(const BattleUnit*, const BattleUnit*);

    TargetFinder() = default;
    explicit TargetFinder(Engine::Ref<BattleUnitController> battleUnitController)
        : _battleUnitController(battleUnitController) {}

    // To the castle.
    static bool OrderByNearest(const BattleUnit* left, const BattleUnit* right);
    static bool OrderByFar(const BattleUnit* left, const BattleUnit* right) { return OrderByNearest(right, left); }

    // It is in play, and fewer shots are aimed at it than it had potions.
    static bool IsValidTarget(const BattleUnit& enemy);
    static bool IsCorrect(const BattleUnit& enemy, const PotionStackInfo& potionStackInfo);

    std::span<BattleUnit* const> FindTargetList(const PotionStackInfo& potionStackInfo, Comparison comparison);
    std::span<BattleUnit* const> FindTargetList(Comparison comparison);

private:
    std::span<BattleUnit* const> Collect(Engine::FunctionRef<bool(const BattleUnit&)> accepts, Comparison comparison);

    Engine::Ref<BattleUnitController> _battleUnitController;
    std::vector<BattleUnit*> _targetList;
};

}
