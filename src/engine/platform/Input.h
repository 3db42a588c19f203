#pragma once

#include "engine/core/Math.h"

#include <glm/glm.hpp>

#include <bitset>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Back is Escape on a keyboard. The function keys arrive only in a developer's run.
enum class Key { Back, Space, Digit1, Digit2, Digit3, Digit4, F1, F2, F3, F4, F5, F6, F7 };

// Reads "back", "space", "1", "f1" and so on.
std::optional<Key> ParseKey(std::string_view name);

// One change of the mouse or of a finger, in pixels from the bottom left of the screen.
struct PointerEvent {
    enum class Kind { Press, Move, Release };

    Kind Type = Kind::Move;
    glm::vec2 Position{};
    // 0 is the mouse; fingers count from 1.
    int Id = 0;
};

// One step of editing a text field.
struct TextEvent {
    enum class Kind {
        Insert,  // Text was typed, pasted or committed by the input method.
        Compose, // Text is what the input method has so far; it replaces the previous composition.
        Backspace,
        Delete,
        Left,
        Right,
        Home,
        End,
        Submit
    };

    Kind Type = Kind::Insert;
    std::string Text;
};

// What the player did since the previous frame: Service<Input>(). It stays the same throughout a frame.
class Input {
public:
    // The primary pointer: the mouse, or the first finger down. A quick tap is pressed and released in one frame.
    bool PointerPressed() const { return _pointerPressed; }
    bool PointerReleased() const { return _pointerReleased; }
    bool PointerHeld() const { return _primary.has_value(); }
    glm::vec2 PointerPosition() const { return _pointerPosition; }

    // Of every pointer, in order. The mouse also moves while no button is held.
    std::span<const PointerEvent> PointerEvents() const { return _pointerEvents; }
    // In notches; y is positive away from the player.
    glm::vec2 Wheel() const { return _wheel; }

    bool KeyPressed(Key key) const { return _keysPressed[static_cast<size_t>(key)]; }
    bool KeyReleased(Key key) const { return _keysReleased[static_cast<size_t>(key)]; }
    bool KeyHeld(Key key) const { return _keysHeld[static_cast<size_t>(key)]; }

    // Text events arrive only between these two. Starting shows the on-screen keyboard, where there is one, and puts
    // the input method's candidates near the given screen position.
    void StartTextInput(glm::vec2 caretPosition = {}) { _textCaret = caretPosition; }
    void StopTextInput() { _textCaret.reset(); }
    bool IsTextInputActive() const { return _textCaret.has_value(); }
    std::optional<glm::vec2> TextCaret() const { return _textCaret; }
    std::span<const TextEvent> TextEvents() const { return _textEvents; }

    // While off, a finger that lands when another is down is ignored until it lifts.
    bool MultiTouchEnabled = true;
    // The display's frame: a finger that lands outside it, or the mouse moving there with no button held, reaches
    // nothing.
    std::optional<Rect> Frame;

    // The platform's side.
    void BeginFrame();
    void Feed(const PointerEvent& event);
    void Feed(TextEvent event);
    void FeedKey(Key key, bool down);
    // Over the border beside the frame, the wheel turns nothing.
    void FeedWheel(glm::vec2 notches) {
        if (!_mouseOutside)
            _wheel += notches;
    }

private:
    using Keys = std::bitset<static_cast<size_t>(Key::F7) + 1>;

    std::vector<PointerEvent> _pointerEvents;
    std::vector<int> _pointersDown;
    std::optional<int> _primary;
    glm::vec2 _pointerPosition{};
    bool _pointerPressed = false;
    bool _pointerReleased = false;
    glm::vec2 _wheel{};
    bool _mouseOutside = false;
    Keys _keysPressed;
    Keys _keysReleased;
    Keys _keysHeld;
    std::optional<glm::vec2> _textCaret;
    std::vector<TextEvent> _textEvents;
};

} // namespace Engine
