/*
 * Turns a clip into a timeline each time a state is entered: the clip's steps, an empty motion as
 * long as the clip, and one binding call for each event. The timeline of the state before is
 * rewound as it is replaced. Disabling only pauses the timeline, while enabling enters
 * DefaultState from its start.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Timeline.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {

void Animator::Play(const std::string& state) {
    const AnimationClip* clip = FindClip(state);
    if (!clip)
        return Log::Error("The animator on {} has no state \"{}\"", GetNode().Path(), state);

    const auto timeline = MakeTimeline(clip->Steps, *this);
    // Holds the timeline open for the clip's full length: steps that end after 1 second in a clip
    // of 2 leave a second of rest before the next loop.
    timeline->Insert({.Duration = clip->Length}, 0);
    for (const AnimationClip::Event& event : clip->Events) {
        const SequenceStep call{.Call = Binding{{{.Method = event.Function}}}};
        timeline->Insert(call.ToMotion(GetNode()), event.Time);
    }
    timeline->Loops = clip->Loop ? LoopForever : 1;

    _state = state;
    // The old values have to come back before the new timeline plays, or the rewind would
    // overwrite what the new state shows first.
    if (const auto last = std::exchange(_timeline, timeline))
        last->Rewind(true);
    timeline->Play();
    timeline->ShowStartingValues();
    timeline->ShowFirstInstant();
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
    const auto clip = std::ranges::find(Clips, name, &AnimationClip::Name);
    return clip == Clips.end() ? nullptr : &*clip;
}

void Animator::OnEnable() {
    if (!DefaultState.empty())
        Play(DefaultState);
}

void Animator::OnDisable() {
    if (_timeline)
        _timeline->Pause();
}

ENGINE_DESCRIBE(Engine::AnimationClip::Event) {
    ENGINE_FIELDS(Time, Function);
}

ENGINE_DESCRIBE(Engine::AnimationClip) {
    ENGINE_FIELDS(Name, Length, Loop, Steps, Events);
}

ENGINE_DESCRIBE(Engine::Animator, Component) {
    ENGINE_FIELDS(Clips, DefaultState);
    ENGINE_METHODS(Play);
}

}
