/*
 * Moves a monster round from Normal to Dead, to Revival and back to Normal. Touches only squeeze
 * or count; the change of state is asked for in OnUpdate, through SetNext with a new state object.
 */
#include "game/play/monsters/MonsterStates.h"

#include "game/play/monsters/VoppyMonster.h"
#include "game/play/settings/GameSettings.h"

namespace Game::Voppy {

VoppyMonster& MonsterState::Owner() const {
    return StateUpdater.Owner;
}

MonsterStateUpdater::MonsterStateUpdater(VoppyMonster& owner) : Owner(owner) {
    SetCurrentState(std::make_shared<Normal>(*this));
}

void Normal::OnUpdate(float) {
    // Without a dead state in the settings a dry monster stays Normal and ignores taps until it
    // has refilled.
    if (Owner().StatController.IsDead() && GameSettings::Get().Diff.ExistDeadState)
        StateUpdater.SetNext(std::make_shared<Dead>(StateUpdater));
}

void Normal::OnTouch(glm::vec2 touchPos) {
    if (Owner().StatController.IsDead() || Owner().StateController().UnableMove())
        return;
    // The squeeze comes first, because TakeDamage may take the last hit point and call the owner's
    // OnDead.
    Owner().OnSqueeze(touchPos);
    Owner().StatController.TakeDamage(1);
}

Dead::Dead(MonsterStateUpdater& stateUpdater)
    : MonsterState(stateUpdater), _requireRevival(GameSettings::Get().Diff.RequireRevival) {}

void Dead::OnUpdate(float) {
    // With 3 required, the update after the third tap asks for Revival; with 0 the first update
    // does.
    if (_touchedCount >= _requireRevival)
        StateUpdater.SetNext(std::make_shared<Revival>(StateUpdater));
}

void Dead::OnTouch(glm::vec2) {
    ++_touchedCount;
    Owner().ShowDebugText(fmt::format("OnTouchRival {0}/{1}", _touchedCount, _requireRevival));
    Owner().PlayFx(Owner().MonsterSetting()->RevivalTryFxPrefab);
}

Revival::Revival(MonsterStateUpdater& stateUpdater)
    : MonsterState(stateUpdater), _revivalStateDuration(GameSettings::Get().Diff.RevivalStateDuration) {}

void Revival::OnEnter() {
    Owner().StatController.Revival();
    Owner().ShowDebugText("OnRivival");
    Owner().PlayIdle();
    Owner().PlayFx(Owner().MonsterSetting()->RevivalFxPrefab);
}

void Revival::OnUpdate(float deltaTime) {
    if (_timer >= _revivalStateDuration)
        StateUpdater.SetNext(std::make_shared<Normal>(StateUpdater));
    else
        _timer += deltaTime;
}

void Revival::OnTouch(glm::vec2 touchPos) {
    // No TakeDamage here, so squeezing costs none of the hit points restored in OnEnter.
    Owner().OnSqueeze(touchPos);
}

}
