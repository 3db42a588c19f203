/*
 * Describes in data whom a skill may hit: a Target joins a kind of target with a filter, a sort
 * and a count. Filters judge one candidate against the SkillContext, while sorts reorder the whole
 * list in place. FindTarget reads such a Target either to gather a list or to judge a single
 * candidate.
 */
#pragma once

#include "game/data/tables/Enums.h"
#include "game/play/battle/IBattleTarget.h"

// How a skill chooses its targets.
namespace Game::Battle {

class SkillContext;

using BattleTargets = std::vector<Engine::Ref<IBattleTarget>>;

struct IFilter : Engine::Object {
    ENGINE_OBJECT(IFilter);
    virtual bool Verify(const SkillContext& context, IBattleTarget& target) const = 0;
};

struct NoFilter final : IFilter {
    ENGINE_OBJECT(NoFilter);
    bool Verify(const SkillContext&, IBattleTarget&) const override { return true; }
};

// From the firer, in the plane, with both ends included.
struct Distance final : IFilter {
    ENGINE_OBJECT(Distance);
    bool Verify(const SkillContext& context, IBattleTarget& target) const override;

    float Min = 0;
    float Max = 0;
};

// Passes enemies only.
struct BattleUnitTypeFilter final : IFilter {
    ENGINE_OBJECT(BattleUnitTypeFilter);
    bool Verify(const SkillContext& context, IBattleTarget& target) const override;

    UNITTYPE UnitType{};
    bool IsExclude = false;
};

// All of them.
struct FilterHolder final : IFilter {
    ENGINE_OBJECT(FilterHolder);
    bool Verify(const SkillContext& context, IBattleTarget& target) const override;

    std::vector<std::shared_ptr<IFilter>> Holder;
};

struct ISort : Engine::Object {
    ENGINE_OBJECT(ISort);
    // Reorders the caller's own list, so a caller that needs the old order must copy it first.
    virtual void Sort(BattleTargets& list) const = 0;
};

struct RandomSort final : ISort {
    ENGINE_OBJECT(RandomSort);
    void Sort(BattleTargets& list) const override;
};

struct StatSort final : ISort {
    ENGINE_OBJECT(StatSort);
    void Sort(BattleTargets& list) const override;

    enum class eOrder { Lowest, Highest };
    // Repeats the enumerators by hand for reflection, so a new one has to be added here as well as
    // in the enum.
    BOOST_DESCRIBE_NESTED_ENUM(eOrder, Lowest, Highest)

    StatType Stat{};
    // Value-initialised, which means Lowest.
    eOrder Order{};
};

// Only Self ever picks the firer.
BOOST_DEFINE_ENUM_CLASS(eTargetType, BattleUnit, VoppyMonster, Castle, Self)

struct Target {
    ENGINE_RECORD(Target);

    // Negative, so it cannot be mistaken for a real number of targets. Count starts at 0, which is
    // not All.
    static constexpr int All = -1;

    eTargetType TargetType{};
    // At most this many, or All.
    int Count = 0;
    // Filter and Sort start out non-null, so a Target that names neither takes any candidate, in
    // random order.
    std::shared_ptr<IFilter> Filter = std::make_shared<NoFilter>();
    std::shared_ptr<ISort> Sort = std::make_shared<RandomSort>();
};

namespace FindTarget {
BattleTargets Find(const SkillContext& skillContext, const Target& targetData);
bool CanTarget(const SkillContext& skillContext, const Target& targetData, IBattleTarget& target);
}

}
