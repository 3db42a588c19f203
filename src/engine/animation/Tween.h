#pragma once

#include "engine/animation/Channel.h"
#include "engine/animation/Ease.h"
#include "engine/async/Task.h"
#include "engine/core/Curve.h"

#include <functional>
#include <memory>

namespace Engine {

class Timeline;

// A handle to a running animation of one value, or to a sequence of them. It plays from the moment it is made, whether
// or not a handle is kept, and is killed without completing when its target is destroyed. An empty handle does nothing.
//
//     Tween::To(node, "Position.y", 1.0f, 0.4f).Eased(Ease::OutBack).OnComplete([] { ... });
//     Tween::To(Channel::Of(*this, [this] { return _shown; }, [this](float v) { Show(v); }), 100.0f, 1.0f);
//     Tween::Sequence().Append(Tween::To(...)).Join(Tween::By(...)).AppendPause(0.5f).AppendCall(...);
class Tween {
public:
    Tween() = default;

    // Each starts from the value that the channel has when the tween begins. The ease is OutQuad.
    static Tween To(Channel channel, TweenValue end, float duration);
    static Tween By(Channel channel, TweenValue change, float duration);
    // Jumps to `start` at once, and ends on the value found now.
    static Tween From(Channel channel, TweenValue start, float duration);
    static Tween FromTo(Channel channel, TweenValue start, TweenValue end, float duration);

    static Tween To(Object& target, std::string_view path, TweenValue end, float duration) {
        return To(Channel::Of(target, path), end, duration);
    }
    static Tween By(Object& target, std::string_view path, TweenValue change, float duration) {
        return By(Channel::Of(target, path), change, duration);
    }
    static Tween From(Object& target, std::string_view path, TweenValue start, float duration) {
        return From(Channel::Of(target, path), start, duration);
    }

    // The tweens put into a sequence run on its clock.
    static Tween Sequence();
    Tween Append(const Tween& step) const;
    Tween Join(const Tween& step) const;
    Tween AppendPause(float seconds) const;
    Tween AppendCall(std::function<void()> callback) const;

    Tween Eased(Ease ease) const;
    Tween Eased(const Curve& curve) const;
    Tween Delayed(float seconds) const;
    // A negative count is for ever.
    Tween Looped(int count, bool yoyo = false) const;
    Tween Unscaled() const;
    // Ends with this object in place of the channel's target.
    Tween OwnedBy(const Object& owner) const;

    // Once the delay is over.
    Tween OnStart(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;
    // However it ends: after completion too.
    Tween OnKill(std::function<void()> callback) const;

    // Neither complete nor killed.
    bool IsAlive() const;
    bool IsPlaying() const;
    void Pause() const;
    void Resume() const;
    void Kill(bool complete = false) const;
    // Finishes when the tween completes or is killed.
    Task<> Ended() const;

    // Makes room beforehand. It is no limit.
    static void SetCapacity(int tweens, int sequences);

private:
    explicit Tween(std::shared_ptr<Timeline> timeline);

    std::shared_ptr<Timeline> _timeline;
};

}
