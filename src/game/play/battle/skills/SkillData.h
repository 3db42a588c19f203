#pragma once

#include "engine/core/Asset.h"
#include "game/play/battle/operations/Conditions.h"
#include "game/play/battle/operations/OperationExecuteBase.h"
#include "game/play/battle/skills/TargetRules.h"

namespace Game::Battle {

// Seconds from the firing until an operation begins.
struct IOperationDelay : Engine::Object {
    ENGINE_OBJECT(IOperationDelay);
    virtual float Get(const SkillContext& context, IBattleTarget& target) const = 0;
};

struct Constant final : IOperationDelay {
    ENGINE_OBJECT(Constant);
    float Get(const SkillContext&, IBattleTarget&) const override { return Value; }

    float Value = 0;
};

// By the distance from the firer along x.
struct DelayPerDistance final : IOperationDelay {
    ENGINE_OBJECT(DelayPerDistance);
    float Get(const SkillContext& context, IBattleTarget& target) const override;

    float PerDistanceUnit = 0;
};

namespace OperationSetExtension {
// 0 without a source.
float GetDelay(const IOperationDelay* delay, const SkillContext& context, IBattleTarget& target);
}

// One step of a skill. Its condition is judged at the firing, not when the operation begins.
struct OperationSet {
    ENGINE_RECORD(OperationSet);

    std::shared_ptr<Battle::Operation::ICondition> Condition = std::make_shared<Battle::Operation::NoCondition>();
    std::shared_ptr<IOperationDelay> OperationDelay = std::make_shared<Constant>();
    std::shared_ptr<Battle::Operation::IOperationData> Operation;
    // Stops the visual when the operation ends.
    bool ReleaseOnEnd = false;
    std::shared_ptr<Command::CommandDataSet> Visual;
};

// Whom a skill hits, and what it does to each.
class SkillData final : public Engine::Asset {
public:
    ENGINE_OBJECT(SkillData);

    Battle::Target Target;
    // Once for each firing, from the firer to the first target.
    std::shared_ptr<Command::CommandDataSet> SkillVisual;
    std::vector<OperationSet> Operations;
};

}
