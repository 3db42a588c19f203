#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace Ostrel {

// Paths are designed in world units; under a canvas, one of them becomes this many canvas units.
inline constexpr float CanvasScale = 120;

bool IsUnderCanvas(const Engine::Node& node);
// A scale below CanvasScale is multiplied by it, and any other is replaced by it.
void ApplyCanvasScale(Engine::Node& node);

Engine::Node& AddChild(Engine::Node& parent, std::string name, glm::vec2 position);
// Makes the child unless `child` is set.
void EnsureChild(Engine::Ref<Engine::Node>& child, Engine::Node& parent, std::string name, glm::vec2 position);
// A child "Object" that shows the dummy sprite.
Engine::Node& AddPlaceholder(Engine::Node& parent);

// Something that takes no time is over at once.
inline float NormalizedTime(float time, float duration) {
    return duration > 0 ? time / duration : 1;
}

inline float Remap(float val, float in1, float in2, float out1, float out2) {
    return (val - in1) * (out2 - out1) / (in2 - in1) + out1;
}

}
