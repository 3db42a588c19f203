#pragma once

#include "engine/animation/SequenceStep.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

// A named list of steps.
struct AnimationClip {
    ENGINE_RECORD(AnimationClip);

    // Calls the method of that name, as a binding on the animator's node would.
    struct Event {
        ENGINE_RECORD(Event);

        float Time = 0;
        std::string Function;
    };

    std::string Name;
    // In seconds. Steps that take longer are played out.
    float Length = 0;
    bool Loop = false;
    std::vector<SequenceStep> Steps;
    std::vector<Event> Events;
};

// Is in one state at a time, and plays that state's clip. A state is called like its clip.
class Animator final : public Component {
public:
    ENGINE_OBJECT(Animator);

    // Takes back what the last state changed. An unknown name is logged and changes nothing.
    void Play(const std::string& state);
    const AnimationClip* FindClip(std::string_view name) const;
    // Null before the first state; a clip that has ended stays the current one.
    const AnimationClip* CurrentClip() const { return _timeline ? FindClip(_state) : nullptr; }

    std::vector<AnimationClip> Clips;
    // Entered at every enable.
    std::string DefaultState;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string _state;
    std::shared_ptr<Timeline> _timeline;
};

}
