/*
 * Chooses whom a skill hits. FindTarget::Find gathers candidates by target type, puts them through
 * CanTarget, sorts those that pass and then cuts the list to the wanted count. A filter judges one
 * target at a time and can be combined with others in a FilterHolder, while a sort sees the whole
 * list. The skill context supplies the game to search and the firer's position.
 */
#include "game/play/battle/skills/TargetRules.h"

#include "engine/core/Describe.h"
#include "game/play/GameInstance.h"
#include "game/play/battle/BattleArea.h"
#include "game/play/battle/BattleUnit.h"
#include "game/play/battle/BattleUnitController.h"
#include "game/play/battle/skills/SkillContext.h"
#include "game/play/monsters/VoppyArea.h"
#include "game/play/monsters/VoppyMonster.h"
#include "kit/common/CollectionExtension.h"

namespace Game::Battle {

ENGINE_DESCRIBE(Game::Battle::IFilter, Engine::Object) {}
ENGINE_DESCRIBE(Game::Battle::NoFilter, IFilter) {}

ENGINE_DESCRIBE(Game::Battle::Distance, IFilter) {
    ENGINE_FIELDS(Min, Max);
}

ENGINE_DESCRIBE(Game::Battle::BattleUnitTypeFilter, IFilter) {
    ENGINE_FIELDS(UnitType, IsExclude);
}

ENGINE_DESCRIBE(Game::Battle::FilterHolder, IFilter) {
    ENGINE_FIELDS(Holder);
}

ENGINE_DESCRIBE(Game::Battle::ISort, Engine::Object) {}
ENGINE_DESCRIBE(Game::Battle::RandomSort, ISort) {}

ENGINE_DESCRIBE(Game::Battle::StatSort, ISort) {
    ENGINE_FIELDS(Stat, Order);
}

ENGINE_DESCRIBE(Game::Battle::Target) {
    ENGINE_FIELDS(TargetType, Count, Filter, Sort);
}

bool Distance::Verify(const SkillContext& context, IBattleTarget& target) const {
    // The vec2 drops z. A firer at (0, 0) and a target at (3, 4) are 5 apart, which still passes
    // with a Max of 5, as both bounds are inclusive.
    const float distance = glm::length(glm::vec2(target.GetTransform().WorldPosition() - context.FiredPosition()));
    return Min <= distance && distance <= Max;
}

bool BattleUnitTypeFilter::Verify(const SkillContext&, IBattleTarget& target) const {
    const auto* unit = dynamic_cast<BattleUnit*>(&target);
    // IsExclude flips the match: a unit of the given type passes when it is false and fails when
    // it is true. A target that is not a BattleUnit fails either way.
    return unit && (unit->EnemyData().UnitType == UnitType) != IsExclude;
}

bool FilterHolder::Verify(const SkillContext& context, IBattleTarget& target) const {
    // Null entries are skipped, and an empty Holder lets every target through.
    return std::ranges::all_of(Holder, [&](const auto& filter) { return !filter || filter->Verify(context, target); });
}

void RandomSort::Sort(BattleTargets& list) const {
    if (list.size() > 1)
        CollectionExtension::Shuffle(list);
}

void StatSort::Sort(BattleTargets& list) const {
    const auto statOf = [this](const Engine::Ref<IBattleTarget>& target) {
        int stat = 0;
        target->GetStat(Stat, stat);
        return stat;
    };
    // An Order other than Lowest sorts from high to low. Targets with equal stats may come out in
    // any order, as this sort is not stable.
    if (Order == eOrder::Lowest)
        std::ranges::sort(list, std::less(), statOf);
    else
        std::ranges::sort(list, std::greater(), statOf);
}

BattleTargets FindTarget::Find(const SkillContext& skillContext, const Target& targetData) {
    BattleTargets found;
    // Takes null and drops it, so the cases below can pass on a lookup that found nobody, or null
    // in place of an expired unit.
    const auto consider = [&](IBattleTarget* candidate) {
        if (candidate && CanTarget(skillContext, targetData, *candidate))
            found.emplace_back(candidate);
    };

    const GameInstance& game = *skillContext.GameIns;
    switch (targetData.TargetType) {
    case eTargetType::BattleUnit:
        for (BattleUnit* unit : game.BattleArea->BattleUnitController->GetUnitList())
            consider(unit->Expire ? nullptr : unit);
        break;
    case eTargetType::VoppyMonster:
        for (const auto& monster : game.VoppyArea->VoppyUnitController->MonsterContainer)
            consider(monster.Get());
        break;
    case eTargetType::Castle:
        consider(skillContext.Get(Define::Uid::Castle));
        break;
    case eTargetType::Self:
        // Empty once the firer has left the play, and then the skill does not fire.
        consider(skillContext.Get(skillContext.FiredUid));
        break;
    }

    // Sorting has to come before the cut: with a Count of 1 and a StatSort by Lowest, the target
    // with the lowest stat is the one kept.
    if (targetData.Sort)
        targetData.Sort->Sort(found);
    // A Count of 3 keeps the first 3 of 5. The max turns a negative count other than All into 0,
    // which would otherwise become a huge size.
    if (targetData.Count != Target::All && targetData.Count < std::ssize(found))
        found.resize(std::max(targetData.Count, 0));
    return found;
}

bool FindTarget::CanTarget(const SkillContext& skillContext, const Target& targetData, IBattleTarget& target) {
    if (targetData.Filter && !targetData.Filter->Verify(skillContext, target))
        return false;
    // A firer can be hit by its own skill only through the Self type, even when it is among the
    // units searched.
    if (targetData.TargetType != eTargetType::Self && target.Uid() == skillContext.FiredUid)
        return false;
    // Holds for Self too: a firer that can't be targeted finds no target in itself.
    return !target.StateController().UnableTarget();
}

}
