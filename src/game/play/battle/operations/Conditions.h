#pragma once

#include "game/play/battle/IBattleTarget.h"

namespace Game::Battle {
class SkillContext;
}

// Values and tests that a skill works out for each of its targets.
namespace Game::Battle::Operation {

struct IGetValueBool : Engine::Object {
    ENGINE_OBJECT(IGetValueBool);
    virtual bool GetValue(const SkillContext& skillContext, IBattleTarget& battleTarget) const = 0;
};

struct IGetValueFloat : Engine::Object {
    ENGINE_OBJECT(IGetValueFloat);
    virtual float GetValue(const SkillContext& skillContext, IBattleTarget& battleTarget) const = 0;
};

struct IGetValueInt : Engine::Object {
    ENGINE_OBJECT(IGetValueInt);
    virtual int GetValue(const SkillContext& skillContext, IBattleTarget& battleTarget) const = 0;
};

struct ConstantBool final : IGetValueBool {
    ENGINE_OBJECT(ConstantBool);
    bool GetValue(const SkillContext&, IBattleTarget&) const override { return Value; }

    bool Value = false;
};

struct ConstantFloat final : IGetValueFloat {
    ENGINE_OBJECT(ConstantFloat);
    float GetValue(const SkillContext&, IBattleTarget&) const override { return Value; }

    float Value = 0;
};

struct ConstantInt final : IGetValueInt {
    ENGINE_OBJECT(ConstantInt);
    int GetValue(const SkillContext&, IBattleTarget&) const override { return Value; }

    int Value = 0;
};

// 1 for an enemy on the start line and 0 at the castle; 0 for any other target.
struct DistanceRatio01 final : IGetValueFloat {
    ENGINE_OBJECT(DistanceRatio01);
    float GetValue(const SkillContext& skillContext, IBattleTarget& battleTarget) const override;
};

// The damage that an enemy does to the castle, or the fallback for one who is no enemy.
struct FromBattleUnitData final : IGetValueInt {
    ENGINE_OBJECT(FromBattleUnitData);
    int GetValue(const SkillContext& skillContext, IBattleTarget& battleTarget) const override;

    enum class TargetType { Fired, Target };
    BOOST_DESCRIBE_NESTED_ENUM(TargetType, Fired, Target)

    TargetType Type{};
    std::shared_ptr<IGetValueInt> Fallback;
};

struct ICondition : Engine::Object {
    ENGINE_OBJECT(ICondition);
    virtual bool Check(const SkillContext& skillContext, IBattleTarget& battleTarget) const = 0;
};

struct NoCondition final : ICondition {
    ENGINE_OBJECT(NoCondition);
    bool Check(const SkillContext&, IBattleTarget&) const override { return true; }
};

struct ConditionCompareBase : ICondition {
    enum class CompareType { Equal, GreaterThan, LessThan };
    BOOST_DESCRIBE_NESTED_ENUM(CompareType, Equal, GreaterThan, LessThan)
};

struct CompareFloat final : ConditionCompareBase {
    ENGINE_OBJECT(CompareFloat);
    bool Check(const SkillContext& skillContext, IBattleTarget& battleTarget) const override;

    std::shared_ptr<IGetValueFloat> Left;
    CompareType Compare{};
    std::shared_ptr<IGetValueFloat> Right;
};

struct CompareInt final : ConditionCompareBase {
    ENGINE_OBJECT(CompareInt);
    bool Check(const SkillContext& skillContext, IBattleTarget& battleTarget) const override;

    std::shared_ptr<IGetValueInt> Left;
    CompareType Compare{};
    std::shared_ptr<IGetValueInt> Right;
};

struct CompareBool final : ConditionCompareBase {
    ENGINE_OBJECT(CompareBool);
    bool Check(const SkillContext& skillContext, IBattleTarget& battleTarget) const override;

    std::shared_ptr<IGetValueBool> Left;
    // Whether the two have to be equal or to differ.
    bool Compare = false;
    std::shared_ptr<IGetValueBool> Right;
};

}
