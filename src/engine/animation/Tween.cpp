/*
 * Builds timelines for the chained tween calls and passes each call on to them. A factory makes a
 * timeline and the constructor sets it playing at once; the calls chained after it change that
 * same timeline and return another handle to it. This works because the clock first moves at the
 * next update of the frame loop, so options given in the same statement still come in time. On an
 * empty handle the calls change nothing, and a wait for its end finishes at once.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/Timeline.h"
#include "engine/async/Time.h"

namespace Engine {
namespace {

std::shared_ptr<Timeline> Single(Motion motion) {
    auto timeline = std::make_shared<Timeline>();
    // Read before the move below takes the channel away.
    timeline->Owner = motion.Moves->Target;
    timeline->Append(std::move(motion));
    timeline->ShowStartingValues();
    return timeline;
}

// A part ends with its sequence, so that nobody waits for it for ever.
Motion Adopt(Timeline& sequence, const std::shared_ptr<Timeline>& part) {
    // The part ends without jumping to its end or reporting completion, but its own Ended
    // listeners still hear of it.
    sequence.Ended.Connect([part] { part->Kill(false); }).Detach();
    return Timeline::Nest(part);
}

}

Tween::Tween(std::shared_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {
    // The parameter has been moved from, so only the member can be used here.
    _timeline->Play();
}

Tween Tween::To(Channel channel, TweenValue end, float duration) {
    return Tween(Single({.Moves = std::move(channel), .To = end, .Duration = duration}));
}

// With the channel at 2 and a change of 3, the tween ends on 5.
Tween Tween::By(Channel channel, TweenValue change, float duration) {
    return Tween(Single({.Moves = std::move(channel), .To = change, .Relative = true, .Duration = duration}));
}

// No To is given, so a channel at 5 with a start of 0 jumps to 0 and moves back to 5.
Tween Tween::From(Channel channel, TweenValue start, float duration) {
    return Tween(Single({.Moves = std::move(channel), .From = start, .Duration = duration}));
}

Tween Tween::FromTo(Channel channel, TweenValue start, TweenValue end, float duration) {
    return Tween(Single({.Moves = std::move(channel), .From = start, .To = end, .Duration = duration}));
}

// It has no owner until OwnedBy names one, and it is already playing while steps are added.
Tween Tween::Sequence() {
    return Tween(std::make_shared<Timeline>());
}

// An empty step adds nothing. The step's timeline is shared, not copied, so later calls through
// `step` change the part inside the sequence.
Tween Tween::Append(const Tween& step) const {
    if (_timeline && step._timeline)
        _timeline->Append(Adopt(*_timeline, step._timeline));
    return *this;
}

Tween Tween::Join(const Tween& step) const {
    if (_timeline && step._timeline)
        _timeline->Join(Adopt(*_timeline, step._timeline));
    return *this;
}

Tween Tween::AppendPause(float seconds) const {
    if (_timeline)
        _timeline->Append({.Duration = seconds});
    return *this;
}

// The motion has no duration, so what is appended next starts at the same instant.
Tween Tween::AppendCall(std::function<void()> callback) const {
    if (_timeline)
        _timeline->Append({.Action = std::move(callback)});
    return *this;
}

Tween Tween::Eased(Ease ease) const {
    if (_timeline)
        _timeline->SetEasing(ease, std::nullopt);
    return *this;
}

Tween Tween::Eased(const Curve& curve) const {
    if (_timeline)
        _timeline->SetEasing(Ease::Linear, curve);
    return *this;
}

// A negative delay becomes 0, and a second call replaces the first rather than adding to it.
Tween Tween::Delayed(float seconds) const {
    if (_timeline)
        _timeline->Delay = std::max(seconds, 0.0F);
    return *this;
}

Tween Tween::Looped(int count, bool yoyo) const {
    if (_timeline) {
        _timeline->Loops = count;
        _timeline->Yoyo = yoyo;
    }
    return *this;
}

Tween Tween::Unscaled() const {
    if (_timeline)
        _timeline->Unscaled = true;
    return *this;
}

Tween Tween::OwnedBy(const Object& owner) const {
    if (_timeline)
        _timeline->Owner = &owner;
    return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
    if (_timeline)
        _timeline->Started.Connect(std::move(callback)).Detach();
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (_timeline)
        _timeline->Completed.Connect(std::move(callback)).Detach();
    return *this;
}

Tween Tween::OnKill(std::function<void()> callback) const {
    if (_timeline)
        _timeline->Ended.Connect(std::move(callback)).Detach();
    return *this;
}

bool Tween::IsAlive() const {
    return _timeline && !_timeline->HasEnded();
}

bool Tween::IsPlaying() const {
    return _timeline && _timeline->IsPlaying();
}

void Tween::Pause() const {
    if (_timeline)
        _timeline->Pause();
}

// Unlike Pause, this asks whether the timeline is alive, so one that has ended is not played
// again.
void Tween::Resume() const {
    if (IsAlive())
        _timeline->Play();
}

void Tween::Kill(bool complete) const {
    if (_timeline)
        _timeline->Kill(complete);
}

// A tween that is over has already reported its end, so the task is completed here instead of
// waiting for a signal that has passed.
Task<> Tween::Ended() const {
    CompletionSource<> ended;
    if (IsAlive())
        OnKill([ended] { ended.Complete(); });
    else
        ended.Complete();
    return ended.GetTask();
}

void Tween::SetCapacity(int tweens, int sequences) {
    // Negative counts become 0 before the cast, which would turn -1 into a huge size. The runner
    // keeps both kinds in one list, so 200 and 50 make room for 250.
    Service<TweenRunner>().Reserve(static_cast<std::size_t>(std::max(tweens, 0)) +
                                   static_cast<std::size_t>(std::max(sequences, 0)));
}

}
