/*
 * Turns pointer, wheel and key input into events for nodes, once per UI phase. A record for each
 * pointer id remembers what it hovers and which nodes took its press: the press fills it, moves
 * may turn it into a drag, and the release empties it. Hovering is brought up to date before a
 * press, move or release is handled, so those steps see the current target. Listeners may change
 * the selection or the nodes midway, so nodes are held as references and the selection is read
 * afresh for each event.
 */
#include "engine/ui/UiInput.h"

#include "engine/async/Runtime.h"
#include "engine/async/Time.h"
#include "engine/core/Describe.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// In canvas units, so that a shaky tap is a tap on any screen.
constexpr float DragThreshold = 12.0f;
// The longest that a finger takes to come down again in a double tap, in milliseconds.
constexpr long DoubleTapMs = 350;

// Both points go through the camera into the root canvas's own space before they are compared, so
// the distance is in canvas units and not pixels. A node with no canvas above it never starts a
// drag.
bool IsDrag(const Node& node, const UiEvent& event) {
    Canvas* canvas = node.FindAbove<Canvas>();
    if (!canvas)
        return false;
    const auto inCanvas = [&](glm::vec2 point) {
        return canvas->Root().GetRect().WorldToLocal(canvas->ScreenToWorld(point));
    };
    return glm::distance(inCanvas(event.Position), inCanvas(event.PressPosition)) >= DragThreshold;
}

// Whether every enabled UI component at and above the node lets the press through.
bool TakesPress(const Node* node, const UiEvent& press) {
    // For a null node the loop does not run, so a press over empty space is not refused.
    for (; node; node = node->Parent()) {
        for (const Component* component : node->Components()) {
            const auto* part = dynamic_cast<const UiComponent*>(component);
            if (part && part->IsEnabled() && !part->TakesPress(press))
                return false;
        }
    }
    return true;
}

}

// Whole milliseconds, so that frames of a sixtieth of a second add up to the limit.
bool UiEvent::IsSecondTap() const {
    // Rounding absorbs small errors in the summed frame times: a gap of 350.4 ms counts as 350 and
    // passes, while 350.6 ms becomes 351 and fails.
    return PreviousRelease && std::lround((PressTime - PreviousRelease->Time) * 1000.0) <= DoubleTapMs;
}

ENGINE_DESCRIBE(Engine::UiInputModule, Component) {}

void UiInputModule::OnCreate() {
    Service<UiInput>()._module = this;
}

UiInput::UiInput() {
    _inputPhase = Runtime::On(Phase::Ui).Connect([this] { Update(); });
}

void UiInput::Select(Node* node) {
    if (node == _selected.Get())
        return;
    // The new selection is in place before anyone is told, so a listener that asks for it during
    // OnDeselect gets the new node.
    const Ref<Node> previous = std::exchange(_selected, node);
    SendUiEvent(previous.Get(), &IDeselectListener::OnDeselect, {});
    // An OnDeselect listener may itself have selected something else; that nested call has then
    // sent its own OnSelect, and this one is out of date.
    if (node == _selected.Get())
        SendUiEvent(node, &ISelectListener::OnSelect, {});
}

void UiInput::Update() {
    if (_module && !_module->IsEnabled()) {
        for (auto& [id, pointer] : _pointers) {
            // Clearing this first lets Release end the press and any drag without a click. Hover
            // then empties the target, so no drop is sent either. On later disabled frames nothing
            // is left to send.
            pointer.Clickable = nullptr;
            Hover(pointer, nullptr);
            Release(pointer);
        }
        return;
    }
    for (const PointerEvent& event : Service<Input>().PointerEvents())
        Handle(event);
    TurnWheel();
    UpdateSelected();
}

void UiInput::Handle(const PointerEvent& input) {
    Pointer& pointer = _pointers[input.Id];
    pointer.Event.PointerId = input.Id;
    // Must come before the position is overwritten. For a new pointer this is the distance from
    // zero, which Press resets.
    pointer.Event.Delta = input.Position - pointer.Event.Position;
    pointer.Event.Position = input.Position;
    Hover(pointer, Service<UiSystem>().HitTest(input.Position));

    switch (input.Type) {
    case PointerEvent::Kind::Press: {
        const Delivery delivery(_delivering, pointer.Event);
        Press(pointer);
        break;
    }
    case PointerEvent::Kind::Move:
        Drag(pointer);
        break;
    case PointerEvent::Kind::Release: {
        const Delivery delivery(_delivering, pointer.Event);
        Release(pointer);
        if (!std::exchange(pointer.Refused, false))
            _lastRelease = UiEvent::Release{pointer.Event.PressFrame, Time::FrameCount(), Time::UnscaledNow()};
        // Unlike the mouse, a finger is gone once it lifts.
        if (input.Id != 0) {
            // The exits have to go out while the record still exists; the reference to it is dead
            // after the erase.
            Hover(pointer, nullptr);
            _pointers.erase(input.Id);
        }
        break;
    }
    }
}

void UiInput::Hover(Pointer& pointer, Node* target) {
    pointer.Event.Target = target;
    std::vector<Ref<Node>> hovered;
    for (Node* node = target; node; node = node->Parent())
        hovered.emplace_back(node);
    // The new list is stored before any event is sent. Nodes in both lists hear nothing: going
    // from one button to another in the same panel, the first button gets an exit and the second
    // an enter, but the panel gets neither.
    const std::vector<Ref<Node>> before = std::exchange(pointer.Hovered, hovered);

    for (const Ref<Node>& node : before) {
        if (std::ranges::find(hovered, node) == hovered.end())
            SendUiEvent(node.Get(), &IPointerExitListener::OnPointerExit, pointer.Event);
    }
    for (const Ref<Node>& node : hovered) {
        if (std::ranges::find(before, node) == before.end())
            SendUiEvent(node.Get(), &IPointerEnterListener::OnPointerEnter, pointer.Event);
    }
}

void UiInput::Press(Pointer& pointer) {
    UiEvent& event = pointer.Event;
    event.PressPosition = event.Position;
    event.PressFrame = Time::FrameCount();
    event.PressTime = Time::UnscaledNow();
    event.PreviousRelease = _lastRelease;
    event.Delta = {};
    // Pressing anywhere but on the selected node, or on something under it that has no select
    // listener of its own, clears the selection. This happens even if the press is then refused.
    if (FindListener<ISelectListener>(event.Target.Get()) != Selected())
        Select(nullptr);

    Node* target = event.Target.Get();
    pointer.Refused = !TakesPress(target, event);
    if (pointer.Refused) {
        // With these empty, the moves and the release that follow find no node to send to.
        pointer.Pressed = pointer.Clickable = pointer.Dragged = nullptr;
        return;
    }
    // A node that listens only for the release is still remembered, so that it gets its
    // OnPointerUp; the OnPointerDown below then finds no listener on it.
    pointer.Pressed = FindListener<IPointerDownListener>(target);
    if (!pointer.Pressed)
        pointer.Pressed = FindListener<IPointerUpListener>(target);
    pointer.Clickable = FindListener<IPointerClickListener>(target);
    pointer.Dragged = FindListener<IDragListener>(target);
    SendUiEvent(pointer.Pressed.Get(), &IPointerDownListener::OnPointerDown, event);
    SendUiEvent(pointer.Dragged.Get(), &IInitializePotentialDragListener::OnInitializePotentialDrag, event);
}

void UiInput::Drag(Pointer& pointer) {
    UiEvent& event = pointer.Event;
    if (!pointer.Dragged)
        return;
    if (!event.IsDragging) {
        // The threshold matters only until the drag begins. After that each move is sent on, even
        // one back to where the press began.
        if (!IsDrag(*pointer.Dragged, event))
            return;
        event.IsDragging = true;
        // Once a press has become a drag it can no longer end in a click.
        pointer.Clickable = nullptr;
        SendUiEvent(pointer.Dragged.Get(), &IBeginDragListener::OnBeginDrag, event);
        // A button lets go when the list that it sits in begins to scroll.
        if (pointer.Pressed != pointer.Dragged)
            SendUiEvent(std::exchange(pointer.Pressed, nullptr).Get(), &IPointerUpListener::OnPointerUp, event);
    }
    SendUiEvent(pointer.Dragged.Get(), &IDragListener::OnDrag, event);
}

void UiInput::Release(Pointer& pointer) {
    UiEvent& event = pointer.Event;
    SendUiEvent(std::exchange(pointer.Pressed, nullptr).Get(), &IPointerUpListener::OnPointerUp, event);

    Node* clickable = std::exchange(pointer.Clickable, nullptr).Get();
    // A click needs the release to be over the same click listener as the press, and the
    // components above it to still accept that press.
    if (clickable == FindListener<IPointerClickListener>(event.Target.Get()) && TakesPress(clickable, event))
        SendUiEvent(clickable, &IPointerClickListener::OnPointerClick, event);

    const Ref<Node> dragged = std::exchange(pointer.Dragged, nullptr);
    if (event.IsDragging && dragged) {
        // The drop comes before the end of the drag, and IsDragging is reset after both, so their
        // listeners still see it as true.
        SendUiEventUp(event.Target.Get(), &IDropListener::OnDrop, event);
        SendUiEvent(dragged.Get(), &IEndDragListener::OnEndDrag, event);
    }
    event.IsDragging = false;
}

void UiInput::TurnWheel() {
    const Input& input = Service<Input>();
    if (input.Wheel() == glm::vec2(0.0f))
        return;
    const UiEvent event{.Position = input.PointerPosition(),
                        .Delta = input.Wheel(),
                        .Target = Service<UiSystem>().HitTest(input.PointerPosition())};
    SendUiEventUp(event.Target.Get(), &IScrollListener::OnScroll, event);
}

void UiInput::UpdateSelected() {
    // A node that was switched off loses the selection without an OnDeselect.
    if (_selected && !_selected->IsActiveInHierarchy())
        _selected = nullptr;
    SendUiEvent(Selected(), &IUpdateSelectedListener::OnUpdateSelected, {});

    const Input& input = Service<Input>();
    for (const TextEvent& key : input.TextEvents()) {
        if (key.Type == TextEvent::Kind::Submit)
            SendUiEvent(Selected(), &ISubmitListener::OnSubmit, {});
        else if (key.Type == TextEvent::Kind::Left || key.Type == TextEvent::Kind::Right)
            SendUiEvent(Selected(), &IMoveListener::OnMove, {.Delta = {key.Type == TextEvent::Kind::Left ? -1 : 1, 0}});
    }
    if (input.KeyPressed(Key::Back))
        SendUiEvent(Selected(), &ICancelListener::OnCancel, {});
}

}
