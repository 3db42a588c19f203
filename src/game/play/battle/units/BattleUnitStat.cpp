/*
 * Reads an enemy's stats and takes damage from its hit points, telling the owner once when they
 * run out.
 */
#include "game/play/battle/units/BattleUnitStat.h"

#include "game/play/battle/BattleUnit.h"

namespace Game::Battle {

int BattleUnitStatController::GetStat(StatType statType) const {
    switch (statType) {
    case StatType::Hp:
        return _basestat.Hp;
    case StatType::MaxHp:
        return _basestat.MaxHp;
    case StatType::MoveSpeed:
        return Engine::TruncateToInt(_basestat.MoveSpeed);
    }
    return 0;
}

float BattleUnitStatController::GetStatF(StatType statType) const {
    return statType == StatType::MoveSpeed ? _basestat.MoveSpeed : static_cast<float>(GetStat(statType));
}

bool BattleUnitStatController::TakeDamage(int amount) {
    // Refusing hits on the dead keeps OnDead from running twice.
    if (IsDead())
        return false;
    // Stops at 0: 5 damage to 3 hit points leaves 0, not -2.
    _basestat.Hp = amount >= _basestat.Hp ? 0 : _basestat.Hp - amount;
    if (IsDead())
        Owner->OnDead();
    // True for the killing hit too.
    return true;
}

}
