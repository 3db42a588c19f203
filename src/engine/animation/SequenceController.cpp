/*
 * Builds a timeline from the steps and drives it. A forward play makes a new timeline, while a
 * backward one reuses the timeline that is there; when it completes, its signal leads to
 * OnCompleted, which tells the listeners and then the callback. Steps and callbacks may call back
 * into the controller at any point, so members are read or cleared before such code can run.
 * Disabling pauses only an endless play, and _suspended remembers that enabling has to resume it.
 */
#include "engine/animation/SequenceController.h"

#include "engine/animation/Timeline.h"
#include "engine/core/Describe.h"
#include "engine/scene/Node.h"

namespace Engine {

void SequenceController::Play() {
    Play(nullptr);
}

void SequenceController::Play(std::function<void()> onComplete) {
    const bool backward = Direction == PlayDirection::Backward;
    // Going back retraces the last play, so it keeps the values that play started from.
    if (!backward || !_timeline)
        Build();

    // A step shown below may start another play and replace _timeline; this pointer keeps the
    // present one alive to the end of the method.
    const auto timeline = _timeline;
    _onComplete = std::move(onComplete);
    _suspended = false;
    _completion = timeline->Completed.Connect([self = Ref(this)] { self->OnCompleted(); });
    timeline->Backward = backward;
    timeline->Play();
    if (backward) {
        timeline->SetProgress(1);
    } else {
        timeline->ShowStartingValues();
        timeline->ShowFirstInstant();
    }
}

void SequenceController::Build() {
    // Giving values back may switch this node on, and so start yet another play.
    while (const auto last = std::exchange(_timeline, nullptr)) {
        if (!last->HasEnded())
            last->Rewind(true);
    }

    _timeline = MakeTimeline(Steps, *this);
    _timeline->Delay = std::max(Delay, 0.0F);
    _timeline->Loops = Loops;
    _timeline->Yoyo = Yoyo;
    _timeline->Unscaled = Unscaled;
}

void SequenceController::OnCompleted() {
    // Taken out before the signal, because a listener may play again with a callback of its own,
    // which has to wait for that play's completion.
    const auto callback = std::exchange(_onComplete, nullptr);
    Finished.Emit();
    if (callback)
        callback();
}

bool SequenceController::IsPlaying() const {
    return _timeline && _timeline->IsPlaying();
}

void SequenceController::Pause() {
    _suspended = false;
    if (_timeline)
        _timeline->Pause();
}

void SequenceController::Resume() {
    // A timeline that is not paused is left alone, so resuming twice does no harm.
    if (!_timeline || !_timeline->IsPaused())
        return;
    _completion = _timeline->Completed.Connect([self = Ref(this)] { self->OnCompleted(); });
    _timeline->Play();
}

void SequenceController::Rewind(bool includeDelay) {
    _onComplete = nullptr;
    _suspended = false;
    if (_timeline)
        _timeline->Rewind(includeDelay);
}

void SequenceController::ResetToInitialState() {
    _onComplete = nullptr;
    if (const auto timeline = std::exchange(_timeline, nullptr))
        timeline->Rewind(true);
}

float SequenceController::Progress() const {
    return _timeline ? _timeline->Progress() : 0;
}

void SequenceController::SetProgress(float progress, bool andPlay) {
    if (!_timeline)
        Build();
    const auto timeline = _timeline;
    // Direction may have changed since the timeline was built or last played.
    timeline->Backward = Direction == PlayDirection::Backward;
    timeline->SetProgress(progress);
    if (andPlay)
        Resume();
    else
        Pause();
}

void SequenceController::OnEnable() {
    // Starting afresh takes precedence over resuming, and Play clears _suspended itself.
    if (PlayOnEnable)
        Play();
    else if (std::exchange(_suspended, false))
        Resume();
}

void SequenceController::OnDisable() {
    // A pause asked for by the caller does not count as suspended, so enabling the node leaves it
    // paused.
    if (IsPlaying() && _timeline->IsEndless()) {
        _timeline->Pause();
        _suspended = true;
    }
}

ENGINE_DESCRIBE(Engine::SequenceController, Component) {
    ENGINE_FIELDS(Steps, Direction, PlayOnEnable, Delay, Loops, Yoyo, Unscaled);
    // Play is overloaded, and the cast picks the one without arguments.
    type.Method<static_cast<void (SequenceController::*)()>(&SequenceController::Play)>("Play");
    ENGINE_METHODS(Pause, Resume, ResetToInitialState);
}

}
