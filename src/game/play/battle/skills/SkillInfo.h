/*
 * Declares the settings of a skill and the state that a holder keeps for it. A SkillSet ties a
 * setting to the trigger and condition under which it fires, while a SkillInfo pairs a setting
 * with its own cool-down, so holders can share one setting without sharing the wait. SetCoolDown
 * starts the wait, and OnUpdate must keep running for it to end by itself.
 */
#pragma once

#include "engine/core/Asset.h"
#include "game/play/battle/IBattleTarget.h"

namespace Game::Battle {

class SkillData;

// When a skill may fire. Times are seconds.
namespace Skill {

class SkillSetting final : public Engine::Asset {
public:
    ENGINE_OBJECT(SkillSetting);

    float CastingTime = 0;
    // Only after a cast.
    float PostDelayTime = 0;
    float CooldownTime = 0;
    std::shared_ptr<Battle::SkillData> SkillData;
};

BOOST_DEFINE_ENUM_CLASS(TriggerType, None, OnDie)

struct ICondition : Engine::Object {
    ENGINE_OBJECT(ICondition);
    virtual bool IsActive(const IBattleTarget& battleTarget) const = 0;
};

struct NoCondition final : ICondition {
    ENGINE_OBJECT(NoCondition);
    bool IsActive(const IBattleTarget&) const override { return true; }
};

struct ComparisonRatio : ICondition {
    ENGINE_OBJECT(ComparisonRatio);

    enum class Comparison { LessThan, GreaterThan };
    BOOST_DESCRIBE_NESTED_ENUM(Comparison, LessThan, GreaterThan)

    Comparison Comp{};
    float Ratio = 0;
};

struct HpRatio final : ComparisonRatio {
    ENGINE_OBJECT(HpRatio);
    bool IsActive(const IBattleTarget& battleTarget) const override;
};

// One skill of an enemy. An OnDie skill that takes time to cast never fires.
struct SkillSet {
    ENGINE_RECORD(SkillSet);

    TriggerType Trigger{};
    // When null, BattleUnitSkillInfo counts the skill as active.
    std::shared_ptr<ICondition> Condition;
    std::shared_ptr<Skill::SkillSetting> SkillSetting;
};

// Counts up from 0 to Duration. A new one has both at 0, so its skill is ready from the start.
// With a Duration of 3 it still cools down at 2.9 and is over at 3.
struct CoolDownInfo {
    void SetDuration(float duration) { *this = {duration, 0}; }
    void EndCoolDown() { Elapsed = Duration; }
    bool IsInCoolDown() const { return Duration > Elapsed; }
    void OnUpdate(float deltaTime) { Elapsed += deltaTime; }
    // Grows past 1.
    float Progress() const { return Duration == 0 ? 0 : Elapsed / Duration; }

    float Duration = 0;
    float Elapsed = 0;
};

// One skill of one holder.
struct SkillInfo {
    SkillInfo(IBattleTarget& owner, std::shared_ptr<const Skill::SkillSetting> setting)
        : Owner(&owner), SkillSetting(std::move(setting)) {}

    void OnUpdate(float deltaTime) { CoolDown.OnUpdate(deltaTime); }
    // SkillSetting must not be null here; the controllers that call this rule that out beforehand.
    void SetCoolDown() { CoolDown.SetDuration(SkillSetting->CooldownTime); }
    void EndCoolDown() { CoolDown.EndCoolDown(); }

    // Not owned: the holder must outlive this.
    IBattleTarget* Owner;
    std::shared_ptr<const Skill::SkillSetting> SkillSetting;
    CoolDownInfo CoolDown;
};

}

}
