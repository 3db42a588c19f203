#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/UiEvents.h"

#include <map>

namespace Engine {

struct PointerEvent;

// A switch for all UI input: while the latest one made is disabled, no events are sent. None is needed.
class UiInputModule final : public Component {
public:
    ENGINE_OBJECT(UiInputModule);

private:
    void OnCreate() override;
};

// Turns each frame's input into UI events, and keeps the selection: Service<UiInput>().
class UiInput {
public:
    UiInput();

    Node* Selected() const { return _selected.Get(); }
    // Null clears the selection.
    void Select(Node* node);
    // The press whose coming down or letting go is being told to the UI right now, or null.
    const UiEvent* Delivering() const { return _delivering; }

private:
    friend class UiInputModule;

    // Marks a press as the one being delivered for as long as it lives.
    class Delivery {
    public:
        Delivery(const UiEvent*& slot, const UiEvent& event) : _slot(slot), _before(std::exchange(slot, &event)) {}
        ~Delivery() { _slot = _before; }
        Delivery(const Delivery&) = delete;
        Delivery& operator=(const Delivery&) = delete;

    private:
        const UiEvent*& _slot;
        const UiEvent* _before;
    };

    struct Pointer {
        UiEvent Event;
        std::vector<Ref<Node>> Hovered;
        Ref<Node> Pressed;
        Ref<Node> Clickable;
        Ref<Node> Dragged;
        // A press that the UI refused leaves no release behind: it is no tap.
        bool Refused = false;
    };

    void Update();
    void Handle(const PointerEvent& input);
    void Hover(Pointer& pointer, Node* target);
    void Press(Pointer& pointer);
    void Drag(Pointer& pointer);
    void Release(Pointer& pointer);
    void TurnWheel();
    void UpdateSelected();

    std::map<int, Pointer> _pointers;
    std::optional<UiEvent::Release> _lastRelease;
    const UiEvent* _delivering = nullptr;
    Ref<Node> _selected;
    Ref<UiInputModule> _module;
    Connection _inputPhase;
};

}
