#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace Engine {

class Node;

// Behaviour on a node. An exception that leaves one of its callbacks is logged, and the frame goes on.
class Component : public Object {
public:
    ENGINE_OBJECT(Component);

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Throws once the component is destroyed, and in its constructor.
    Node& GetNode() const {
        if (!_node)
            throw EmptyRefError();
        return *_node;
    }
    // Null once destroyed, for a loop that only looks ahead.
    Node* NodeOrNull() const { return _node; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on a node that is active in the hierarchy: from OnEnable to OnDisable.
    bool IsLive() const { return _live; }
    // False while a template is still being read into it.
    bool IsCreated() const { return _created; }

    // Removes this component, and leaves its node, at the end of the frame.
    void DestroyComponent();
    void DestroyComponentNow();

    // Runs the first step at once. The routine is stopped when the node becomes inactive or the component is destroyed,
    // and does not start at all on an inactive node.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    // Inside the call that adds or instantiates it, also on an inactive node. Its whole template has been read.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before its first OnFrame.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Everything that is destroyed with it is still there.
    virtual void OnDestroy() {}

    virtual void OnParentChanged() {}
    // A child came, went or changed places.
    virtual void OnChildrenChanged() {}

    // These reach components on active nodes.
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnQuit() {}

private:
    friend class Node;
    friend class World;

    // Components run in the order they started. One that has no override is taken off the list after its first frame.
    virtual void OnFrame() { _wantsFrame = false; }
    virtual void OnLateFrame() { _wantsLateFrame = false; }

    template <class... Args>
    void Notify(void (Component::*callback)(Args...), const char* name, Args... args) {
        try {
            (this->*callback)(args...);
        } catch (...) {
            LogException(name);
        }
    }
    void LogException(const char* callback) const;

    void Create();
    // Calls OnEnable or OnDisable, if one is due.
    void Refresh();
    void Finish();

    // The flags fill what would be padding after Object's fields, and the routines, which few components run, lie
    // elsewhere, so that a drawable's fields follow the node pointer on its cache line (see Drawable).
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _startQueued = false;
    bool _finished = false;
    bool _wantsFrame = true;
    bool _wantsLateFrame = true;
    Node* _node = nullptr;
    std::unique_ptr<std::vector<RoutineHandle>> _routines;
};

}
