/*
 * Translates steps written as data into motions on a timeline. MakeTimeline asks each step for its
 * motion and joins it to the one before or appends it. ToMotion picks one kind of step in a fixed
 * order, from Tween down to Call, and returns either a channel to move or an action to run.
 * Targets and names are checked while the timeline is built, whereas actions run later and have to
 * allow for a target that has gone since.
 */
#include "engine/animation/SequenceStep.h"

#include "engine/animation/SkeletonPlayer.h"
#include "engine/animation/Timeline.h"
#include "engine/async/Time.h"
#include "engine/audio/Audio.h"
#include "engine/core/Describe.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSource.h"
#include "engine/scene/Node.h"

#include <fmt/format.h>

namespace Engine {
namespace {

bool ReadValue(StepValue& value, const Json& json, JsonReader& reader) {
    // A string is taken for a colour; a number or a list goes to the reader.
    if (json.is_string())
        value.Parts = TweenValue(ReadJson<Color>(json));
    else
        reader.Read(value.Parts, json);
    return true;
}

void WriteValue(const StepValue& value, Json& json) {
    json = WriteJson(value.Parts);
}

std::optional<glm::vec4> PartsOf(const std::optional<StepValue>& value) {
    return value ? std::optional(value->Parts) : std::nullopt;
}

Motion PlayAnimation(const SequenceStep& step, Node& target) {
    const Ref<SkeletonPlayer> skeleton = target.Get<SkeletonPlayer>();
    const SkeletonClip* clip = skeleton && skeleton->Skeleton ? skeleton->Skeleton->FindClip(step.Animation) : nullptr;
    if (!clip)
        throw std::invalid_argument(fmt::format("{} has no animation \"{}\"", target.Path(), step.Animation));

    // Copies what it needs of the step, since the action may run when the step no longer exists,
    // and checks the skeleton again for the same reason.
    Motion motion{.Action = [skeleton, name = step.Animation, loop = step.Loop, speed = step.Speed] {
        if (skeleton)
            skeleton->Play(name, loop, speed);
    }};
    const float forever = std::numeric_limits<float>::infinity();
    // A looping clip, or one whose speed is not above 0, has no end of its own and holds the list
    // for ever unless the step gives a duration. Otherwise a clip of 2 seconds at speed 0.5 holds
    // it for 4.
    motion.Duration = step.Duration.value_or(step.Loop || step.Speed <= 0 ? forever : clip->Duration / step.Speed);
    return motion;
}

void Command(const Ref<Node>& target, ParticleCommand command) {
    if (!target)
        return;
    for (ParticleSource* source : target->FindAllBelow<ParticleSource>()) {
        if (command == ParticleCommand::Play)
            source->Restart();
        else
            source->Stop();
    }
}

}

Motion SequenceStep::ToMotion(Node& home) const {
    Motion motion{.Duration = Duration.value_or(0)};
    // Leaving Target out means home, but a Target that is present and null does not: that step
    // becomes a pause of its duration.
    const Ref<Node> target = Target.value_or(&home);
    if (!target)
        return motion;

    if (!Tween.empty()) {
        motion.Moves = Channel::Of(*target, Tween);
        motion.From = PartsOf(From);
        // By wins when both are given, and Relative marks the numbers as a change and not as an
        // end value.
        motion.To = PartsOf(By ? By : To);
        motion.Relative = By.has_value();
        motion.Loops = Loops;
        motion.Yoyo = Yoyo;
        motion.Easing = Ease;
        motion.EasingCurve = Curve;
    } else if (!Animation.empty()) {
        // Replaces the whole motion, including the duration set above, because PlayAnimation works
        // out its own.
        motion = PlayAnimation(*this, *target);
    } else if (Active) {
        // Treats the switch as a number, where anything above 0 is on, so that it is a value like
        // a tween's and not an action.
        motion.Moves = Channel::Of(
            *target, [target] { return target->IsActive() ? 1.0F : 0.0F; },
            [target](float active) { target->SetActive(active > 0); });
        motion.To = glm::vec4(*Active ? 1 : 0);
        // Whatever the duration, the switch comes first.
        motion.EasingCurve = Engine::Curve::Constant(1);
    } else if (Sound) {
        // The copied pointer keeps the sound loaded for as long as the motion exists.
        motion.Action = [sound = Sound] { Service<Audio>().PlayEffect(sound); };
    } else if (Particles) {
        motion.Action = [target, command = *Particles] { Command(target, command); };
    } else if (Call) {
        // The binding is copied as well: Animator::Play makes such a step for one pass of its
        // loop, and the motion outlives it.
        motion.Action = [call = *Call, target] {
            if (target)
                call.Invoke(*target);
        };
    }
    return motion;
}

std::shared_ptr<Timeline> MakeTimeline(std::span<const SequenceStep> steps, Component& owner) {
    auto timeline = std::make_shared<Timeline>();
    timeline->Owner = &owner;
    for (const SequenceStep& step : steps) {
        // Set before the attempt, because a throw skips the assignment and leaves this empty
        // motion to stand in for the step. The steps after it are still added.
        Motion motion{.Duration = step.Duration.value_or(0)};
        try {
            motion = step.ToMotion(owner.GetNode());
        } catch (const std::invalid_argument& error) {
            Log::Error("The sequence on {} skips a step: {}", owner.GetNode().Path(), error.what());
        }
        if (step.Join)
            timeline->Join(std::move(motion), step.Delay);
        else
            timeline->Append(std::move(motion), step.Delay);
    }
    return timeline;
}

ENGINE_DESCRIBE(Engine::StepValue) {
    type.ReadsJson<ReadValue>();
    type.WritesJson<WriteValue>();
}

ENGINE_DESCRIBE(Engine::SequenceStep) {
    ENGINE_FIELDS(Target, Join, Delay, Duration, Tween, From, To, By, Ease, Curve, Loops, Yoyo, Animation, Loop, Speed,
                  Active, Sound, Particles, Call);
}

}
