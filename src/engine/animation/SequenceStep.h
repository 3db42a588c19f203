#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Curve.h"
#include "engine/scene/Binding.h"

#include <optional>
#include <string>

namespace Engine {

class Node;
class Sound;
class Timeline;
struct Motion;

enum class ParticleCommand { Play, Stop };
BOOST_DESCRIBE_ENUM(ParticleCommand, Play, Stop)

// Written as a number, a list of numbers or a colour.
struct StepValue {
    ENGINE_RECORD(StepValue);

    glm::vec4 Parts{0};
};

// One line of a SequenceController. It does one thing: Tween, Animation, Active, Sound, Particles or Call. With none of
// them it is a pause.
struct SequenceStep {
    ENGINE_RECORD(SequenceStep);

    // Throws std::invalid_argument when the target lacks what the step needs.
    Motion ToMotion(Node& home) const;

    // The controller's own node when left out.
    std::optional<Ref<Node>> Target;
    // Starts with the previous step, not after everything before it.
    bool Join = false;
    float Delay = 0;
    // How long it holds the list. When left out, a skeleton's animation holds it for as long as it plays.
    std::optional<float> Duration;

    // A path as Channel::Of takes it.
    std::string Tween;
    std::optional<StepValue> From;
    std::optional<StepValue> To;
    std::optional<StepValue> By;
    Engine::Ease Ease = Engine::Ease::OutQuad;
    std::optional<Engine::Curve> Curve;
    int Loops = 1;
    bool Yoyo = false;

    std::string Animation;
    bool Loop = false;
    float Speed = 1;

    std::optional<bool> Active;
    std::shared_ptr<Engine::Sound> Sound;
    std::optional<ParticleCommand> Particles;
    std::optional<Binding> Call;
};

// A paused timeline that ends with its owner. A step that cannot be made is logged, and only takes its time.
std::shared_ptr<Timeline> MakeTimeline(std::span<const SequenceStep> steps, Component& owner);

}
