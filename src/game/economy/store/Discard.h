#pragma once

#include "engine/scene/Node.h"

// Destruction waits for the end of the frame. These take the node out of its list at once, so that a list rebuilt in
// the same frame does not count it.
inline void Discard(Engine::Node& node) {
    node.SetParent(nullptr);
    node.Destroy();
}

inline void Discard(Engine::Ref<Engine::Component> component) {
    if (component)
        Discard(component->GetNode());
}

inline void DiscardChildren(Engine::Node& parent) {
    while (parent.ChildCount() > 0)
        Discard(parent.Child(0));
}
