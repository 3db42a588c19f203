#pragma once

#include "engine/core/Asset.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string_view>

namespace Engine {

struct AssetSource;
struct TemplatePlan;

// Where a copy of a template is put.
struct Placement {
    struct Pose {
        glm::vec3 Position;
        // In degrees.
        glm::vec3 Rotation;
    };

    Node* Parent = nullptr;
    // Whether the template's own placement becomes the copy's local one or its place in the world.
    Keep Kept = Keep::Local;
    // In the world. It replaces the template's position and rotation.
    std::optional<Pose> WorldPose;
};

// A tree of nodes and components to make copies of. It holds every asset that its fields name.
// A copy is built whole and all its fields are read; then it is attached, and then its components are created.
class Template : public Asset {
public:
    ENGINE_OBJECT(Template);

    // Addresses resolve through Content. A mistake in a field is logged; one in the tree throws.
    static std::shared_ptr<Template> FromJson(std::string_view json);

    explicit Template(const AssetSource& source);
    ~Template() override;

    Node& Instantiate(const Placement& placement) const;
    Node& Instantiate(Node* parent = nullptr, Keep keep = Keep::Local) const {
        return Instantiate(Placement{parent, keep});
    }
    Node& Instantiate(glm::vec3 position, glm::vec3 rotation, Node* parent = nullptr) const {
        return Instantiate(Placement{parent, Keep::Local, {{position, rotation}}});
    }

    // Whether the root has such a component. T may be an interface.
    template <class T>
    bool Has() const {
        return HasComponent([](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; });
    }

    const TemplatePlan& Plan() const { return *_plan; }

private:
    bool HasComponent(FunctionRef<bool(const Component&)> test) const;

    std::unique_ptr<TemplatePlan> _plan;
};

// A template whose copy is all that a scene starts with.
class SceneAsset final : public Template {
public:
    ENGINE_OBJECT(SceneAsset);

    using Template::Template;

    // The last part of its address.
    std::string Name() const { return Address().substr(Address().rfind('/') + 1); }
};

} // namespace Engine
