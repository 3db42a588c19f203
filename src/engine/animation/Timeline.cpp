/*
 * Plays motions placed along a time axis. TweenRunner advances the playing timelines each frame;
 * Advance uses up the delay and calls MoveTo, which picks the pass and has ShowPass and StepBack
 * write values through the motions' channels. Entries stay sorted by start, and each remembers how
 * far it got and what its channel held before. Setters and callbacks may play, pause or kill the
 * timeline, so each such change raises _interruptions, and a walk that sees it change stops and
 * answers false.
 */
#include "engine/animation/Timeline.h"

#include "engine/async/Time.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr float Never = std::numeric_limits<float>::infinity();
// Lies before an entry at time 0, so that moving here takes that one back as well.
constexpr float BeforeStart = -1;
// Frame times add up with rounding errors; without this a tween of ten frames could take eleven.
constexpr float Tolerance = 1e-5F;

// A negative count is endless and zero counts as one: length 2 gives 6 for three loops. An empty
// length stays 0 however often it repeats.
float Repeated(float length, int loops) {
    if (!(length > 0))
        return 0;
    return loops < 0 ? Never : length * static_cast<float>(std::max(loops, 1));
}

}

float Timeline::Entry::End() const {
    return Start + Repeated(What.Duration, What.Loops);
}

glm::vec4 Timeline::Entry::ValueAt(float time) const {
    // The share once the motion is over: a yoyo with an even number of loops ends where it began.
    float share = What.Yoyo && What.Loops % 2 == 0 ? 0 : 1;
    if (time < End()) {
        // Not reached for a duration of zero, whose end is its start. Example: a yoyo with start 1
        // and duration 2 has made 1.25 passes at 3.5, so its share of 0.25 turns into 0.75.
        const float passes = (time - Start) / What.Duration;
        share = passes - std::floor(passes);
        if (What.Yoyo && std::fmod(passes, 2.0F) >= 1)
            share = 1 - share;
    }
    // A motion without From begins at the value found, and one without To ends there. Found must
    // be filled in before this is called.
    const glm::vec4 from = What.From.value_or(*Found);
    const glm::vec4 to = What.To ? *What.To + (What.Relative ? from : glm::vec4(0)) : *Found;
    return glm::mix(from, to, What.EasingCurve ? What.EasingCurve->Evaluate(share) : Evaluate(What.Easing, share));
}

// Starts a new group after the longest entry so far, not after the last one added. Later calls to
// Join count from this point.
void Timeline::Append(Motion motion, float delay) {
    _groupStart = Length();
    Join(std::move(motion), delay);
}

void Timeline::Join(Motion motion, float delay) {
    Insert(std::move(motion), _groupStart + std::max(delay, 0.0F));
}

void Timeline::Insert(Motion motion, float start) {
    // Equal starts keep the order of insertion, so the one added later writes last. StepBack and
    // ShowPass both stop early on the strength of this sorting.
    _entries.insert(std::ranges::upper_bound(_entries, start, {}, &Entry::Start), {std::move(motion), start});
}

// Wraps a timeline as a motion whose value runs evenly from 0 to 1. The inner one is paused so
// that the runner does not move it as well; the outer one's progress is its clock.
Motion Timeline::Nest(std::shared_ptr<Timeline> inner) {
    inner->Pause();
    const auto owner = inner->Owner;
    const float length = inner->Delay + inner->FiniteLength();
    auto follow = [inner, length](glm::vec4 progress) {
        if (inner->HasEnded())
            return;
        // Example: a delay of 1 and a length of 4 make 5, so progress 0.6 is inner time 2, while
        // 0.1 gives -0.5, still in the delay. Progress 0 takes all its motions back.
        const float time = progress.x > 0 ? progress.x * length - inner->Delay : BeforeStart;
        if (time >= 0 && !std::exchange(inner->_started, true))
            inner->Started.Emit();
        // Uses the exact end, as the multiplication above could fall just short of it.
        if (inner->MoveTo(progress.x >= 1 ? inner->FiniteLength() : time, true) && progress.x >= 1)
            inner->Completed.Emit();
    };
    return {.Moves = Channel{.Target = owner, .Get = [] { return glm::vec4(0); }, .Set = std::move(follow)},
            .To = glm::vec4(1),
            .Duration = length,
            .Easing = Ease::Linear};
}

// Reaches the motions already present; those added later keep their own easing.
void Timeline::SetEasing(Ease ease, const std::optional<Curve>& curve) {
    for (Entry& entry : _entries) {
        entry.What.Easing = ease;
        entry.What.EasingCurve = curve;
    }
}

float Timeline::Length() const {
    float length = 0;
    for (const Entry& entry : _entries)
        length = std::max(length, entry.End());
    return length;
}

float Timeline::TotalLength() const {
    return Repeated(Length(), Loops);
}

// Gives an endless timeline a length that progress can be measured against, counting each endless
// motion once. One that starts at 1 and lasts 2 counts as 3.
float Timeline::FiniteLength() const {
    if (!IsEndless())
        return TotalLength();
    float length = 0;
    for (const Entry& entry : _entries) {
        for (const float time : {entry.Start, entry.Start + entry.What.Duration, entry.End()})
            length = time == Never ? length : std::max(length, time);
    }
    return length;
}

bool Timeline::IsEndless() const {
    return TotalLength() == Never;
}

float Timeline::Progress() const {
    const float length = FiniteLength();
    // An endless timeline stays at 1 after this first stretch.
    if (length > 0)
        return std::min(_time / length, 1.0F);
    return HasEnded() ? 1 : 0;
}

void Timeline::Play() {
    _state = State::Playing;
    ++_interruptions;
    // A timeline paused and played again within a frame is still in the runner's list, and adding
    // it twice would move it at double speed.
    if (!std::exchange(_scheduled, true))
        Service<TweenRunner>().Add(shared_from_this());
}

void Timeline::Pause() {
    if (!IsPlaying())
        return;
    _state = State::Paused;
    ++_interruptions;
}

// Jumps without running actions and treats the delay as over. An ended timeline becomes paused, so
// that it can be played on from here.
void Timeline::SetProgress(float progress) {
    const auto self = shared_from_this();
    ++_interruptions;
    if (HasEnded())
        _state = State::Paused;
    _waited = Delay;
    MoveTo(std::clamp(progress, 0.0F, 1.0F) * FiniteLength(), false);
}

void Timeline::ShowStartingValues() {
    for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
        const Motion& motion = entry->What;
        if (!motion.Moves || !motion.From || !motion.Moves->IsAlive() || entry->Reached != Stage::Before)
            continue;
        // If an earlier entry drives the same channel, that one's value is due first, and showing
        // this one's From would hide it.
        const auto sharesChannel = [&](const Entry& earlier) {
            return earlier.What.Moves && earlier.What.Moves->Overlaps(*motion.Moves);
        };
        if (std::any_of(_entries.begin(), entry, sharesChannel))
            continue;
        // Must be read before From is written, or Rewind would restore From instead of the
        // original value.
        if (!entry->Found)
            entry->Found = motion.Moves->Get();
        entry->ShowsFromEarly = true;
        motion.Moves->Set(*motion.From);
    }
}

// During a delay nothing is shown yet. Otherwise motions and actions at time 0 take effect now,
// not at the next frame.
void Timeline::ShowFirstInstant() {
    const auto self = shared_from_this();
    if (_waited >= Delay)
        MoveTo(0, true);
}

void Timeline::Rewind(bool includeDelay) {
    const auto self = shared_from_this();
    _state = State::Paused;
    const unsigned turn = ++_interruptions;
    _time = 0;
    _pass = 0;
    _waited = includeDelay ? 0 : Delay;
    _started = false;
    // Runs backwards so that the earliest motion on a shared channel restores last. If x went from
    // 0 to 5 and then on to 9, this writes 5 and then 0.
    for (std::size_t i = _entries.size(); i-- > 0 && turn == _interruptions;) {
        Entry& entry = _entries[i];
        entry.Reached = Stage::Before;
        entry.ShowsFromEarly = false;
        if (const auto found = std::exchange(entry.Found, {}); found && entry.What.Moves->IsAlive())
            entry.What.Moves->Set(*found);
    }
}

void Timeline::Kill(bool complete) {
    if (HasEnded())
        return;
    const auto self = shared_from_this();
    ++_interruptions;
    // An endless timeline has no end to jump to, and one whose owner is gone should not be written
    // to; both just stop.
    complete = complete && !IsEndless() && (!Owner || *Owner);
    // If a callback interrupts the jump, what it did stands and the timeline is not ended here.
    if (!complete || MoveTo(Backward ? BeforeStart : TotalLength(), true))
        End(complete);
}

void Timeline::Advance(float deltaTime) {
    if (!IsPlaying())
        return;
    const auto self = shared_from_this();
    if (Owner && !*Owner)
        return End(false);

    // The delay takes its part of the step and the rest moves the timeline: with 0.1 left to wait,
    // a step of 0.25 moves it by 0.15.
    const float wait = std::clamp(Delay - _waited, 0.0F, deltaTime);
    _waited += wait;
    if (_waited < Delay - Tolerance)
        return;
    if (!std::exchange(_started, true)) {
        const unsigned turn = _interruptions;
        Started.Emit();
        // A listener that paused or moved the timeline has the last word for this frame.
        if (turn != _interruptions)
            return;
    }

    const float total = TotalLength();
    const float time = _time + (Backward ? wait - deltaTime : deltaTime - wait);
    const bool done = Backward ? time <= Tolerance : time >= total - Tolerance;
    // Playing backwards ends before the start, so that motions at time 0 also give back the values
    // they found.
    const float end = Backward ? BeforeStart : total;
    if (MoveTo(done ? end : time, !Backward) && done)
        End(true);
}

// Shows the timeline at `time`, counted over all its passes. Answers false when a callback
// interrupted it; the caller must then leave the state alone.
bool Timeline::MoveTo(float time, bool runActions) {
    _time = std::max(time, 0.0F);
    const float length = Length();
    // Without a finite pass there is nothing to divide the time by, so it is shown as it is.
    if (time < 0 || length == 0 || length == Never)
        return ShowPass(time, runActions);

    const auto runsBack = [this](int pass) { return Yoyo && pass % 2 != 0; };
    const bool atEnd = time >= TotalLength();
    // At the very end this stays on the last pass instead of opening another: with length 2 and
    // three loops, time 6 is pass 2 at 2, and time 5 is pass 2 at 1. The cap keeps endless loops
    // within an int.
    const int pass = atEnd ? std::max(Loops, 1) - 1 : static_cast<int>(std::min(time / length, 1e9F));
    const float inPass = atEnd ? length : std::clamp(time - static_cast<float>(pass) * length, 0.0F, length);
    // Before a later pass, a forward one is first shown to its end, so that its last values and
    // actions are not skipped. A new forward pass then starts from values taken back. Passes
    // jumped over entirely are not shown.
    if (const int left = std::exchange(_pass, pass); pass > left) {
        if (!runsBack(left) && !ShowPass(length, runActions))
            return false;
        if (!runsBack(pass) && !StepBack(BeforeStart))
            return false;
    }
    // A pass that runs back mirrors its time: 0.5 into a length of 2 shows 1.5.
    return ShowPass(runsBack(pass) ? length - inPass : inPass, runActions);
}

// Takes back, latest first, the motions that start after `time`.
bool Timeline::StepBack(float time) {
    const unsigned turn = _interruptions;
    for (std::size_t i = _entries.size(); i > 0 && _entries[i - 1].Start > time; --i) {
        Entry& entry = _entries[i - 1];
        // Marked as not begun even when there is nothing to restore, so that an action can run
        // again in the next pass.
        if (std::exchange(entry.Reached, Stage::Before) == Stage::Before || !entry.Found)
            continue;
        // A motion whose From was shown early goes back to that, not to the value before it.
        if (entry.What.Moves->IsAlive())
            entry.What.Moves->Set(entry.ShowsFromEarly ? *entry.What.From : *entry.Found);
        if (turn != _interruptions)
            return false;
    }
    return true;
}

bool Timeline::ShowPass(float time, bool runActions) {
    // Later motions let go first, so that earlier ones on the same channel write over what was
    // restored.
    if (!StepBack(time))
        return false;
    const unsigned turn = _interruptions;
    for (std::size_t i = 0; i < _entries.size() && _entries[i].Start <= time; ++i) {
        Entry& entry = _entries[i];
        const Stage before = std::exchange(entry.Reached, time >= entry.End() ? Stage::After : Stage::During);
        // A finished motion writes its final value once and then leaves the channel to others.
        if (before == Stage::After && entry.Reached == Stage::After)
            continue;
        if (const auto& channel = entry.What.Moves; channel && channel->IsAlive()) {
            // Read as late as this, so that a motion starts from wherever the earlier ones left
            // the channel.
            if (!entry.Found)
                entry.Found = channel->Get();
            channel->Set(entry.ValueAt(time));
        } else if (entry.What.Action && runActions && before == Stage::Before) {
            // Runs when its start is first passed, and again only after being taken back.
            entry.What.Action();
        }
        if (turn != _interruptions)
            return false;
    }
    return true;
}

void Timeline::End(bool completed) {
    _state = State::Ended;
    ++_interruptions;
    if (completed)
        Completed.Emit();
    // Fires for a stopped timeline too, while Completed is kept for one that reached its end.
    Ended.Emit();
    // Callbacks often hold a handle to their own tween.
    if (HasEnded()) {
        Started.Clear();
        Completed.Clear();
        Ended.Clear();
    }
}

TweenRunner::TweenRunner() : _update(Runtime::On(Phase::Animation).Connect([this] { Update(); })) {}

void TweenRunner::Add(std::shared_ptr<Timeline> timeline) {
    _playing.push_back(std::move(timeline));
}

void TweenRunner::Update() {
    // What a callback starts now has its first step in the next frame.
    for (std::size_t i = 0, count = _playing.size(); i < count; ++i) {
        // Callbacks may add to the list and move its storage, so it is walked by index; the
        // timeline itself stays where it is.
        Timeline& timeline = *_playing[i];
        try {
            timeline.Advance(timeline.Unscaled ? Time::UnscaledDelta() : Time::Delta());
        } catch (const std::exception& error) {
            Log::Error("A tween failed and was stopped: {}", error.what());
            // One failing tween must not keep the others from moving.
            timeline.Kill(false);
        }
    }
    // Dropping out waits until the walk is over. Clearing _scheduled lets a later Play add a
    // paused timeline again.
    std::erase_if(_playing, [](const auto& timeline) {
        timeline->_scheduled = timeline->IsPlaying();
        return !timeline->_scheduled;
    });
}

}
