#pragma once

#include "game/play/battle/IBattleTarget.h"
#include "game/play/monsters/VoppyMonsterSetting.h"

namespace Game::Voppy {

class VoppyMonster;

// A monster's juice: one hit point for each squeeze, refilled over time.
class MonsterStatController {
public:
    explicit MonsterStatController(VoppyMonster& owner) : _owner(owner) {}

    void Init(MonsterStat stat, float regenTime);
    void OnUpdate(float deltaTime);

    int Hp() const { return _stat.Hp; }
    int MaxHp() const { return _stat.MaxHp; }
    bool IsDead() const { return Hp() <= 0; }
    bool IsMaxHp() const { return Hp() >= MaxHp(); }
    // A monster has no speed: for that alone the answer is false.
    bool GetStat(Battle::StatType statType, int& stat) const;

    // Restarts the wait for the next refill. False when it was dry already.
    bool TakeDamage(int amount);
    void Heal(int amount);
    // False when it burst from being too full.
    bool RegenHp(int amount);
    void Revival();
    void Kill() { _stat.Hp = 0; }

    float RegenTimer = 0;
    float RegenTime = 0;

private:
    void UpdateRegen(float deltaTime);

    VoppyMonster& _owner;
    MonsterStat _stat;
};

}
