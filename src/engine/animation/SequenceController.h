#pragma once

#include "engine/animation/SequenceStep.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Timeline;

enum class PlayDirection { Forward, Backward };
BOOST_DESCRIBE_ENUM(PlayDirection, Forward, Backward)

// Plays a list of steps that is written in the template (docs/ANIMATION.md). Every operation may be called from inside
// its own steps and callbacks. A play that has an end reaches it even if the node is switched off meanwhile, so its
// callback always comes; an endless one waits for the node to come back.
class SequenceController : public Component {
public:
    ENGINE_OBJECT(SequenceController);

    // Starts again, and shows the first instant at once. A play that is cut short gives back the values it changed, and
    // its callback is dropped. Backward, it starts from the end and runs no sounds, particles, animations or calls.
    virtual void Play();
    void Play(std::function<void()> onComplete);
    // Neither paused nor complete.
    bool IsPlaying() const;

    void Pause();
    void Resume();
    // Stops without calling the callback and gives back the values that the last play changed. Resume plays it again,
    // with or without its delay.
    void Rewind(bool includeDelay = true);
    // Rewinds and forgets the play.
    void ResetToInitialState();

    // From 0 to 1, whatever the direction.
    float Progress() const;
    void SetProgress(float progress, bool andPlay = true);

    // Each time a play completes, before its callback.
    Signal<> Finished;

    std::vector<SequenceStep> Steps;
    // Of the next play.
    PlayDirection Direction = PlayDirection::Forward;
    bool PlayOnEnable = false;
    float Delay = 0;
    // Negative is for ever.
    int Loops = 1;
    bool Yoyo = false;
    bool Unscaled = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Build();
    void OnCompleted();

    std::shared_ptr<Timeline> _timeline;
    std::function<void()> _onComplete;
    Connection _completion;
    bool _suspended = false;
};

}
