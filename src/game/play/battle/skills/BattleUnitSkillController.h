#pragma once

#include "game/play/battle/skills/SkillInfo.h"

#include <optional>

namespace Game::Battle {

class BattleUnit;

namespace Skill {

class BattleUnitSkillInfo : public SkillInfo {
public:
    BattleUnitSkillInfo(IBattleTarget& owner, const SkillSet& set)
        : SkillInfo(owner, set.SkillSetting), TriggerType(set.Trigger), _activeConditon(set.Condition) {}

    bool IsActive() const { return !_activeConditon || _activeConditon->IsActive(*Owner); }

    Skill::TriggerType TriggerType;

private:
    std::shared_ptr<const ICondition> _activeConditon;
};

// A cast in progress: its time runs down, it fires, and then its post-delay runs down.
struct CastingInfo {
    explicit CastingInfo(Skill::BattleUnitSkillInfo& skill)
        : BattleUnitSkillInfo(&skill), CastingTime(skill.SkillSetting->CastingTime),
          PostDelayTime(skill.SkillSetting->PostDelayTime) {}

    void OnUpdate(float deltaTime) { (IsFired ? PostDelayTime : CastingTime) -= deltaTime; }
    bool IsFireReady() const { return !IsFired && CastingTime <= 0; }
    void SetFired() { IsFired = true; }
    bool IsEnd() const { return IsFired && PostDelayTime <= 0; }

    Skill::BattleUnitSkillInfo* BattleUnitSkillInfo;
    float CastingTime;
    float PostDelayTime;
    bool IsFired = false;
};

}

// Decides what a living enemy does in a frame: go on casting, start a skill, or walk.
class BattleUnitSkillController {
public:
    BattleUnitSkillController(BattleUnit& owner, std::span<const Skill::SkillSet> skillSettings);

    void OnUpdate(float deltaTime);
    // Only the first skill that is ready is tried, even if it finds no target.
    bool CheckFireSkill(Skill::TriggerType triggerType);

    std::vector<Skill::BattleUnitSkillInfo> Skills;
    std::optional<Skill::CastingInfo> CastingInfo;

private:
    Skill::BattleUnitSkillInfo* GetAvailableSkill(Skill::TriggerType triggerType);
    bool CanFireSkill(const Skill::BattleUnitSkillInfo& info) const;
    void FireSkill(Skill::BattleUnitSkillInfo& info) const;
    bool IsCastingSkill(float deltaTime);
    void Move(float deltaTime) const;

    BattleUnit* Owner;
};

}
