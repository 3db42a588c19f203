#pragma once

#include "engine/animation/Channel.h"
#include "engine/animation/Ease.h"
#include "engine/core/Curve.h"
#include "engine/core/Signal.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

inline constexpr int LoopForever = -1;

// One entry of a timeline: a value that moves, something that happens, or only time that passes.
struct Motion {
    std::optional<Channel> Moves;
    // What is left out is the value that the channel has when the motion starts.
    std::optional<glm::vec4> From;
    std::optional<glm::vec4> To;
    // To is added to the starting value.
    bool Relative = false;

    // Runs each time that forward play reaches the motion.
    std::function<void()> Action;

    float Duration = 0;
    int Loops = 1;
    bool Yoyo = false;
    Ease Easing = Ease::OutQuad;
    std::optional<Curve> EasingCurve;
};

// Motions laid out in time, and the clock that plays them. Tweens and sequence controllers are its two front ends.
// Any callback may stop, rewind or restart the timeline that called it.
class Timeline : public std::enable_shared_from_this<Timeline> {
public:
    // Starts when everything before it has ended.
    void Append(Motion motion, float delay = 0);
    // Starts together with the motion added last.
    void Join(Motion motion, float delay = 0);
    void Insert(Motion motion, float start);
    // A motion that plays `inner`, which no longer runs by itself.
    static Motion Nest(std::shared_ptr<Timeline> inner);
    void SetEasing(Ease ease, const std::optional<Curve>& curve);

    // Of one pass, in seconds. Infinite when a motion loops for ever.
    float Length() const;
    bool IsEndless() const;
    bool IsPlaying() const { return _state == State::Playing; }
    bool IsPaused() const { return _state == State::Paused; }
    bool HasEnded() const { return _state == State::Ended; }
    float Progress() const;

    // Lets the clock run, from the next update of the frame loop on.
    void Play();
    void Pause();
    // Shows the given share of the whole play without running any action.
    void SetProgress(float progress);
    // Shows at once the From value of each motion that is the first on its channel, however late it starts.
    void ShowStartingValues();
    // Does now what is due at time 0, unless there is a delay.
    void ShowFirstInstant();
    // Pauses at the start and gives every channel back the value it had.
    void Rewind(bool includeDelay);
    // Ends for good. With `complete` it first jumps to the end and reports completion.
    void Kill(bool complete);

    void Advance(float deltaTime);

    float Delay = 0;
    int Loops = 1;
    bool Yoyo = false;
    bool Backward = false;
    bool Unscaled = false;
    // When set, the timeline is killed once this is destroyed.
    std::optional<Ref<const Object>> Owner;

    Signal<> Started;
    Signal<> Completed;
    // After completion or a kill.
    Signal<> Ended;

private:
    friend class TweenRunner;

    enum class State { Paused, Playing, Ended };
    enum class Stage { Before, During, After };

    struct Entry {
        Motion What;
        float Start = 0;
        Stage Reached = Stage::Before;
        std::optional<glm::vec4> Found;
        bool ShowsFromEarly = false;

        float End() const;
        glm::vec4 ValueAt(float time) const;
    };

    float TotalLength() const;
    // Like TotalLength, but what loops for ever counts once.
    float FiniteLength() const;
    // These answer false when a callback took control.
    bool MoveTo(float time, bool runActions);
    bool ShowPass(float time, bool runActions);
    bool StepBack(float time);
    void End(bool completed);

    std::vector<Entry> _entries;
    float _groupStart = 0;
    float _time = 0;
    float _waited = 0;
    int _pass = 0;
    // Changes whenever a callback takes control, so that the interrupted update knows to leave.
    unsigned _interruptions = 0;
    State _state = State::Paused;
    bool _started = false;
    bool _scheduled = false;
};

// Advances every playing timeline once a frame.
class TweenRunner {
public:
    TweenRunner();

    void Reserve(std::size_t timelines) { _playing.reserve(timelines); }
    void Add(std::shared_ptr<Timeline> timeline);
    std::size_t Count() const { return _playing.size(); }

private:
    void Update();

    std::vector<std::shared_ptr<Timeline>> _playing;
    Connection _update;
};

}
