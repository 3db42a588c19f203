/*
 * Keeps the roots of the node tree and hangs its work on the runtime's phases. Components queued
 * for starting enter two lists in the Start phase, the Frame and LateFrame phases walk those
 * lists, and the Destruction phase carries out what was doomed and then releases the memory.
 * Opening a scene destroys old roots if asked to, runs the builder and raises the signals, in that
 * order. The lists hold plain pointers, so dead components have to leave them before the graveyard
 * is emptied.
 */
#include "engine/scene/World.h"

#include "engine/async/Wait.h"

#include <algorithm>

namespace Engine {

World::World() {
    Runtime::On(Phase::Start).Connect(*this, &World::StartComponents);
    Runtime::On(Phase::Frame).Connect(*this, [this] {
        RunComponents<&Component::OnFrame, &Component::_wantsFrame>(_frameList, "OnFrame");
    });
    Runtime::On(Phase::LateFrame).Connect(*this, [this] {
        RunComponents<&Component::OnLateFrame, &Component::_wantsLateFrame>(_lateFrameList, "OnLateFrame");
    });
    Runtime::On(Phase::Destruction).Connect(*this, &World::DestroyDoomed);
    Runtime::Quitting().Connect(*this, [this] { Broadcast(&Component::OnQuit, "OnQuit"); });
    Runtime::Stopping().Connect(*this, &World::DestroyEverything);
}

// For what the last coroutines and services made as they went. Nodes look the world up, so it answers a moment longer.
World::~World() {
    World* const current = std::exchange(Detail::service<World>, this);
    DestroyEverything();
    Detail::service<World> = current;
}

Task<Scene> World::LoadScene(std::string name, SceneMode mode, SceneBuilder build) {
    co_await WaitFrames(3).In(Phase::SceneSwitch);
    co_return OpenScene(std::move(name), mode, build);
}

Scene World::OpenScene(std::string name, SceneMode mode, const SceneBuilder& build) {
    // The id is 1 only until the first scene opens, since the step below never yields less than 2.
    // After 65535 the sum narrows to 0, so the next scene gets 2 again.
    const bool isFirst = _lastSceneId == 1;
    if (mode == SceneMode::Single) {
        DestroyRoots([](const Node& root) { return root._scene != 0; });
        // The member is emptied before the signal goes out, so a handler that opens a scene adds
        // to the new list and not to the one being walked.
        for (const Scene& old : std::exchange(_loadedScenes, {}))
            SceneUnloaded.Emit(old);
    }

    // Only 0, for what outlives scenes, and 1, for the time before the first, are special.
    _lastSceneId = std::max<std::uint16_t>(_lastSceneId + 1, 2);
    const Scene scene{_lastSceneId, std::move(name)};
    _loadedScenes.push_back(scene);
    if (mode == SceneMode::Single)
        _activeScene = scene;
    build();

    SceneLoaded.Emit(scene, mode);
    if (isFirst)
        FirstSceneLoaded.Emit();
    return scene;
}

Node* World::Search(FunctionRef<bool(Node&)> test, Inactive inactive) {
    for (std::size_t i = 0; i < _roots.size(); ++i) {
        if (inactive == Inactive::Skip && !_roots[i]->IsActiveInHierarchy())
            continue;
        if (Node* found = _roots[i]->Search(test, inactive))
            return found;
    }
    return nullptr;
}

Node* World::FindNode(std::string_view path) {
    const bool fromRoot = path.starts_with('/');
    path.remove_prefix(fromRoot ? 1 : 0);
    const std::string_view first = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(path.size(), first.size() + 1));

    Node* found = nullptr;
    // A dead end or an inactive target is refused, and the search goes on to the next node with
    // the first name. "/Panel/Ok" splits into "Panel" and "Ok", and only a Panel without a parent
    // will do.
    const auto leadsThere = [&](Node& node) {
        found = node.Name() == first && !(fromRoot && node.Parent()) ? node.FindPath(rest) : nullptr;
        return found && found->IsActiveInHierarchy();
    };
    // Search returns the node where the path starts, but the caller wants the one where it ends.
    return Search(leadsThere) ? found : nullptr;
}

template <class... Args>
void World::Broadcast(void (Component::*callback)(Args...), const char* name, Args... args) {
    // The components are collected before the first call, so a callback that changes the tree does
    // not disturb the walk. The flag is read just before each call because an earlier callback may
    // have set it.
    for (Component* component : FindAll<Component>()) {
        if (!component->_finished)
            component->Notify(callback, name, args...);
    }
}

void World::NotifyFocus(bool hasFocus) {
    Broadcast(&Component::OnFocus, "OnFocus", hasFocus);
}

void World::NotifyPause(bool isPaused) {
    Broadcast(&Component::OnPause, "OnPause", isPaused);
}

void World::StartComponents() {
    // The size is read again on each turn, so whatever an OnStart adds to the queue starts in the
    // same pass.
    for (std::size_t i = 0; i < _starting.size(); ++i) {
        Component* component = _starting[i].Get();
        if (!component)
            continue;
        // One that was switched off in the meantime queues again when it is switched on.
        component->_startQueued = component->_live;
        if (!component->_live)
            continue;
        // Both lists take every component that starts. RunComponents drops those that do not want
        // the phase after one visit.
        _frameList.push_back(component);
        _lateFrameList.push_back(component);
        component->Notify(&Component::OnStart, "OnStart");
    }
    _starting.clear();
}

// The lists change only in the Start and Destruction phases, never under a callback.
template <void (Component::*Callback)(), bool Component::* Wanted>
void World::RunComponents(std::vector<Component*>& list, const char* name) {
    // Kept entries slide forward in place: if B of A, B and C is dropped, C moves to index 1 and
    // the size becomes 2. The flag is read after the call, so a callback can still clear it.
    std::size_t kept = 0;
    for (Component* component : list) {
        if (component->_live)
            component->Notify(Callback, name);
        if (component->*Wanted)
            list[kept++] = component;
    }
    list.resize(kept);
}

void World::DestroyDoomed() {
    while (!_doomedNodes.empty() || !_doomedComponents.empty() || !_graveyard.empty()) {
        for (std::size_t i = 0; i < _doomedComponents.size(); ++i) {
            if (Component* component = _doomedComponents[i].Get())
                component->DestroyComponentNow();
        }
        _doomedComponents.clear();
        for (std::size_t i = 0; i < _doomedNodes.size(); ++i) {
            if (Node* node = _doomedNodes[i].Get())
                node->DestroyNow();
        }
        _doomedNodes.clear();

        // This has to come before the graveyard is released: the test reads the components
        // themselves, which must still be in memory.
        const auto isDead = [](const Component* component) { return !component->IsAlive(); };
        std::erase_if(_frameList, isDead);
        std::erase_if(_lateFrameList, isDead);
        // Destructors may destroy more.
        const auto dead = std::exchange(_graveyard, {});
    }
}

void World::DestroyRoots(FunctionRef<bool(const Node&)> test) {
    _tearingDown = true;
    // Callbacks may make new roots, which go the same way.
    const auto isDue = [test](const Node* root) { return !root->_dying && test(*root); };
    while (std::ranges::any_of(_roots, isDue)) {
        // Destroying a root changes the list, so a copy is walked. An entry of the copy may
        // meanwhile have gained a parent or begun to die, hence the second check.
        for (Node* root : std::vector(_roots)) {
            if (!root->Parent() && isDue(root))
                root->DestroyNow();
        }
    }
    _tearingDown = false;
}

void World::DestroyEverything() {
    // Nodes that outlive scenes go last, so those of the scenes can still use them while they are
    // destroyed. Destructors may make new roots, which takes another round.
    do {
        DestroyRoots([](const Node& root) { return root._scene != 0; });
        DestroyRoots([](const Node&) { return true; });
        DestroyDoomed();
    } while (!_roots.empty());
}

}
