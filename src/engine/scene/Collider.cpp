/*
 * Finds which collider lies under a world point. Enabled colliders register themselves in a shared
 * list, and At scans it, letting each shape test the point in its own space.
 */
#include "engine/scene/Collider.h"

#include "engine/async/Runtime.h"
#include "engine/core/Describe.h"

namespace Engine {
namespace {

struct LiveColliders {
    std::vector<Collider*> All;
};

}

ENGINE_DESCRIBE(Engine::Collider, Component) {
    ENGINE_FIELDS(Offset);
}

ENGINE_DESCRIBE(Engine::BoxCollider, Collider) {
    ENGINE_FIELDS(Size);
}

ENGINE_DESCRIBE(Engine::CircleCollider, Collider) {
    ENGINE_FIELDS(Radius);
}

bool Collider::Contains(glm::vec2 worldPoint) const {
    const Affine& placement = GetNode().WorldTransform();
    // A transform flattened to zero area has no inverse, so it contains nothing.
    return placement.Determinant() != 0.0f && ShapeContains(placement.Inverse().Point(worldPoint) - Offset);
}

Collider* Collider::At(glm::vec2 worldPoint, LayerMask layers) {
    Collider* nearest = nullptr;
    for (Collider* collider : Service<LiveColliders>().All) {
        const Node& node = collider->GetNode();
        // The lowest z wins. Because of <=, the collider enabled later wins a tie.
        if (layers.Contains(node.GetLayer()) && collider->Contains(worldPoint) &&
            (!nearest || node.WorldPosition().z <= nearest->GetNode().WorldPosition().z))
            nearest = collider;
    }
    return nearest;
}

void Collider::OnEnable() {
    Service<LiveColliders>().All.push_back(this);
}

void Collider::OnDisable() {
    // Looks the list up without assuming that it still exists.
    if (auto* live = FindService<LiveColliders>())
        std::erase(live->All, this);
}

// Points on the border count as inside: a Size of 2 reaches 1 each way.
bool BoxCollider::ShapeContains(glm::vec2 fromCenter) const {
    return glm::all(glm::lessThanEqual(glm::abs(fromCenter), Size * 0.5f));
}

}
