#pragma once

#include "engine/async/Runtime.h"
#include "engine/async/Task.h"
#include "engine/scene/Node.h"

namespace Engine {

struct Scene {
    std::uint16_t Id = 1;
    std::string Name;

    friend bool operator==(const Scene&, const Scene&) = default;
};

// Single replaces every loaded scene and becomes the active one.
enum class SceneMode { Single = 0, Additive = 1 };

// A service: owns every node, and runs the components through the frame.
class World final : public Object {
public:
    // Makes the new scene's nodes: any root made inside the call belongs to it.
    using SceneBuilder = std::function<void()>;

    World();
    ~World() override;

    // After its nodes are gone. A scene that was the active one still is.
    Signal<const Scene&> SceneUnloaded;
    // After its nodes are created, before any of them starts.
    Signal<const Scene&, SceneMode> SceneLoaded;
    // Once a run, right after the first SceneLoaded.
    Signal<> FirstSceneLoaded;

    // Switches on the third frame from now: the old nodes are destroyed, the new ones made, SceneLoaded is raised, the
    // task ends, and only then do the new components start.
    Task<Scene> LoadScene(std::string name, SceneMode mode, SceneBuilder build);
    // The same at once, between frames: for the first scene.
    Scene OpenScene(std::string name, SceneMode mode, const SceneBuilder& build);
    const Scene& ActiveScene() const { return _activeScene; }

    std::span<Node* const> Roots() const { return _roots; }
    std::size_t NodeCount() const { return _nodeCount; }
    // Changes whenever a node is made, destroyed, moved to another parent or place among its siblings, becomes active
    // or inactive, or gains or loses a component: whatever changes which components lie below a node, and in which
    // order.
    std::uint64_t HierarchyVersion() const { return _hierarchyVersion; }

    // The first node, in hierarchy order, that the test accepts.
    Node* Search(FunctionRef<bool(Node&)> test, Inactive inactive = Inactive::Skip);
    // An active node by name, or by a path that starts at any node: "Panel/Ok". A leading "/" starts at a root.
    Node* FindNode(std::string_view path);

    template <class T>
    T* Find(Inactive inactive = Inactive::Skip) {
        T* found = nullptr;
        Search([&](Node& node) { return (found = node.Get<T>()) != nullptr; }, inactive);
        return found;
    }

    template <class T>
    std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
        std::vector<T*> found;
        Search(
            [&](Node& node) {
                node.CollectOwn(found);
                return false;
            },
            inactive);
        return found;
    }

    // True while a scene's nodes are being destroyed: nothing new should be made for them.
    bool IsTearingDown() const { return _tearingDown; }

    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool isPaused);

private:
    friend class Component;
    friend class Node;

    template <class... Args>
    void Broadcast(void (Component::*callback)(Args...), const char* name, Args... args);
    void StartComponents();
    template <void (Component::*Callback)(), bool Component::* Wanted>
    void RunComponents(std::vector<Component*>& list, const char* name);
    void DestroyDoomed();
    void DestroyRoots(FunctionRef<bool(const Node&)> test);
    void DestroyEverything();

    std::vector<Node*> _roots;
    std::size_t _nodeCount = 0;
    std::uint64_t _hierarchyVersion = 0;
    Scene _activeScene;
    std::vector<Scene> _loadedScenes;
    std::uint16_t _lastSceneId = 1;
    bool _tearingDown = false;

    std::vector<Ref<Component>> _starting;
    std::vector<Component*> _frameList;
    std::vector<Component*> _lateFrameList;
    // A stack that nested activations share, so that none allocates.
    std::vector<Component*> _refreshing;
    std::vector<Ref<Node>> _doomedNodes;
    std::vector<Ref<Component>> _doomedComponents;
    // Destroyed in this frame, and in memory until its end.
    std::vector<std::shared_ptr<Object>> _graveyard;
};

}
