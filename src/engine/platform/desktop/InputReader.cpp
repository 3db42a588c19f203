/*
 * Translates SDL events into Input's pointer, wheel, key and text events, and steers SDL's text
 * input by the caret that Input reports. FollowTextInput compares that caret with the last one
 * seen and calls SDL only on a change. Read then sorts the events by type. The composing flag, set
 * by text events and cleared when the caret goes, decides whether key presses get through.
 * Positions leave here in pixels counted from the bottom left.
 */
#include "engine/platform/desktop/InputReader.h"

#include "engine/platform/desktop/Window.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

namespace Engine {
namespace {

std::optional<Key> GameKey(SDL_Keycode code) {
    // Counts on the Key values of a range being consecutive, as SDL's codes are: SDLK_3 is two
    // steps after SDLK_1, so it gives the key two after Digit1.
    const auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK)
        return Key::Back;
    if (code == SDLK_SPACE)
        return Key::Space;
    if (code >= SDLK_1 && code <= SDLK_4)
        return after(Key::Digit1, code - SDLK_1);
    if (code >= SDLK_F1 && code <= SDLK_F7)
        return after(Key::F1, code - SDLK_F1);
    return std::nullopt;
}

// Covers the keys that change text without typing a character. Typed characters arrive as
// SDL_TEXTINPUT instead, so they are not looked up here.
std::optional<TextEvent> Edit(const SDL_Keysym& key) {
    using enum TextEvent::Kind;
    constexpr std::pair<SDL_Keycode, TextEvent::Kind> edits[] = {
        {SDLK_BACKSPACE, Backspace}, {SDLK_DELETE, Delete}, {SDLK_LEFT, Left},     {SDLK_RIGHT, Right},
        {SDLK_HOME, Home},           {SDLK_END, End},       {SDLK_RETURN, Submit}, {SDLK_KP_ENTER, Submit}};
    for (const auto& [code, kind] : edits)
        if (code == key.sym)
            return TextEvent{kind, {}};
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
        // SDL hands over a buffer that the caller must release with SDL_free. A null one becomes
        // an empty insertion.
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        return TextEvent{Insert, pasted ? pasted.get() : ""};
    }
    return std::nullopt;
}

} // namespace

void InputReader::FollowTextInput(const Input& input) {
    if (_caret == input.TextCaret())
        return;
    _caret = input.TextCaret();
    if (!_caret) {
        SDL_StopTextInput();
        // No later text event can be counted on to end the composition, and a flag left set would
        // make ReadKey swallow every key press.
        _composing = false;
        return;
    }
    if (!SDL_IsTextInputActive())
        SDL_StartTextInput();
    // SDL wants the place in window points from the top left, while the caret is in pixels from
    // the bottom left. The input method puts its list of candidates near this spot.
    const glm::ivec2 point = _window.PixelToPoint(*_caret);
    const SDL_Rect area{point.x, point.y, 1, 1};
    SDL_SetTextInputRect(&area);
}

void InputReader::Read(const SDL_Event& event, Input& input) {
    using enum PointerEvent::Kind;
    switch (event.type) {
    case SDL_MOUSEMOTION:
        input.Feed(PointerEvent{Move, _window.PointToPixel({event.motion.x, event.motion.y})});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.Feed(PointerEvent{event.type == SDL_MOUSEBUTTONDOWN ? Press : Release,
                                    _window.PointToPixel({event.button.x, event.button.y})});
        break;
    case SDL_MOUSEWHEEL:
        input.FeedWheel({event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
        ReadFinger(Press, event.tfinger, input);
        break;
    case SDL_FINGERMOTION:
        ReadFinger(Move, event.tfinger, input);
        break;
    case SDL_FINGERUP:
        ReadFinger(Release, event.tfinger, input);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        ReadKey(event.key, input);
        break;
    case SDL_TEXTINPUT:
        _composing = false;
        input.Feed(TextEvent{TextEvent::Kind::Insert, event.text.text});
        break;
    case SDL_TEXTEDITING:
        // Empty text means that the composition has ended or was cancelled. It is still fed on, so
        // that the text composed so far can be taken away.
        _composing = event.edit.text[0] != '\0';
        input.Feed(TextEvent{TextEvent::Kind::Compose, event.edit.text});
        break;
    default:
        break;
    }
}

void InputReader::ReadFinger(PointerEvent::Kind kind, const SDL_TouchFingerEvent& event, Input& input) {
    // A touchpad has fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // Finds the lowest number from 1 that no finger holds. With fingers 1 and 2 down, lifting the
    // first frees 1 for the next touch, while the other stays 2.
    int unused = 1;
    while (std::ranges::any_of(_fingerIds, [&](const auto& finger) { return finger.second == unused; }))
        ++unused;
    // A finger that is already known keeps its number, since try_emplace then ignores the new one.
    const auto finger = _fingerIds.try_emplace(event.fingerId, unused).first;
    // SDL gives touches as shares of the window, from the top left. In a window of 720 by 1280
    // pixels, (0.5, 0.25) becomes (360, 960).
    input.Feed(PointerEvent{kind, glm::vec2(event.x, 1 - event.y) * glm::vec2(_window.Size()), finger->second});
    if (kind == PointerEvent::Kind::Release)
        _fingerIds.erase(finger);
}

// Releases pass even during a composition, so a key pressed before it does not stay down. One
// press may feed both a key and an edit. Repeats from a held key are let through too, which is how
// a held Backspace goes on deleting.
void InputReader::ReadKey(const SDL_KeyboardEvent& event, Input& input) const {
    const bool down = event.type == SDL_KEYDOWN;
    // While it composes, the input method has the keyboard.
    if (down && _composing)
        return;
    // The comparison relies on the function keys coming last in Key.
    if (const std::optional<Key> key = GameKey(event.keysym.sym); key && (*key < Key::F1 || _functionKeys))
        input.FeedKey(*key, down);
    if (down && input.IsTextInputActive())
        if (std::optional<TextEvent> edit = Edit(event.keysym))
            input.Feed(std::move(*edit));
}

} // namespace Engine
