#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <optional>
#include <vector>

namespace Engine {

// Positions are in screen pixels from the bottom left. Selection events fill in only what they need.
struct UiEvent {
    int PointerId = 0;
    glm::vec2 Position{0.0f};
    glm::vec2 PressPosition{0.0f};
    // The frame in which the press began, and when, in unscaled seconds.
    std::int64_t PressFrame = 0;
    double PressTime = 0.0;
    // The last release, of any pointer, of a press that the UI took before this press began: the frame in which that
    // press had begun, and the frame and time of its release. None before the first. A refused press leaves none.
    struct Release {
        std::int64_t PressFrame = 0;
        std::int64_t Frame = 0;
        double Time = 0.0;
    };
    std::optional<Release> PreviousRelease;
    // Whether this press came down within a double tap's time (0.35 s) of that release.
    bool IsSecondTap() const;
    // Since the last event; notches for OnScroll; the direction for OnMove.
    glm::vec2 Delta{0.0f};
    // The widget's node under the pointer.
    Ref<Node> Target;
    bool IsDragging = false;
};

// A component hears a kind of event by deriving from its interface: IDragListener has OnDrag(const UiEvent&).
//
// Enter and exit go to every node from the widget hit up to the root. Down, click, drag, drop and scroll go to the
// nearest node at or above it that listens; up goes where down went, and the drag's other events where drag goes. The
// last six go to the selected node. On a node, every enabled listener hears it, in component order.
#define ENGINE_UI_LISTENER(Kind)                                                                                       \
    class I##Kind##Listener {                                                                                          \
    public:                                                                                                            \
        virtual void On##Kind(const UiEvent& event) = 0;                                                               \
                                                                                                                       \
    protected:                                                                                                         \
        virtual ~I##Kind##Listener() = default;                                                                        \
    }

ENGINE_UI_LISTENER(PointerEnter);
ENGINE_UI_LISTENER(PointerExit);
ENGINE_UI_LISTENER(PointerDown);
ENGINE_UI_LISTENER(PointerUp);
ENGINE_UI_LISTENER(PointerClick);
ENGINE_UI_LISTENER(InitializePotentialDrag);
ENGINE_UI_LISTENER(BeginDrag);
ENGINE_UI_LISTENER(Drag);
ENGINE_UI_LISTENER(EndDrag);
ENGINE_UI_LISTENER(Drop);
ENGINE_UI_LISTENER(Scroll);
ENGINE_UI_LISTENER(UpdateSelected);
ENGINE_UI_LISTENER(Select);
ENGINE_UI_LISTENER(Deselect);
ENGINE_UI_LISTENER(Move);
ENGINE_UI_LISTENER(Submit);
ENGINE_UI_LISTENER(Cancel);

#undef ENGINE_UI_LISTENER

// The nearest node at or above this one that has an enabled listener of the kind, or null.
template <class Listener>
Node* FindListener(Node* node) {
    for (; node; node = node->Parent()) {
        for (Component* component : node->Components()) {
            if (component->IsLive() && dynamic_cast<Listener*>(component))
                return node;
        }
    }
    return nullptr;
}

// SendUiEvent(node, &IDragListener::OnDrag, event). Does nothing for no node.
template <class Listener>
void SendUiEvent(Node* node, void (Listener::*handler)(const UiEvent&), const UiEvent& event) {
    if (!node)
        return;
    std::vector<Ref<Component>> listeners;
    for (Component* component : node->Components()) {
        if (dynamic_cast<Listener*>(component))
            listeners.emplace_back(component);
    }
    for (const Ref<Component>& listener : listeners) {
        if (listener && listener->IsLive())
            Guarded([&] { (dynamic_cast<Listener&>(*listener).*handler)(event); });
    }
}

// Sends it to the nearest listener at or above the node.
template <class Listener>
void SendUiEventUp(Node* node, void (Listener::*handler)(const UiEvent&), const UiEvent& event) {
    SendUiEvent(FindListener<Listener>(node), handler, event);
}

}
