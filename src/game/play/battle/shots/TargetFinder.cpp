/*
 * Picks enemies for a shot by filtering the unit controller's list and sorting what passes. Both
 * searches go through Collect, which refills the one member vector and returns a view of it, not a
 * copy.
 */
#include "game/play/battle/shots/TargetFinder.h"

#include "game/play/battle/BattleUnit.h"
#include "game/play/battle/BattleUnitController.h"

namespace Game::Battle {

bool TargetFinder::OrderByNearest(const BattleUnit* left, const BattleUnit* right) {
    // Should a distance be a NaN, strong_order still ranks it, where a plain < would break the
    // strict weak ordering that the sort needs.
    return std::strong_order(left->SqrDistanceToEnd(), right->SqrDistanceToEnd()) < 0;
}

bool TargetFinder::IsValidTarget(const BattleUnit& enemy) {
    // With 3 Hp, an enemy passes while _DamageBeReceived is 2 and no longer once it is 3.
    return !enemy.Expire && enemy._DamageBeReceived < enemy.Info.Stat.Hp;
}

bool TargetFinder::IsCorrect(const BattleUnit& enemy, const PotionStackInfo& potionStackInfo) {
    return enemy.Info.HpSet->InCurrenct(potionStackInfo);
}

std::span<BattleUnit* const> TargetFinder::FindTargetList(const PotionStackInfo& potionStackInfo,
                                                          Comparison comparison) {
    return Collect([&](const BattleUnit& enemy) { return IsValidTarget(enemy) && IsCorrect(enemy, potionStackInfo); },
                   comparison);
}

std::span<BattleUnit* const> TargetFinder::FindTargetList(Comparison comparison) {
    return Collect([](const BattleUnit& enemy) { return IsValidTarget(enemy); }, comparison);
}

std::span<BattleUnit* const> TargetFinder::Collect(Engine::FunctionRef<bool(const BattleUnit&)> accepts,
                                                   Comparison comparison) {
    _targetList.clear();
    for (BattleUnit* enemy : _battleUnitController->GetUnitList()) {
        if (accepts(*enemy))
            _targetList.push_back(enemy);
    }
    std::ranges::sort(_targetList, comparison);
    return _targetList;
}

}
