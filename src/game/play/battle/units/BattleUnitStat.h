#pragma once

#include "game/play/battle/IBattleTarget.h"

namespace Game::Battle {

class BattleUnit;

// One hit point is one potion.
struct BattleUnitStat {
    static BattleUnitStat Clone(const BattleUnitStat& source, float speedScale) {
        return {source.Hp, source.MaxHp, source.MoveSpeed * speedScale};
    }

    int Hp = 0;
    int MaxHp = 0;
    // World units a second.
    float MoveSpeed = 0;
};

class BattleUnitStatController {
public:
    BattleUnitStatController(BattleUnit& owner, BattleUnitStat stat) : Owner(&owner), _basestat(stat) {}

    int GetStat(StatType statType) const;
    float GetStatF(StatType statType) const;
    // Runs the owner's death step at 0. False once it is dead.
    bool TakeDamage(int amount);
    bool IsDead() const { return _basestat.Hp <= 0; }

private:
    BattleUnit* Owner;
    BattleUnitStat _basestat;
};

}
