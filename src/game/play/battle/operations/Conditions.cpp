/*
 * Works out numbers and truth values for a skill's target and compares them in pairs. A condition
 * gets both of its sides through the skill context, then applies its rule to the two results. The
 * getters keep no state between calls: each answer comes from the record's own fields, the context
 * and the target passed in. The field lists name what is described for each record.
 */
#include "game/play/battle/operations/Conditions.h"

#include "engine/core/Describe.h"
#include "game/play/GameInstance.h"
#include "game/play/battle/BattleArea.h"
#include "game/play/battle/BattleUnit.h"
#include "game/play/battle/BattleUnitController.h"
#include "game/play/battle/skills/SkillContext.h"

namespace Game::Battle::Operation {

ENGINE_DESCRIBE(Game::Battle::Operation::IGetValueBool, Engine::Object) {}
ENGINE_DESCRIBE(Game::Battle::Operation::IGetValueFloat, Engine::Object) {}
ENGINE_DESCRIBE(Game::Battle::Operation::IGetValueInt, Engine::Object) {}
ENGINE_DESCRIBE(Game::Battle::Operation::DistanceRatio01, IGetValueFloat) {}
ENGINE_DESCRIBE(Game::Battle::Operation::ICondition, Engine::Object) {}
ENGINE_DESCRIBE(Game::Battle::Operation::NoCondition, ICondition) {}

ENGINE_DESCRIBE(Game::Battle::Operation::ConstantBool, IGetValueBool) {
    ENGINE_FIELDS(Value);
}

ENGINE_DESCRIBE(Game::Battle::Operation::ConstantFloat, IGetValueFloat) {
    ENGINE_FIELDS(Value);
}

ENGINE_DESCRIBE(Game::Battle::Operation::ConstantInt, IGetValueInt) {
    ENGINE_FIELDS(Value);
}

ENGINE_DESCRIBE(Game::Battle::Operation::FromBattleUnitData, IGetValueInt) {
    ENGINE_FIELDS(Type, Fallback);
}

ENGINE_DESCRIBE(Game::Battle::Operation::CompareFloat, ICondition) {
    ENGINE_FIELDS(Left, Compare, Right);
}

ENGINE_DESCRIBE(Game::Battle::Operation::CompareInt, ICondition) {
    ENGINE_FIELDS(Left, Compare, Right);
}

ENGINE_DESCRIBE(Game::Battle::Operation::CompareBool, ICondition) {
    ENGINE_FIELDS(Left, Compare, Right);
}

float DistanceRatio01::GetValue(const SkillContext& skillContext, IBattleTarget& battleTarget) const {
    // Distance has a meaning just for a `BattleUnit`; the cast gives null for other targets, and
    // the ratio is then 0.
    const auto* unit = dynamic_cast<BattleUnit*>(&battleTarget);
    return unit ? skillContext.GameIns->BattleArea->BattleUnitController->GetTargetDistanceR(*unit) : 0;
}

int FromBattleUnitData::GetValue(const SkillContext& skillContext, IBattleTarget& battleTarget) const {
    const EnemyDataTableRecord* enemy = nullptr;
    // `Fired` reads the enemy record held by the context and ignores the target; `Target` reads
    // the record of the unit passed in.
    if (Type == TargetType::Fired)
        enemy = skillContext.FiredEnemyData.get();
    else if (const auto* unit = dynamic_cast<BattleUnit*>(&battleTarget))
        enemy = &unit->EnemyData();
    // The fallback is worked out for `battleTarget` in both modes, even when it was the firer that
    // had no enemy record.
    return enemy ? enemy->PassDamage : skillContext.ValueOf(Fallback, battleTarget);
}

template <class Getter, class Rule>
bool Comparison<Getter, Rule>::Check(const SkillContext& skillContext, IBattleTarget& battleTarget) const {
    const auto left = skillContext.ValueOf(Left, battleTarget);
    const auto right = skillContext.ValueOf(Right, battleTarget);
    if constexpr (std::is_same_v<Rule, bool>) {
        // With `Compare` false the test passes when the sides differ: true against false gives
        // (false) == false, so true.
        return (left == right) == Compare;
    } else {
        // Numbers are compared exactly, floats too: 0.5 is neither `GreaterThan` nor `LessThan`
        // 0.5. A value outside the enum falls through to false.
        switch (Compare) {
        case CompareType::Equal:
            return left == right;
        case CompareType::GreaterThan:
            return left > right;
        case CompareType::LessThan:
            return left < right;
        }
        return false;
    }
}

// The body of `Check` is in this source file, so each pairing of getter and rule has to be
// instantiated here; a new one without its line fails to link.
template struct Comparison<IGetValueFloat, ConditionCompareBase::CompareType>;
template struct Comparison<IGetValueInt, ConditionCompareBase::CompareType>;
template struct Comparison<IGetValueBool, bool>;

}
