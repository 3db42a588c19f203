#pragma once

#include "engine/core/Affine.h"
#include "engine/core/FunctionRef.h"
#include "engine/core/ObjectMemory.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

#include <span>
#include <string>

namespace Engine {

class World;

// Sets a node's own place from something that changes elsewhere, such as a bone. The node asks for it whenever its
// place is read, so that a place nothing reads costs nothing to keep.
class PlaceSource {
public:
    // Sets the node's place if the source has changed since. It must not read the node's place itself.
    virtual void UpdatePlace() = 0;

protected:
    ~PlaceSource() = default;
};

// What a node keeps when it gets another parent.
enum class Keep { Local, World };

// Whether a search goes into children whose own active flag is off. It always looks at the node it starts from.
enum class Inactive { Skip, Include };

// A place in the scene: a transform, components and children. The world owns it. A reference or pointer to a node or a
// component is good until the end of the frame, whatever is destroyed; anything longer takes a Ref.
class Node final : public Object {
    struct Key {
        explicit Key() = default;
    };

public:
    ENGINE_OBJECT(Node);

    explicit Node(Key) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Without a parent it is a root of the active scene; with one, it starts on that parent's layer.
    static Node& Create(std::string name = {}, Node* parent = nullptr);
    // Neither it nor what is made under it calls any component until Awaken.
    static Node& CreateDormant(std::string name = {});
    // OnCreate for every component below, in hierarchy order, and then OnEnable.
    void Awaken();

    // At the end of the frame, or of the frame in which that much scaled time has passed.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyNow();
    // For a root: it outlives scene switches, with all that is under it.
    void KeepAcrossScenes() { _scene = 0; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The names from the root down, joined with "/".
    std::string Path() const;
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }

    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Node* Parent() const { return _parent; }
    // Becomes the last child; null makes it a root. Throws for a parent that is destroyed or lies below this node.
    void SetParent(Node* parent, Keep keep = Keep::Local);
    // True for the node itself too.
    bool IsWithin(const Node& ancestor) const;
    // A view of the live list: copy it before calling anything that may change it.
    std::span<Node* const> Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    int SiblingIndex() const;
    // Clamped to the first and last place.
    void SetSiblingIndex(int index);
    void MoveToFirst() { SetSiblingIndex(0); }
    void MoveToLast() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    // Follows children by name, active or not: "Panel/Ok". "." is this node and ".." its parent.
    Node* FindPath(std::string_view path);
    // The first of this node and those below it, in hierarchy order, that the test accepts.
    Node* Search(FunctionRef<bool(Node&)> test, Inactive inactive = Inactive::Skip);
    Node* FindNamed(std::string_view name, Inactive inactive = Inactive::Skip);
    // This node and those below it, in hierarchy order. The visitor must not move or destroy any.
    void Walk(FunctionRef<void(Node&)> visit, Inactive inactive = Inactive::Skip);

    // OnCreate and OnEnable run inside the call.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(MakeObject<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::shared_ptr<Component> component);
    std::span<Component* const> Components() const { return _components; }

    // T may be an interface, in all of these.
    template <class T>
    T* Get() const {
        for (Component* component : _components) {
            if (T* found = dynamic_cast<T*>(component))
                return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        CollectOwn(found);
        return found;
    }

    // On this node or the nearest above it.
    template <class T>
    T* FindAbove() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->FindAbove<T>();
    }

    // On this node or the first below it.
    template <class T>
    T* FindBelow(Inactive inactive = Inactive::Skip) {
        T* found = nullptr;
        Search([&](Node& node) { return (found = node.Get<T>()) != nullptr; }, inactive);
        return found;
    }

    template <class T>
    std::vector<T*> FindAllBelow(Inactive inactive = Inactive::Skip) {
        std::vector<T*> found;
        Walk([&](Node& node) { node.CollectOwn(found); }, inactive);
        return found;
    }

    // Position, Rotation and Scale are relative to the parent. The vec2 setters leave z as it is.
    glm::vec3 Position() const {
        CatchUp();
        return _position;
    }
    void SetPosition(glm::vec3 position) { Place(_position, position); }
    void SetPosition(std::same_as<glm::vec2> auto position) { SetPosition({position, _position.z}); }
    // Degrees about x, y and z.
    glm::vec3 Rotation() const {
        CatchUp();
        return _rotation;
    }
    void SetRotation(glm::vec3 degrees) { Place(_rotation, degrees); }
    // The turn in the plane, counter-clockwise: Rotation().z.
    float Angle() const { return Rotation().z; }
    void SetAngle(float degrees) { SetRotation({_rotation.x, _rotation.y, degrees}); }
    glm::vec3 Scale() const {
        CatchUp();
        return _scale;
    }
    void SetScale(glm::vec3 scale) { Place(_scale, scale); }
    void SetScale(std::same_as<glm::vec2> auto scale) { SetScale({scale, _scale.z}); }
    void SetScale(float scale) { SetScale(glm::vec3(scale)); }

    glm::vec3 WorldPosition() const { return WorldTransform().Origin; }
    void SetWorldPosition(glm::vec3 position);
    void SetWorldPosition(std::same_as<glm::vec2> auto position) { SetWorldPosition({position, WorldPosition().z}); }
    // The sum of the rotations and the product of the scales from the root down.
    glm::vec3 WorldRotation() const;
    void SetWorldRotation(glm::vec3 degrees);
    glm::vec3 WorldScale() const;

    const Affine& WorldTransform() const {
        if (_checkedIn != _placements)
            Revalidate();
        return _world;
    }
    // For a loop over many nodes: asks for the lines that WorldTransform reads here, without waiting for them. Its
    // parent's follow once this node's own have come.
    void PrefetchWorld() const {
        __builtin_prefetch(&_checkedIn);
        __builtin_prefetch(&_world);
    }
    // The same for the ancestor that many generations up, once the lines of those between have come. A walk that meets
    // a node whose world is known stops there: nothing above it will be read.
    void PrefetchAncestorWorld(int generations) const {
        const Node* node = this;
        for (; generations > 0; --generations) {
            if (node->_checkedIn == _placements || !node->_parent)
                return;
            node = node->_parent;
        }
        node->PrefetchWorld();
    }
    // At most one a node; null gives the place back to whoever sets it. The source outlives it here.
    void SetPlaceSource(PlaceSource* source) {
        _placeSource = source;
        _sourced = source != nullptr;
    }
    PlaceSource* GetPlaceSource() const { return _placeSource; }
    // A place source has changed, so a world checked before it is checked again.
    static void SourcesChanged() { ++_placements; }

    // Changes whenever this node or one above it has moved.
    std::uint32_t TransformVersion() const {
        WorldTransform();
        return _version;
    }

private:
    friend class Component;
    friend class World;

    template <class T>
    void CollectOwn(std::vector<T*>& found) const {
        for (Component* component : _components) {
            if (T* match = dynamic_cast<T*>(component))
                found.push_back(match);
        }
    }

    // A place source catches up first, so that what is set here holds until the source changes again.
    void Place(glm::vec3& part, glm::vec3 value) {
        CatchUp();
        if (part == value)
            return;
        part = value;
        MarkMoved();
    }
    // Nothing below is told: each node notices when its parent's version is not the one it was composed from.
    void MarkMoved() {
        _moved = true;
        ++_placements;
    }
    void CatchUp() const {
        if (_sourced) [[unlikely]]
            _placeSource->UpdatePlace();
    }
    void Revalidate() const;
    static void Restructured();

    std::vector<Node*>& Siblings() const;
    void Unlink();
    void RefreshActivity();
    void UpdateActivity(std::vector<Component*>& changed);
    void Tell(void (Component::*callback)(), const char* name);
    void FinishComponents();
    void Bury();
    void Remove(Component& component);

    // Counts the changes of any node's place, so that a node whose world was checked since the last one answers at
    // once, and a frame in which nothing moves walks up no tree.
    static inline std::uint64_t _placements = 1;

    // MakeObject puts a node 24 bytes into a block that begins a cache line. These bytes end the line of the header and
    // the shared count, so that the next 64, all that a move or a check of the world transform touches, fill one line.
    bool _active = true;
    bool _dormant = false;
    bool _dying = false;
    // Of a root; 0 outlives every scene.
    std::uint16_t _scene = 0;

    mutable std::uint64_t _checkedIn = 0;
    Node* _parent = nullptr;
    mutable std::uint32_t _version = 0;
    // The parent's version that _world was composed from.
    mutable std::uint32_t _parentVersion = 0;
    // Its own place has changed since _world was composed.
    mutable bool _moved = true;
    bool _activeInHierarchy = false;
    Layer _layer;
    // _placeSource is set. It is kept here too, on the line that every move and world check reads anyway.
    bool _sourced = false;
    glm::vec3 _position{0.0f};
    glm::vec3 _rotation{0.0f};
    glm::vec3 _scale{1.0f};
    // What composing writes, and composing a child reads.
    mutable Affine _world;
    std::vector<Node*> _children;

    std::vector<Component*> _components;
    std::vector<std::shared_ptr<Component>> _ownedComponents;
    std::string _name;
    // The world's share, given up when the node is destroyed.
    std::shared_ptr<Node> _life;
    PlaceSource* _placeSource = nullptr;
};

}
