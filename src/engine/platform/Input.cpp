/*
 * Gathers pointer, key and text events into the state that the game reads for one frame.
 * BeginFrame clears what lasts a single frame, while held keys, pointers down and the primary
 * pointer carry over; the Feed calls then filter events and add to it.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <array>

namespace Engine {

std::optional<Key> ParseKey(std::string_view name) {
    constexpr std::array names{"back", "space", "1", "2", "3", "4", "f1", "f2", "f3", "f4", "f5", "f6", "f7"};
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        return std::nullopt;
    // The position is the enumeration's value, so both lists must keep the same order.
    return static_cast<Key>(found - names.begin());
}

void Input::BeginFrame() {
    _pointerEvents.clear();
    _textEvents.clear();
    _pointerPressed = _pointerReleased = false;
    _wheel = {};
    _keysPressed.reset();
    _keysReleased.reset();
}

void Input::Feed(const PointerEvent& event) {
    const bool down = std::ranges::count(_pointersDown, event.Id) > 0;
    const bool outside = Frame && !Frame->Contains(event.Position);
    if (event.Id == 0)
        _mouseOutside = outside;
    switch (event.Type) {
    case PointerEvent::Kind::Press:
        // An ignored press is not entered in _pointersDown, so that pointer's later moves and its
        // release are dropped too.
        if (down || outside || (!MultiTouchEnabled && !_pointersDown.empty()))
            return;
        // A second finger does not become primary when the first lifts; all must lift before
        // another press can.
        if (_pointersDown.empty()) {
            _primary = event.Id;
            _pointerPressed = true;
        }
        _pointersDown.push_back(event.Id);
        break;
    case PointerEvent::Kind::Move:
        if (!down && (event.Id != 0 || !_pointersDown.empty() || outside))
            return;
        break;
    case PointerEvent::Kind::Release:
        if (!down)
            return;
        std::erase(_pointersDown, event.Id);
        break;
    }

    _pointerEvents.push_back(event);
    const bool hovering = event.Type == PointerEvent::Kind::Move && !down;
    // The mouse moving on after a click must not move the click.
    if (_primary == event.Id || (hovering && !_pointerReleased))
        _pointerPosition = event.Position;
    if (event.Type == PointerEvent::Kind::Release && _primary == event.Id) {
        _primary.reset();
        _pointerReleased = true;
    }
}

void Input::Feed(TextEvent event) {
    if (IsTextInputActive())
        _textEvents.push_back(std::move(event));
}

void Input::FeedKey(Key key, bool down) {
    // Drops key repeats, which would otherwise count as new presses.
    if (down == KeyHeld(key))
        return;
    const auto index = static_cast<size_t>(key);
    _keysHeld[index] = down;
    (down ? _keysPressed : _keysReleased).set(index);
}

} // namespace Engine
