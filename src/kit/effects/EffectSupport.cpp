/*
 * Small helpers that build the child nodes of effects and adjust their scale under a canvas.
 */
#include "kit/effects/EffectSupport.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

namespace Ostrel {

using namespace Engine;

bool IsUnderCanvas(const Node& node) {
    return node.FindAbove<Canvas>() != nullptr;
}

void ApplyCanvasScale(Node& node) {
    // Only x decides: below CanvasScale the whole scale is multiplied by it, otherwise all three
    // axes are set to it.
    if (IsUnderCanvas(node))
        node.SetScale(node.Scale().x < CanvasScale ? node.Scale() * CanvasScale : glm::vec3(CanvasScale));
}

Node& AddChild(Node& parent, std::string name, glm::vec2 position) {
    Node& child = Node::Create(std::move(name), &parent);
    child.SetPosition(position);
    return child;
}

void EnsureChild(Ref<Node>& child, Node& parent, std::string name, glm::vec2 position) {
    // A child that exists is left as it is, and the name and position are then unused.
    if (!child)
        child = AddChild(parent, std::move(name), position);
}

Node& AddPlaceholder(Node& parent) {
    Node& object = AddChild(parent, "Object", {0, 0});
    object.Add<SpriteRenderer>().Sprite = Sprite::Dummy();
    return object;
}

}
