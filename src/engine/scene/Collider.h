#pragma once

#include "engine/scene/Node.h"

namespace Engine {

// A shape that point queries can hit, while it is live. It moves, turns and scales with its node.
class Collider : public Component {
public:
    ENGINE_OBJECT(Collider);

    glm::vec2 Offset{0.0f};

    bool Contains(glm::vec2 worldPoint) const;

    // Of the colliders under the point, the one with the lowest z; among equals, the one enabled last.
    static Collider* At(glm::vec2 worldPoint, LayerMask layers = {});

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    virtual bool ShapeContains(glm::vec2 fromCenter) const = 0;
};

class BoxCollider final : public Collider {
public:
    ENGINE_OBJECT(BoxCollider);

    glm::vec2 Size{1.0f};

private:
    bool ShapeContains(glm::vec2 fromCenter) const override;
};

class CircleCollider final : public Collider {
public:
    ENGINE_OBJECT(CircleCollider);

    float Radius = 0.5f;

private:
    bool ShapeContains(glm::vec2 fromCenter) const override { return glm::length(fromCenter) <= Radius; }
};

}
