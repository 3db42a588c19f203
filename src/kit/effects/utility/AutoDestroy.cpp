/*
 * Runs at most one timer at a time, whose stored handle also tells OnDisable whether the node is
 * still due for destruction.
 */
#include "kit/effects/utility/AutoDestroy.h"

#include "engine/async/Wait.h"
#include "engine/core/Describe.h"
#include "engine/scene/Node.h"

namespace Ostrel {

using namespace Engine;

void AutoDestroy::ResetTimer(float time, Action customAction) {
    if (auto last = std::exchange(_coTimer, std::nullopt))
        last->Stop();
    // A timer that has already finished is not stored, or disabling would destroy the node.
    if (const RoutineHandle timer = StartRoutine(Timer(time, std::move(customAction))); timer.IsRunning())
        _coTimer = timer;
}

Routine AutoDestroy::Timer(float time, Action customAction) {
    co_await Delay(time);
    // Cleared first, so an action that disables the node doesn't destroy it.
    _coTimer.reset();
    if (customAction)
        customAction(GetNode());
    else
        GetNode().Destroy();
}

void AutoDestroy::OnEnable() {
    if (!_coTimer && autoDestroyTime > 0)
        ResetTimer(autoDestroyTime);
}

void AutoDestroy::OnDisable() {
    if (_coTimer)
        GetNode().Destroy();
}

ENGINE_DESCRIBE(Ostrel::AutoDestroy, Component) {
    ENGINE_FIELDS(autoDestroyTime);
}

}
