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

// Left against Right, each worked out for the target: by `Compare` for numbers, and for truth values whether the two
// have to be equal (`Compare` true) or to differ.
template <class Getter, class Rule>
struct Comparison : ConditionCompareBase {
    bool Check(const SkillContext& skillContext, IBattleTarget& battleTarget) const final;

    std::shared_ptr<Getter> Left;
    Rule Compare{};
    std::shared_ptr<Getter> Right;
};

struct CompareFloat final : Comparison<IGetValueFloat, ConditionCompareBase::CompareType> {
    ENGINE_OBJECT(CompareFloat);
};

struct CompareInt final : Comparison<IGetValueInt, ConditionCompareBase::CompareType> {
    ENGINE_OBJECT(CompareInt);
};

struct CompareBool final : Comparison<IGetValueBool, bool> {
    ENGINE_OBJECT(CompareBool);
};

}
