/*
 * Keeps a status on the target while a timer runs, adding a visual or a push. The shared base
 * registers the status, counts time and removes it again, so each override here calls the base as
 * well.
 */
#include "game/play/battle/operations/StateOperations.h"

#include "engine/core/Describe.h"
#include "game/play/battle/BattleArea.h"
#include "game/play/battle/BattleField.h"
#include "game/play/battle/BattleUnit.h"

namespace Game::Battle::Operation {

ENGINE_DESCRIBE(Game::Battle::Operation::StateOperationData, IOperationData) {
    ENGINE_FIELDS(Duration, State);
}

ENGINE_DESCRIBE(Game::Battle::Operation::AddState, StateOperationData) {}

ENGINE_DESCRIBE(Game::Battle::Operation::Knockback, StateOperationData) {
    ENGINE_FIELDS(PushCurve, Push);
}

void AddStateExecute::Begin() {
    StateOpertaionBase::Begin();
    if (Data->State)
        _Executor = CreateExeuctor(Data->State->Visual);
}

void AddStateExecute::End() {
    StateOpertaionBase::End();
    // Expires in all cases; `ReleaseVisualOnEnd` governs just the operation's own visual.
    std::exchange(_Executor, {}).SetExpire();
}

void KnockbackExecute::Begin() {
    StateOpertaionBase::Begin();
    // Null for a target that is no unit: it can hold the status but is not pushed.
    _owner = dynamic_cast<BattleUnit*>(Target());
    if (!_owner)
        return;
    const BattleField& field = *BattleArea().BattleField;
    const glm::vec3 start = _owner->GetNode().WorldPosition();
    _initPos = field.InView(start);
    _targetPos = field.InView(start + glm::vec3(Data->Push, 0, 0));
}

void KnockbackExecute::Update(float delta) {
    StateOpertaionBase::Update(delta);
    if (!_owner)
        return;
    // Half of the duration asks the curve at 0.5; a zero duration uses 1 and avoids the division.
    // The clamp then holds the unit between start and goal even if the curve overshoots.
    const float progress = Data->PushCurve.Evaluate(Data->Duration > 0 ? Timer / Data->Duration : 1);
    _owner->SetPosition(BattleArea().BattleField->InWorld(glm::mix(_initPos, _targetPos, Engine::Clamp01(progress))));
}

}
