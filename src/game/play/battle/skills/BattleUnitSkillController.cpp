/*
 * Runs an enemy's frame: cool-downs tick, then a cast in progress goes on, or else a ready skill
 * starts, or else the unit walks towards its end point. A skill with no casting time fires at
 * once; another is held in CastingInfo over later frames until it has fired and its post-delay has
 * run out. Skills without settings or data are dropped on construction, so the methods here read
 * SkillSetting without testing it.
 */
#include "game/play/battle/skills/BattleUnitSkillController.h"

#include "engine/core/Log.h"
#include "game/play/battle/BattleUnit.h"
#include "game/play/battle/skills/SkillController.h"

namespace Game::Battle {

using Skill::BattleUnitSkillInfo;
using Skill::TriggerType;
using State = BattleUnitSetting::State;

BattleUnitSkillController::BattleUnitSkillController(BattleUnit& owner, std::span<const Skill::SkillSet> skillSettings)
    : Owner(&owner) {
    for (const Skill::SkillSet& set : skillSettings) {
        if (set.SkillSetting && set.SkillSetting->SkillData)
            Skills.emplace_back(owner, set);
        else
            Engine::Log::Error("[BattleUnitSkillController] {} lists a skill without data.",
                               owner.Info.UnitSetting->Address());
    }
}

void BattleUnitSkillController::OnUpdate(float deltaTime) {
    if (Owner->StatController.IsDead())
        return;
    for (BattleUnitSkillInfo& skill : Skills)
        skill.OnUpdate(deltaTime);
    if (!IsCastingSkill(deltaTime) && !CheckFireSkill(TriggerType::None))
        Move(deltaTime);
}

bool BattleUnitSkillController::IsCastingSkill(float deltaTime) {
    if (!CastingInfo)
        return false;
    CastingInfo->OnUpdate(deltaTime);
    if (CastingInfo->IsEnd()) {
        CastingInfo.reset();
    } else if (CastingInfo->IsFireReady()) {
        Owner->PlayProxy(State::FireSkill1, false, true);
        CastingInfo->SetFired();
        FireSkill(*CastingInfo->BattleUnitSkillInfo);
    }
    // Also true on the frame that ends the cast, so the next skill or step waits one more frame.
    // With a post-delay of 0, the cast fires on one frame and ends on the next.
    return true;
}

bool BattleUnitSkillController::CheckFireSkill(TriggerType triggerType) {
    BattleUnitSkillInfo* skill = GetAvailableSkill(triggerType);
    if (!skill || !CanFireSkill(*skill))
        return false;
    if (skill->SkillSetting->CastingTime == 0) {
        FireSkill(*skill);
    } else {
        Owner->PlayAnimCastingSkill();
        // The cast keeps a pointer to an element of Skills, so that vector must not grow or shrink
        // while it lasts.
        CastingInfo.emplace(*skill);
    }
    return true;
}

BattleUnitSkillInfo* BattleUnitSkillController::GetAvailableSkill(TriggerType triggerType) {
    const auto ready = std::ranges::find_if(Skills, [triggerType](const BattleUnitSkillInfo& skill) {
        return skill.TriggerType == triggerType && skill.IsActive() && !skill.CoolDown.IsInCoolDown();
    });
    return ready == Skills.end() ? nullptr : &*ready;
}

bool BattleUnitSkillController::CanFireSkill(const BattleUnitSkillInfo& info) const {
    // Runs the full target search without firing, so that neither a cast nor a cool-down starts
    // when there is nobody to hit.
    return !Owner->BattleAreaSkillController().GetTargetList(info.SkillSetting->SkillData, Owner->Uid()).empty();
}

void BattleUnitSkillController::FireSkill(BattleUnitSkillInfo& info) const {
    Owner->BattleAreaSkillController().FireSkill(info.SkillSetting->SkillData, Owner->Uid());
    // The result of the shot is not looked at: a cast whose targets have gone by the time it fires
    // starts its cool-down all the same.
    info.SetCoolDown();
}

void BattleUnitSkillController::Move(float deltaTime) const {
    const glm::vec3 position = Owner->GetNode().WorldPosition();
    const glm::vec3 toEnd = Owner->Info.GetEnd(position) - position;
    // Arrival is judged along x alone, so a difference in height does not hold the unit back.
    if (std::abs(toEnd.x) <= BattleUnit::ArrivalDistance)
        return Owner->Pass();

    const bool moved = !Owner->StateController().UnableMove() &&
                       Owner->Move(deltaTime, Owner->StatController.GetStatF(StatType::MoveSpeed), toEnd) != 0;
    Owner->PlayProxy(moved ? State::Walk : State::Idle, false, true);
}

}
