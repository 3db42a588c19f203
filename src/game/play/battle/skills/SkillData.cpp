/*
 * Describes the skill asset, its steps and their delays to the engine, and works out how long a
 * step waits.
 */
#include "game/play/battle/skills/SkillData.h"

#include "engine/core/Describe.h"
#include "game/play/battle/skills/SkillContext.h"
#include "game/play/commands/CommandData.h"

namespace Game::Battle {

ENGINE_DESCRIBE(Game::Battle::IOperationDelay, Engine::Object) {}

ENGINE_DESCRIBE(Game::Battle::Constant, IOperationDelay) {
    ENGINE_FIELDS(Value);
}

ENGINE_DESCRIBE(Game::Battle::DelayPerDistance, IOperationDelay) {
    ENGINE_FIELDS(PerDistanceUnit);
}

ENGINE_DESCRIBE(Game::Battle::OperationSet) {
    ENGINE_FIELDS(Condition, OperationDelay, Operation, ReleaseOnEnd, Visual);
}

ENGINE_DESCRIBE(Game::Battle::SkillData, Engine::Asset) {
    ENGINE_FIELDS(Target, SkillVisual, Operations);
}

float DelayPerDistance::Get(const SkillContext& context, IBattleTarget& target) const {
    // With the firer at x 2, the target at x 8 and a PerDistanceUnit of 0.1, the delay is 0.6
    // seconds. A firer that is gone counts from where it was last seen.
    return std::abs(context.FiredPosition().x - target.GetTransform().WorldPosition().x) * PerDistanceUnit;
}

float OperationSetExtension::GetDelay(const IOperationDelay* delay, const SkillContext& context,
                                      IBattleTarget& target) {
    return delay ? delay->Get(context, target) : 0;
}

}
