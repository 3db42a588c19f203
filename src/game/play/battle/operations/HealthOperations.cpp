/*
 * Applies a hit or a heal to the target in one step, at `Begin`. The amount is worked out at that
 * moment, so it reflects the target as it is after the operation's delay. A target that has left
 * the play is skipped.
 */
#include "game/play/battle/operations/HealthOperations.h"

#include "engine/core/Describe.h"

namespace Game::Battle::Operation {

ENGINE_DESCRIBE(Game::Battle::Operation::Damage, IOperationData) {
    ENGINE_FIELDS(Amount, Force);
}

ENGINE_DESCRIBE(Game::Battle::Operation::IIntegerValue, Engine::Object) {}

ENGINE_DESCRIBE(Game::Battle::Operation::Constant, IIntegerValue) {
    ENGINE_FIELDS(Value);
}

ENGINE_DESCRIBE(Game::Battle::Operation::StatValue, IIntegerValue) {
    ENGINE_FIELDS(StatType);
}

ENGINE_DESCRIBE(Game::Battle::Operation::Heal, IOperationData) {
    ENGINE_FIELDS(Amount);
}

float Damage::GetForce(const SkillContext& context, IBattleTarget& battleTarget) const {
    if (!Force)
        return 0;
    const float force = Force->GetValue(context, battleTarget);
    const float targetX = battleTarget.GetWorldPosition(IBattleTarget::Pivot::HitPivot).x;
    // For a force of 3, a firer at x 2 and a target at x 5 give -3; equal positions keep +3.
    return context.FiredHitPosition().x < targetX ? -force : force;
}

int StatValue::Get(const IBattleTarget& target) const {
    int stat = 0;
    // The stat starts at 0, which is the result if the call writes nothing.
    target.GetStat(StatType, stat);
    return stat;
}

void DamageExecute::Begin() {
    if (IBattleTarget* target = Target()) {
        const int amount = SkillContext().ValueOf(Data->Amount, *target);
        target->Damage(amount, Data->GetForce(SkillContext(), *target));
    }
}

void HealExecute::Begin() {
    if (!Data->Amount)
        SkillContext().LogMissing("value");
    else if (IBattleTarget* target = Target())
        target->Heal(Data->Amount->Get(*target));
}

}
