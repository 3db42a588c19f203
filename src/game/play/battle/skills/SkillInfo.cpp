/*
 * Describes the skill settings and conditions to the engine, and judges the condition on health.
 */
#include "game/play/battle/skills/SkillInfo.h"

#include "engine/core/Describe.h"
#include "game/play/battle/skills/SkillData.h"

namespace Game::Battle::Skill {

ENGINE_DESCRIBE(Game::Battle::Skill::SkillSetting, Engine::Asset) {
    ENGINE_FIELDS(CastingTime, PostDelayTime, CooldownTime, SkillData);
}

ENGINE_DESCRIBE(Game::Battle::Skill::ICondition, Engine::Object) {}
ENGINE_DESCRIBE(Game::Battle::Skill::NoCondition, ICondition) {}

ENGINE_DESCRIBE(Game::Battle::Skill::ComparisonRatio, ICondition) {
    ENGINE_FIELDS(Comp, Ratio);
}

ENGINE_DESCRIBE(Game::Battle::Skill::HpRatio, ComparisonRatio) {}

ENGINE_DESCRIBE(Game::Battle::Skill::SkillSet) {
    ENGINE_FIELDS(Trigger, Condition, SkillSetting);
}

bool HpRatio::IsActive(const IBattleTarget& battleTarget) const {
    // Floats, so that 50 of 100 gives 0.5 and not the 0 of an integer division.
    float hp = 0;
    float maxHp = 0;
    battleTarget.GetStat(StatType::Hp, hp);
    battleTarget.GetStat(StatType::MaxHp, maxHp);
    // Both comparisons are strict: at exactly 0.5, a Ratio of 0.5 passes neither.
    return Comp == Comparison::LessThan ? hp / maxHp < Ratio : hp / maxHp > Ratio;
}

}
