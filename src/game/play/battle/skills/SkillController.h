#pragma once

#include "game/play/Controllers.h"
#include "game/play/battle/skills/SkillData.h"

namespace Game::Battle {

class ISlowEnemy {
public:
    virtual ~ISlowEnemy() = default;
    // The share of time taken from the enemies: 1 stops them.
    virtual float SlowRatio() const = 0;
};

// Fires skills, for enemies and for the castle.
class SkillController final : public BattleController {
public:
    ENGINE_OBJECT(SkillController);

    void OnUpdate(float) override {}

    // False when it finds no target.
    bool FireSkill(const std::shared_ptr<const SkillData>& skill, int firedUid);
    BattleTargets GetTargetList(const std::shared_ptr<const SkillData>& skill, int firedUid) const;
    // Null, with a logged error, for a record that is missing or of an unknown kind.
    std::shared_ptr<OperationExecuteBase>
    CreateOperation(const std::shared_ptr<const SkillContext>& skillContext, int targetUid,
                    const std::shared_ptr<const Operation::IOperationData>& operationData,
                    std::shared_ptr<const Command::CommandDataSet> visual, bool releaseOnEnd);

    bool IsExistSlowEnemyOperations() const { return !SlowEnemyContainer.empty(); }
    // Slows do not add up: the strongest counts.
    float SlowEnemyOperationsRatio() const;

    // Each takes itself out when it ends.
    std::vector<const ISlowEnemy*> SlowEnemyContainer;

private:
    OperationContext CreateOperationContext(std::shared_ptr<const SkillContext> skillContext, int targetUid,
                                            bool releaseOnEnd, std::shared_ptr<const Command::CommandDataSet> visual);
    void Apply(const OperationSet& step, const std::shared_ptr<const SkillContext>& context, IBattleTarget& target);

    int OperationUid = 1;
};

}
