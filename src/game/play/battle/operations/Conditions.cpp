#include "game/play/battle/operations/Conditions.h"

#include "engine/core/Describe.h"
#include "game/play/GameInstance.h"
#include "game/play/battle/BattleArea.h"
#include "game/play/battle/BattleUnit.h"
#include "game/play/battle/BattleUnitController.h"
#include "game/play/battle/skills/SkillContext.h"

namespace Game::Battle::Operation {
namespace {

bool Holds(const auto& comparison, const SkillContext& context, IBattleTarget& target) {
    using enum ConditionCompareBase::CompareType;
    const auto left = context.ValueOf(comparison.Left, target);
    const auto right = context.ValueOf(comparison.Right, target);
    switch (comparison.Compare) {
    case Equal:
        return left == right;
    case GreaterThan:
        return left > right;
    case LessThan:
        return left < right;
    }
    return false;
}

}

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
    const auto* unit = dynamic_cast<BattleUnit*>(&battleTarget);
    return unit ? skillContext.GameIns->BattleArea->BattleUnitController->GetTargetDistanceR(*unit) : 0;
}

int FromBattleUnitData::GetValue(const SkillContext& skillContext, IBattleTarget& battleTarget) const {
    const EnemyDataTableRecord* enemy = nullptr;
    if (Type == TargetType::Fired)
        enemy = skillContext.FiredEnemyData.get();
    else if (const auto* unit = dynamic_cast<BattleUnit*>(&battleTarget))
        enemy = &unit->EnemyData();
    return enemy ? enemy->PassDamage : skillContext.ValueOf(Fallback, battleTarget);
}

bool CompareFloat::Check(const SkillContext& skillContext, IBattleTarget& battleTarget) const {
    return Holds(*this, skillContext, battleTarget);
}

bool CompareInt::Check(const SkillContext& skillContext, IBattleTarget& battleTarget) const {
    return Holds(*this, skillContext, battleTarget);
}

bool CompareBool::Check(const SkillContext& skillContext, IBattleTarget& battleTarget) const {
    const bool left = skillContext.ValueOf(Left, battleTarget);
    return (left == skillContext.ValueOf(Right, battleTarget)) == Compare;
}

}
