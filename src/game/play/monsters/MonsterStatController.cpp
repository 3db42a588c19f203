/*
 * Keeps a monster's hit points through damage, timed refills and revival. OnUpdate drives the
 * refill; TakeDamage and RegenHp tell the owner when the monster dies, after Hp has reached zero.
 */
#include "game/play/monsters/MonsterStatController.h"

#include "game/play/monsters/VoppyMonster.h"
#include "game/play/settings/GameSettings.h"

namespace Game::Voppy {

void MonsterStatController::Init(MonsterStat stat, float regenTime) {
    _stat = stat;
    RegenTimer = 0;
    RegenTime = regenTime;
}

void MonsterStatController::OnUpdate(float deltaTime) {
    // A dry monster refills here only where the settings have no dead state; otherwise the timer
    // stands still until hit points come back.
    if (!IsDead() || !GameSettings::Get().Diff.ExistDeadState)
        UpdateRegen(deltaTime);
}

void MonsterStatController::UpdateRegen(float deltaTime) {
    if (_owner.StateController().UnableRegen())
        return;
    if (IsMaxHp()) {
        RegenTimer = 0;
    } else if (RegenTimer >= RegenTime) {
        RegenHp(_stat.RegenAmount);
        RegenTimer = 0;
    } else {
        // The timer is compared before it grows: with RegenTime 1 and steps of 0.5, the third
        // update refills.
        RegenTimer += deltaTime;
    }
}

bool MonsterStatController::GetStat(Battle::StatType statType, int& stat) const {
    using enum Battle::StatType;
    stat = statType == Hp ? _stat.Hp : statType == MaxHp ? _stat.MaxHp : 0;
    return statType != MoveSpeed;
}

bool MonsterStatController::TakeDamage(int amount) {
    if (IsDead())
        return false;
    RegenTimer = 0;
    // The subtraction is done in double, so a large amount cannot overflow int before the clamp.
    _stat.Hp = Engine::TruncateToInt(std::max(static_cast<double>(Hp()) - amount, 0.0));
    if (IsDead())
        _owner.OnDead();
    return true;
}

void MonsterStatController::Heal(int amount) {
    _stat.Hp = Engine::TruncateToInt(std::min<double>(MaxHp(), static_cast<double>(Hp()) + amount));
    _owner.PlayIdle();
}

bool MonsterStatController::RegenHp(int amount) {
    if (IsMaxHp() && GameSettings::Get().Diff.ExistOverflowDie) {
        Kill();
        _owner.OnDead();
        return false;
    }
    Heal(amount);
    return true;
}

void MonsterStatController::Revival() {
    _stat.Hp = GameSettings::Get().Diff.RevivalHP;
}

}
