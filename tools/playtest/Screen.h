#pragma once

#include "engine/core/Math.h"

#include <string>

namespace Engine {
class Button;
class Node;
class UiComponent;
}

namespace Playtest {

// Positions are the engine's: pixels from the bottom left.

// Enabled under a canvas, not faded out, and at least partly on the screen and inside its masks. It may be covered.
bool IsSeen(const Engine::UiComponent& component);
// The component must be under a canvas.
Engine::Rect ScreenRectOf(const Engine::UiComponent& component);
// The middle of a UI node's rectangle, or where the main camera shows any other node.
glm::vec2 ScreenCenterOf(Engine::Node& node);
// The first method bound to a click, or nothing.
std::string HandlerOf(const Engine::Button& button);

}
