/*
 * Keeps the node tree: links, lifetime, activity and transforms. Activity is pushed down the tree
 * when it changes, and those flags are settled before components hear of it, because a callback
 * may change the tree again. World transforms are pulled instead: a read compares version numbers
 * with the parent and recomposes only on a difference. Destruction disables, finishes and then
 * buries a subtree, handing ownership to the world's graveyard so that pointers in use do not
 * dangle at once.
 */
#include "engine/scene/Node.h"

#include "engine/async/Wait.h"
#include "engine/core/Describe.h"
#include "engine/core/ObjectMemory.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Engine {
namespace {

Task<> DestroyLater(Ref<Node> node, float seconds) {
    co_await WaitUntil([node] { return !node; }, seconds);
    if (node)
        node->Destroy();
}

// A component-wise quotient that keeps the old value where the divisor has collapsed.
glm::vec3 Divided(glm::vec3 value, glm::vec3 divisor, glm::vec3 fallback) {
    // Scale 6 under a parent of scale 2 gives 3; under a parent of scale 0 the axis keeps its
    // fallback instead of becoming infinite.
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = std::abs(divisor[axis]) > 1e-10f ? value[axis] / divisor[axis] : fallback[axis];
    return value;
}

}

void Node::Restructured() {
    ++Service<World>()._hierarchyVersion;
}

ENGINE_DESCRIBE(Engine::Node, Object) {
    ENGINE_PROPERTY(Name);
    type.Property<&Node::IsActive, &Node::SetActive>("Active");
    type.Property<&Node::GetLayer, &Node::SetLayer>("Layer");
    ENGINE_PROPERTY(Position);
    ENGINE_PROPERTY(Rotation);
    ENGINE_PROPERTY(Scale);
    ENGINE_PROPERTY(Angle).IsStored = false;
    ENGINE_PROPERTY(WorldPosition).IsStored = false;
    ENGINE_METHODS(SetActive, Destroy);
}

Node& Node::Create(std::string name, Node* parent) {
    if (parent && !parent->IsAlive())
        throw EmptyRefError();
    World& world = Service<World>();
    const auto node = MakeObject<Node>(Key());
    // The node holds a share of itself, which keeps it alive until Bury moves that share away.
    node->_life = node;
    node->_name = std::move(name);
    node->_scene = world._activeScene.Id;
    node->_parent = parent;
    node->_layer = parent ? parent->_layer : Layer();
    node->_dormant = parent && parent->_dormant;
    node->_activeInHierarchy = !parent || parent->_activeInHierarchy;
    node->Siblings().push_back(node.get());
    ++world._nodeCount;
    ++world._hierarchyVersion;
    if (parent)
        parent->Tell(&Component::OnChildrenChanged, "OnChildrenChanged");
    return *node;
}

Node& Node::CreateDormant(std::string name) {
    Node& node = Create(std::move(name));
    // No component is attached yet, so the flags can be set directly with no callback due. Nodes
    // created below copy _dormant from their parent.
    node._dormant = true;
    node._activeInHierarchy = false;
    return node;
}

void Node::Awaken() {
    std::vector<Component*> components;
    // The components are gathered before any callback runs. Those that an OnCreate adds are not in
    // the list, but as _dormant is already off, Attach creates and refreshes them itself.
    Walk(
        [&](Node& node) {
            node._dormant = false;
            node.CollectOwn(components);
        },
        Inactive::Include);
    std::vector<Component*> activated;
    UpdateActivity(activated);
    for (Component* component : components)
        component->Create();
    // A second loop, so that an OnEnable finds every component of the template already created.
    for (Component* component : components)
        component->Refresh();
}

void Node::Destroy() {
    if (!_dying)
        Service<World>()._doomedNodes.emplace_back(this);
}

void Node::DestroyAfter(float seconds) {
    if (seconds > 0.0f)
        DestroyLater(this, seconds).Forget();
    else
        Destroy();
}

void Node::DestroyNow() {
    // _dying makes UpdateActivity count the node as inactive, so the whole subtree gets OnDisable
    // before the first OnDestroy. It also stops a callback from starting the same destruction
    // again.
    if (std::exchange(_dying, true))
        return;
    RefreshActivity();
    FinishComponents();
    // Kept here because Unlink clears _parent.
    Node* parent = _parent;
    Bury();
    if (parent)
        parent->Tell(&Component::OnChildrenChanged, "OnChildrenChanged");
}

void Node::FinishComponents() {
    // Callbacks may add or remove entries, so both loops run over copies.
    for (Component* component : std::vector(_components))
        component->Finish();
    // A callback may have rescued a child by moving it elsewhere.
    for (Node* child : std::vector(_children)) {
        if (child->_parent == this)
            child->FinishComponents();
    }
}

// Components and children that the callbacks added go too.
void Node::Bury() {
    _dying = true;
    while (!_children.empty() || !_components.empty()) {
        if (!_children.empty()) {
            // The child unlinks itself from _children, which is what brings this loop to its end.
            _children.back()->Bury();
            continue;
        }
        Component& component = *_components.back();
        component.Finish();
        if (component._node)
            Remove(component);
    }
    // A callback in the loop may already have buried this node, and it must not be unlinked or
    // counted twice.
    if (!IsAlive())
        return;
    Unlink();
    Expire();
    _activeInHierarchy = false;
    World& world = Service<World>();
    --world._nodeCount;
    world._graveyard.push_back(std::move(_life));
}

void Node::Remove(Component& component) {
    // _components and _ownedComponents run in parallel, so one index serves both and they must be
    // changed together. The component must be attached to this node. Its share goes to the
    // graveyard before the erase, since a caller may still be running inside it.
    const auto index = std::ranges::find(_components, &component) - _components.begin();
    Service<World>()._graveyard.push_back(std::move(_ownedComponents[static_cast<std::size_t>(index)]));
    _components.erase(_components.begin() + index);
    _ownedComponents.erase(_ownedComponents.begin() + index);
    component._node = nullptr;
    component.Expire();
    Restructured();
}

Component& Node::Attach(std::shared_ptr<Component> component) {
    if (!IsAlive() || !component)
        throw EmptyRefError();
    Component& added = *component;
    // The node is set before Create, so that OnCreate can already use GetNode.
    added._node = this;
    _components.push_back(&added);
    _ownedComponents.push_back(std::move(component));
    Restructured();
    if (!_dormant) {
        added.Create();
        added.Refresh();
    }
    return added;
}

void Node::Tell(void (Component::*callback)(), const char* name) {
    // The size is read afresh and entries are reached by index, because a callback may add a
    // component and make the vector reallocate.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (Component& component = *_components[i]; component._created && !component._finished)
            component.Notify(callback, name);
    }
}

void Node::SetActive(bool active) {
    if (std::exchange(_active, active) != active && IsAlive())
        RefreshActivity();
}

// Every flag is settled before the first callback, which may change them again.
void Node::RefreshActivity() {
    // Nested calls share this one vector, each using the part from its own first. If the outer
    // call holds entries 0 to 2, a nested one appends from 3 and trims back to 3. Indices survive
    // the growth, where iterators would not.
    std::vector<Component*>& stack = Service<World>()._refreshing;
    const std::size_t first = stack.size();
    UpdateActivity(stack);
    for (std::size_t i = first, last = stack.size(); i < last; ++i)
        stack[i]->Refresh();
    stack.resize(first);
}

void Node::UpdateActivity(std::vector<Component*>& changed) {
    const bool active = _active && !_dormant && !_dying && (!_parent || _parent->_activeInHierarchy);
    // An unchanged flag ends the descent: children depend on this node only through
    // _activeInHierarchy, so nothing below can differ either.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    Restructured();
    changed.insert(changed.end(), _components.begin(), _components.end());
    for (Node* child : _children)
        child->UpdateActivity(changed);
}

std::vector<Node*>& Node::Siblings() const {
    return _parent ? _parent->_children : Service<World>()._roots;
}

void Node::Unlink() {
    std::vector<Node*>& siblings = Siblings();
    // Searched from the back, where Bury takes its children from. base() points one past the
    // element found: for C in A, B, C it is the end, and one less is C.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    _parent = nullptr;
    Restructured();
}

void Node::SetParent(Node* parent, Keep keep) {
    if (!IsAlive() || (parent && !parent->IsAlive()))
        throw EmptyRefError();
    if (parent && parent->IsWithin(*this))
        throw std::invalid_argument("\"" + Path() + "\" cannot go under itself");
    if (parent == _parent)
        return;

    // The world values must be read while _parent is still the old one. World scale 6 under a new
    // parent of scale 4 becomes 1.5.
    if (keep == Keep::World) {
        _position = parent ? parent->WorldTransform().Inverse().Point(WorldPosition()) : WorldPosition();
        _rotation = WorldRotation() - (parent ? parent->WorldRotation() : glm::vec3(0.0f));
        _scale = Divided(WorldScale(), parent ? parent->WorldScale() : glm::vec3(1.0f), Scale());
    }
    Node* oldParent = _parent;
    // The last step of the loop reaches the root, whose scene is the one that counts. A node that
    // is then made a root stays in the scene it lived in.
    for (const Node* above = _parent; above; above = above->_parent)
        _scene = above->_scene;
    Unlink();
    _parent = parent;
    Siblings().push_back(this);
    // Needed even if the local values are the same: the new parent's version could happen to equal
    // the _parentVersion kept from the old one.
    MarkMoved();

    RefreshActivity();
    Tell(&Component::OnParentChanged, "OnParentChanged");
    for (Node* changed : {oldParent, parent}) {
        if (changed)
            changed->Tell(&Component::OnChildrenChanged, "OnChildrenChanged");
    }
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
    const std::vector<Node*>& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!IsAlive())
        throw EmptyRefError();
    std::vector<Node*>& siblings = Siblings();
    const int from = SiblingIndex();
    // The index is the final place, counted after the node is taken out. Moving A to 2 in A, B, C,
    // D leaves B, C, D and then gives B, C, A, D.
    const int to = Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to)
        return;
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, this);
    Restructured();
    if (_parent)
        _parent->Tell(&Component::OnChildrenChanged, "OnChildrenChanged");
}

std::string Node::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

Node* Node::FindPath(std::string_view path) {
    if (path.empty())
        return this;
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (name == ".")
        return FindPath(rest);
    if (name == "..")
        return _parent ? _parent->FindPath(rest) : nullptr;
    // Siblings may share a name, so a failed branch does not end the search: if only the second
    // "Panel" has an "Ok", "Panel/Ok" still finds it.
    for (Node* child : _children) {
        if (Node* found = child->_name == name ? child->FindPath(rest) : nullptr)
            return found;
    }
    return nullptr;
}

Node* Node::Search(FunctionRef<bool(Node&)> test, Inactive inactive) {
    if (test(*this))
        return this;
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (inactive == Inactive::Skip && !_children[i]->_active)
            continue;
        if (Node* found = _children[i]->Search(test, inactive))
            return found;
    }
    return nullptr;
}

Node* Node::FindNamed(std::string_view name, Inactive inactive) {
    return Search([name](const Node& node) { return node._name == name; }, inactive);
}

void Node::Walk(FunctionRef<void(Node&)> visit, Inactive inactive) {
    Search(
        [visit](Node& node) {
            visit(node);
            return false;
        },
        inactive);
}

void Node::SetWorldPosition(glm::vec3 position) {
    SetPosition(_parent ? _parent->WorldTransform().Inverse().Point(position) : position);
}

glm::vec3 Node::WorldRotation() const {
    return _parent ? _parent->WorldRotation() + Rotation() : Rotation();
}

void Node::SetWorldRotation(glm::vec3 degrees) {
    SetRotation(_parent ? degrees - _parent->WorldRotation() : degrees);
}

glm::vec3 Node::WorldScale() const {
    return _parent ? _parent->WorldScale() * Scale() : Scale();
}

void Node::Revalidate() const {
    // The place source comes first, because it may set the local place and with it _moved.
    CatchUp();
    if (_parent) {
        // This call brings the parent up to date, and so on up to the root, so its _world can be
        // used below. If it was composed from version 3 and the parent is now at 4, this node
        // recomposes.
        const std::uint32_t parentVersion = _parent->TransformVersion();
        _moved = _moved || parentVersion != _parentVersion;
        _parentVersion = parentVersion;
    }
    if (std::exchange(_moved, false)) {
        const Affine local = Affine::Compose(_position, _rotation, _scale);
        _world = _parent ? _parent->_world * local : local;
        // Raised only on a recompose, which is how children notice a move when they are next read.
        ++_version;
    }
    // Stamped last, since a place source that moved a node above has raised _placements in the
    // meantime.
    _checkedIn = _placements;
}

}
