/*
 * Tracks the statuses on a target as pointers and answers whether at least one of them sets a
 * given flag. Nothing is cached, so a query always reflects the current list.
 */
#include "game/play/battle/StateController.h"

#include "engine/core/Describe.h"
#include "game/play/commands/CommandData.h"

#include <algorithm>

namespace Game::Battle {

ENGINE_DESCRIBE(Game::Battle::StateData, Engine::Asset) {
    ENGINE_FIELDS(UnableMove, UnableSkill, UnableAttack, UnableTarget, UnableRegen, ImmuneDamage, Visual);
}

void StateController::Add(const IState& state) {
    // Listed before the callback runs, so a query made from it already includes the new status.
    _container.push_back(&state);
    OnAddState(state);
}

void StateController::Remove(const IState& state) {
    // Compared by address, so two statuses with the same data stay distinct. One that is not
    // listed is ignored, without a callback.
    const auto found = std::ranges::find(_container, &state);
    if (found == _container.end())
        return;
    // Taken out first, so that the callback sees the target without this status.
    _container.erase(found);
    OnRemoveState(state);
}

void StateController::OnAddState(const IState& state) const {
    if (OnAddStateCallback)
        OnAddStateCallback(state);
}

void StateController::OnRemoveState(const IState& state) const {
    if (OnRemoveStateCallback)
        OnRemoveStateCallback(state);
}

bool StateController::Any(bool StateData::* flag) const {
    return std::ranges::any_of(_container, [flag](const IState* state) {
        // A status without data counts for no flag. With one status that sets UnableMove and
        // another that does not, the answer for it stays true until the first is removed.
        const StateData* data = state->StateData();
        return data && data->*flag;
    });
}

}
