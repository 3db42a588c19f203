#pragma once

#include "engine/platform/Input.h"

#include <cstdint>
#include <map>
#include <optional>

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_TouchFingerEvent;

namespace Engine {

class Window;

// Turns the system's mouse, touch, key and text events into the engine's.
class InputReader {
public:
    InputReader(const Window& window, bool functionKeys) : _window(window), _functionKeys(functionKeys) {}

    // Starts, moves or stops the input method, as the game last asked.
    void FollowTextInput(const Input& input);
    void Read(const SDL_Event& event, Input& input);

private:
    void ReadFinger(PointerEvent::Kind kind, const SDL_TouchFingerEvent& event, Input& input);
    void ReadKey(const SDL_KeyboardEvent& event, Input& input) const;

    const Window& _window;
    bool _functionKeys;
    std::optional<glm::vec2> _caret;
    bool _composing = false;
    std::map<int64_t, int> _fingerIds;
};

} // namespace Engine
