/*
 * Turns a skill asset into effects: FireSkill builds a SkillContext, finds the targets, starts the
 * skill's visual and gives each target the operations of the steps. Apply tests a step's
 * condition, has the operation built and adds it to the target with its delay. The context is
 * shared with the operations, so it can live on after FireSkill returns. GetTargetList runs the
 * same search without firing.
 */
#include "game/play/battle/skills/SkillController.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "game/play/battle/BattleArea.h"
#include "game/play/battle/operations/OperationFactory.h"

namespace Game::Battle {

ENGINE_DESCRIBE(Game::Battle::SkillController, Engine::Component) {}

bool SkillController::FireSkill(const std::shared_ptr<const SkillData>& skill, int firedUid) {
    if (!skill) {
        Engine::Log::Error("Not Found SkillData");
        return false;
    }
    const auto context = std::make_shared<SkillContext>(*BattleArea->GameIns, firedUid, skill);
    const BattleTargets& targets = context->Find();
    // Leaves ahead of the visual, so a shot without targets shows nothing; front() below also
    // relies on a list that is not empty.
    if (targets.empty())
        return false;

    if (skill->SkillVisual)
        Command::CommandExecutorManager::Instance()->Create(skill->SkillVisual,
                                                            context->CreateContext(targets.front().Get()));
    // The steps run in their listed order for one target before the next: 2 targets and 3 steps
    // add up to 6 operations, fewer if conditions fail.
    for (const auto& target : targets) {
        for (const OperationSet& step : skill->Operations)
            Apply(step, context, *target);
    }
    return true;
}

void SkillController::Apply(const OperationSet& step, const std::shared_ptr<const SkillContext>& context,
                            IBattleTarget& target) {
    if (step.Condition && !step.Condition->Check(*context, target))
        return;
    // The delay is worked out for each target, so the same step can begin sooner on a near target
    // than on a far one. A step whose operation can't be built is skipped, and the others still
    // apply.
    if (auto operation = CreateOperation(context, target.Uid(), step.Operation, step.Visual, step.ReleaseOnEnd))
        target.AddOperation(OperationSetExtension::GetDelay(step.OperationDelay.get(), *context, target),
                            std::move(operation));
}

BattleTargets SkillController::GetTargetList(const std::shared_ptr<const SkillData>& skill, int firedUid) const {
    // Find returns a reference into a temporary context, so the list is copied out before that
    // context dies.
    return skill ? SkillContext(*BattleArea->GameIns, firedUid, skill).Find() : BattleTargets();
}

std::shared_ptr<OperationExecuteBase>
SkillController::CreateOperation(const std::shared_ptr<const SkillContext>& skillContext, int targetUid,
                                 const std::shared_ptr<const Operation::IOperationData>& operationData,
                                 std::shared_ptr<const Command::CommandDataSet> visual, bool releaseOnEnd) {
    auto operation = Operation::OperationFactory::Instance().CreateExecute(operationData);
    if (operation)
        operation->SetContext(CreateOperationContext(skillContext, targetUid, releaseOnEnd, std::move(visual)));
    else
        skillContext->LogMissing("operation");
    return operation;
}

OperationContext SkillController::CreateOperationContext(std::shared_ptr<const SkillContext> skillContext,
                                                         int targetUid, bool releaseOnEnd,
                                                         std::shared_ptr<const Command::CommandDataSet> visual) {
    return {OperationUid++, std::move(skillContext), targetUid, releaseOnEnd, std::move(visual)};
}

float SkillController::SlowEnemyOperationsRatio() const {
    // Ratios of 0.3 and 0.5 give 0.5, not 0.8. With no slow in force max_element returns end,
    // which must not be dereferenced, and the ratio is 0.
    const auto strongest = std::ranges::max_element(SlowEnemyContainer, {}, &ISlowEnemy::SlowRatio);
    return strongest == SlowEnemyContainer.end() ? 0 : (*strongest)->SlowRatio();
}

}
