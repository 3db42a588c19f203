/*
 * Drives a component through its callbacks from a few flags. Enabling, node activity and
 * destruction all end in Refresh, which compares the state that is due with the one last reported
 * and calls back only on a change. First starts and deferred removals are queued in World.
 */
#include "engine/scene/Component.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Engine {

ENGINE_DESCRIBE(Engine::Component, Object) {
    type.Property<&Component::IsEnabled, &Component::SetEnabled>("Enabled");
    ENGINE_METHODS(SetEnabled);
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

void Component::DestroyComponent() {
    if (_node)
        Service<World>()._doomedComponents.emplace_back(this);
}

void Component::DestroyComponentNow() {
    // A call from inside OnDisable or OnDestroy during Finish returns here, so the component is
    // not removed twice.
    if (_finished)
        return;
    Finish();
    if (_node)
        _node->Remove(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_finished || !_node || !_node->IsActiveInHierarchy())
        return {};
    if (!_routines)
        _routines = std::make_unique<std::vector<RoutineHandle>>();
    std::erase_if(*_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Listed first: its first step may already deactivate the node.
    _routines->emplace_back(*routine._unstarted);
    return std::move(routine).Start();
}

void Component::StopAllRoutines() {
    while (_routines && !_routines->empty()) {
        // The handle leaves the list before Stop, so a nested call finds a shorter list and the
        // loop still ends.
        RoutineHandle handle = _routines->back();
        _routines->pop_back();
        handle.Stop();
    }
}

void Component::LogException(const char* callback) const {
    Log::Exception(std::current_exception(),
                   fmt::format("{}::{} on \"{}\"", GetType().ShortName(), callback, _node ? _node->Path() : ""));
}

void Component::Create() {
    if (!_finished && !std::exchange(_created, true))
        Notify(&Component::OnCreate, "OnCreate");
}

void Component::Refresh() {
    const bool active = !_finished && _node && _node->IsActiveInHierarchy();
    if (!active)
        StopAllRoutines();
    const bool live = active && _created && _enabled;
    // _live changes before the callback, so an OnEnable that calls SetEnabled(false) gets its
    // OnDisable inside that call.
    if (live == std::exchange(_live, live))
        return;
    if (!live)
        return Notify(&Component::OnDisable, "OnDisable");

    if (!std::exchange(_startQueued, true))
        Service<World>()._starting.emplace_back(this);
    Notify(&Component::OnEnable, "OnEnable");
}

void Component::Finish() {
    // With _finished set first, Refresh sees an inactive component, and OnDisable comes before
    // OnDestroy.
    if (std::exchange(_finished, true))
        return;
    Refresh();
    if (_created)
        Notify(&Component::OnDestroy, "OnDestroy");
}

}
