/*
 * Makes live node trees from a TemplatePlan. Constructing a template runs TrialBuilder once on its
 * plan: a throwaway copy is built, which loads the named assets into the plan, reports mistakes
 * and finds the values to remove. Instantiate then uses the plain Builder for a copy, places it
 * and awakens it. Builder grows the whole tree before it fills in component fields, and keeps the
 * current node and value in `_node` and `_value` for the overrides that serve the reading of a
 * field.
 */
#include "engine/content/Template.h"

#include "engine/content/Content.h"
#include "engine/content/TemplatePlan.h"
#include "engine/core/Describe.h"
#include "engine/scene/Binding.h"

ENGINE_DESCRIBE(Engine::Template, Engine::Asset) {}
ENGINE_DESCRIBE(Engine::SceneAsset, Engine::Template) {}

namespace Engine {

namespace {

using Branch = TemplatePlan::Branch;
using Value = TemplatePlan::Value;

// Makes one dormant copy of a plan.
class Builder : public JsonReader {
public:
    explicit Builder(const TemplatePlan& plan) : _plan(plan) {}

    // Every node and component exists before the first component's fields are read, so a link may point anywhere.
    Node& Build(Layer layer) {
        Node& root = Node::CreateDormant(_plan.Root.Name);
        root.SetLayer(layer);
        try {
            Grow(root, _plan.Root);
            Fill(root, _plan.Root);
        } catch (...) {
            // The caller has no reference to the root yet, so a half-built tree must be destroyed
            // here.
            root.DestroyNow();
            throw;
        }
        return root;
    }

protected:
    virtual void ReadValue(const Value& value, Object& owner, const Type& type) {
        // Set before the read, because LoadAsset and ResolveLink look at the value's Inherited and
        // Depth.
        _value = &value;
        ReadField(*value.Target, type.InstanceOf(owner), *value.Written);
    }

    std::shared_ptr<Asset> LoadAsset(const std::string& address, const Type& type) override {
        // One address may stand for several assets of different types, and the first that fits the
        // wanted type is taken. Nothing is loaded here: an address without a fitting asset gives
        // null.
        for (auto [at, end] = _plan.Assets.equal_range(address); at != end; ++at) {
            if (at->second->GetType().DerivesFrom(type))
                return at->second;
        }
        return nullptr;
    }

    Node* _node = nullptr;
    const Value* _value = nullptr;

private:
    void Grow(Node& node, const Branch& branch) {
        // The node's own values are read before the recursion, which moves `_node` on to the
        // children.
        _node = &node;
        for (const Value& value : branch.Values)
            ReadValue(value, node, Node::StaticType());
        for (const auto& part : branch.Parts)
            node.Attach(std::static_pointer_cast<Component>(part.ComponentType->CreateObject()));
        for (const Branch& child : branch.Children)
            Grow(Node::Create(child.Name, &node), child);
    }

    // Matches the plan to the tree by position: component i came from part i and child i from
    // branch i. Grow must therefore add them in the plan's order.
    void Fill(Node& node, const Branch& branch) {
        _node = &node;
        for (std::size_t i = 0; i < branch.Parts.size(); ++i) {
            for (const Value& value : branch.Parts[i].Values)
                ReadValue(value, *node.Components()[i], *branch.Parts[i].ComponentType);
        }
        for (std::size_t i = 0; i < branch.Children.size(); ++i)
            Fill(*node.Children()[i], branch.Children[i]);
    }

    void ResolveLink(const std::string& path, const Shape::Link& link, void* ref) override {
        if (path.empty()) {
            link.Set(ref, nullptr);
            return;
        }
        // Paths count from the root of the file that the value was written in, which lies Depth
        // parents above the node. At depth 0 that is the node itself, at 2 its grandparent.
        Node* fileRoot = _node;
        for (int i = 0; i < _value->Depth; ++i)
            fileRoot = fileRoot->Parent();

        // "Panel#2" is the second component on Panel that fits.
        const auto hash = path.rfind('#');
        // Without "#" the node itself is tried first, then its first fitting component. With "#2"
        // the first fit lowers the count to 1 and the second to 0, which ends the search. Each fit
        // overwrites the ref, so the last one stays. "#0", or "#" without a number, never reaches
        // 0 and fails.
        int wanted = hash == std::string::npos ? 1 : std::atoi(path.c_str() + hash + 1);
        Node* target = fileRoot->FindPath(std::string_view(path).substr(0, hash));
        if (!target)
            Fail(fmt::format("there is no node at \"{}\"", path));
        if (hash == std::string::npos && link.Set(ref, target))
            return;
        for (Component* component : target->Components()) {
            if (link.Set(ref, component) && --wanted == 0)
                return;
        }
        Fail(fmt::format("\"{}\" has no component that fits", path));
    }

    const TemplatePlan& _plan;
};

// Builds a copy that is never awakened, to load the plan's assets and to find the values that cannot be read.
class TrialBuilder final : public Builder {
public:
    TrialBuilder(TemplatePlan& plan, const AssetSource& source) : Builder(plan), _draft(plan), _source(source) {}

    void Run() {
        Node& root = Build(Layer());
        _source.Library.OnTemplateBuilt(root);
        root.DestroyNow();
        // Comes last, since `_unreadable` holds addresses of values inside the plan's vectors, and
        // erasing moves values.
        DropUnreadable(_draft.Root);
    }

private:
    void ReadValue(const Value& value, Object& owner, const Type& type) override {
        _owner = &type;
        // A failure is noted rather than passed on, so one trial can report several bad values.
        // The noted value is later dropped from the plan, and copies do not meet it.
        try {
            Builder::ReadValue(value, owner, type);
        } catch (const std::exception& error) {
            Report(error.what());
            _unreadable.insert(&value);
        }
    }

    std::shared_ptr<Asset> LoadAsset(const std::string& address, const Type& type) override {
        std::shared_ptr<Asset> asset = Builder::LoadAsset(address, type);
        // An inherited value is looked up among the assets already held, but is neither loaded nor
        // reported here.
        if (asset || _value->Inherited)
            return asset;
        try {
            // The plan keeps the asset, so a later value with the same address finds it through
            // Builder::LoadAsset. `_draft` and `_plan` are the same plan. A ContentError leaves
            // the field null and the value in the plan.
            return _draft.Assets.emplace(address, _source.Library.Require(address, type))->second;
        } catch (const ContentError& error) {
            Report(fmt::format("{}: {}", Path(), error.what()));
            return nullptr;
        }
    }

    void OnFieldRead(const Field& field, const void* value) override {
        if (_value->Inherited)
            return;
        // The types must be equal, which is what makes the cast below right.
        if (field.ValueType() == Binding::StaticType()) {
            if (const std::string problem = static_cast<const Binding*>(value)->Problem(*_node); !problem.empty())
                Report(fmt::format("{}: {}", Path(), problem));
        }
        _source.Library.OnFieldRead(_source.Address, *this, field, value);
    }

    void Report(std::string_view problem) const {
        _source.Library.Report(_source.Address, fmt::format("{}: {}.{}", _node->Path(), _owner->ShortName(), problem));
    }

    void DropUnreadable(Branch& branch) const {
        const auto drop = [this](std::vector<Value>& values) {
            // Goes backwards so that values still to be tested keep their addresses. If value 1 of
            // three is erased, value 2 slides into its place, but it has been tested already.
            // Going forwards, it would be taken for the bad one.
            for (std::size_t i = values.size(); i-- > 0;) {
                if (_unreadable.contains(&values[i]))
                    values.erase(values.begin() + static_cast<std::ptrdiff_t>(i));
            }
        };
        drop(branch.Values);
        for (auto& part : branch.Parts)
            drop(part.Values);
        for (Branch& child : branch.Children)
            DropUnreadable(child);
    }

    TemplatePlan& _draft;
    const AssetSource& _source;
    const Type* _owner = nullptr;
    std::set<const Value*> _unreadable;
};

template <class T>
std::shared_ptr<T> Make(const AssetSource& source) {
    return std::make_shared<T>(source);
}

} // namespace

ENGINE_ASSET_LOADER("Template", Template, Make<Template>);
ENGINE_ASSET_LOADER("Scene", SceneAsset, Make<SceneAsset>);

std::shared_ptr<Template> Template::FromJson(std::string_view json) {
    return Make<Template>({"Template", json, Content::Get().Library()});
}

Template::Template(const AssetSource& source) : _plan(std::make_unique<TemplatePlan>(source)) {
    TrialBuilder(*_plan, source).Run();
}

Template::~Template() = default;

Node& Template::Instantiate(const Placement& placement) const {
    // No parent is allowed, but a dead one is refused before anything is built.
    if (placement.Parent && !placement.Parent->IsAlive())
        throw EmptyRefError();
    Node& root = Builder(*_plan).Build(placement.Parent ? placement.Parent->GetLayer() : Layer());
    // The order matters: the parent is set first, so that the world pose is worked out beneath it,
    // and awakening comes last, so that components start in their final place.
    root.SetParent(placement.Parent, placement.Kept);
    if (placement.WorldPose) {
        root.SetWorldPosition(placement.WorldPose->Position);
        root.SetWorldRotation(placement.WorldPose->Rotation);
    }
    root.Awaken();
    return root;
}

bool Template::HasComponent(FunctionRef<bool(const Component&)> test) const {
    // Asks the sample kept with each part of the root, so no copy has to be built. Components on
    // children do not count.
    return std::ranges::any_of(_plan->Root.Parts,
                               [&](const auto& part) { return test(static_cast<const Component&>(*part.Sample)); });
}

} // namespace Engine
