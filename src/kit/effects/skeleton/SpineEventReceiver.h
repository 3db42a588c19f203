/*
 * Models each kind of reaction as a record that adds its targets and values to a common filter and
 * delay. The receiver holds one list for each kind, as the records are stored by value and a
 * vector of the base would cut off their own fields. The signal handlers build a notification and
 * pass it to Receive, which limits nesting, and then to React, which hands matching records to
 * RunAfter to be run now or later.
 */
#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
class SequenceController;
class SkeletonImage;
class SkeletonRenderer;
class SortingGroup;
class Sprite;
class Template;
class Widget;
}

namespace Ostrel {

// Marks a list of reactions for tools. The game itself never reads it.
struct SpineEventListAttribute {};

// Runs reactions, written in the template, when an animation of the skeleton on its node starts, completes or fires an
// event. A reaction whose target is missing does nothing.
class SpineEventReceiver final : public Engine::Component {
public:
    ENGINE_OBJECT(SpineEventReceiver);

    enum class EventType { EVENT, START, COMPLETE };
    // Repeats the enumerators, so a new one has to be added to both lines.
    BOOST_DESCRIBE_NESTED_ENUM(EventType, EVENT, START, COMPLETE)

    struct Notification {
        EventType Type;
        // Both views point into the caller's strings and hold only during the call, so a delayed
        // reaction must not keep a notification.
        std::string_view Animation;
        std::string_view Event;
    };

    struct BaseSpineEventData {
        ENGINE_RECORD(BaseSpineEventData);
        virtual ~BaseSpineEventData() = default;

        bool Matches(const Notification& notification) const;
        // Empty rather than pure, so that a record the receiver runs itself, such as
        // InstantiateEventData, needs no override.
        virtual void DoEvent() const {}
        // What is switched off while a delayed reaction waits.
        virtual Engine::Node* HiddenWhileWaiting() const { return nullptr; }

        // Any animation when empty.
        std::string spineAnimName;
        EventType eventType = EventType::EVENT;
        // Compared only when the type is EVENT. Unlike an empty animation name, an empty one here
        // does not match everything.
        std::string eventName;
        // At 0 or less the reaction runs within the notification itself.
        float delayTime = 0;
    };

    struct InstantiateEventData final : BaseSpineEventData {
        ENGINE_RECORD(InstantiateEventData);

        // Puts the copy under the receiver's parent, as its first child, and not under the
        // receiver.
        bool behind = false;
        // Spawns the copy without a parent, and makes `behind` irrelevant.
        bool root = false;
        std::shared_ptr<Engine::Template> prefab;
        // At 0 or less the receiver sets no time limit on the copy.
        float duration = 0;
        // Lives until the named event, not for the duration.
        bool destroyEvent = false;
        std::string destroyEventName;
        // Counted from the event, not from the spawning.
        float destroyDelay = 0;
    };

    struct ActivateEventData final : BaseSpineEventData {
        ENGINE_RECORD(ActivateEventData);
        void DoEvent() const override;

        std::vector<Engine::Ref<Engine::Node>> actObjects;
        std::vector<Engine::Ref<Engine::Node>> deactObjects;
    };

    struct ImageEventData final : BaseSpineEventData {
        ENGINE_RECORD(ImageEventData);
        void DoEvent() const override;

        Engine::Ref<Engine::Image> target;
        std::shared_ptr<Engine::Sprite> image;
    };

    struct ScaleEventData final : BaseSpineEventData {
        ENGINE_RECORD(ScaleEventData);
        void DoEvent() const override;

        float duration = 0;
        Engine::Ref<Engine::Node> target;
        Engine::Ease ease = Engine::Ease::OutQuad;
        // By default the target grows from nothing to its full scale of 1.
        float fromScale = 0;
    };

    struct AlphaEventData final : BaseSpineEventData {
        ENGINE_RECORD(AlphaEventData);
        void DoEvent() const override;

        float duration = 0;
        Engine::Ref<Engine::CanvasGroup> target;
        Engine::Ease ease = Engine::Ease::OutQuad;
        // `alpha` is where it starts, not where it ends.
        bool from = false;
        // With the defaults, the target fades out to 0.
        float alpha = 0;
    };

    struct AnimatorEventData final : BaseSpineEventData {
        ENGINE_RECORD(AnimatorEventData);
        void DoEvent() const override;

        Engine::Ref<Engine::Animator> target;
        std::string animation;
    };

    struct AnimSeqEventData final : BaseSpineEventData {
        ENGINE_RECORD(AnimSeqEventData);
        void DoEvent() const override;
        Engine::Node* HiddenWhileWaiting() const override;

        Engine::Ref<Engine::SequenceController> target;
        // Otherwise the controller's parent is switched on first.
        bool playOnlyWhenActivated = false;
        // Hides the controller's parent during the delay; without a delay it has no effect.
        bool deactivateWhenAnimStart = false;
    };

    // What the two skeleton records below share; they differ only in the type of the target.
    template <class Skeleton>
    struct SkeletonEventData : BaseSpineEventData {
        void DoEvent() const override;
        Engine::Node* HiddenWhileWaiting() const override;

        Engine::Ref<Skeleton> target;
        std::string animation;
        bool loop = false;
        // Hides the target's own node during the delay, and DoEvent switches it on again.
        bool deactivateWhenAnimStart = false;
    };

    struct SpineAnimEventData final : SkeletonEventData<Engine::SkeletonRenderer> {
        ENGINE_RECORD(SpineAnimEventData);
    };

    struct SpineGraphicAnimEventData final : SkeletonEventData<Engine::SkeletonImage> {
        ENGINE_RECORD(SpineGraphicAnimEventData);
    };

    struct SortOrderEventData final : BaseSpineEventData {
        ENGINE_RECORD(SortOrderEventData);
        void DoEvent() const override;

        Engine::Ref<Engine::SortingGroup> target;
        int order = 0;
    };

    struct GraphicMaterialFloatEventData final : BaseSpineEventData {
        ENGINE_RECORD(GraphicMaterialFloatEventData);
        void DoEvent() const override;

        Engine::Ref<Engine::Widget> target;
        std::string property;
        // Where the tween ends; it starts from the value the material has at that moment.
        float value = 0;
        float duration = 0;
        Engine::Ease ease = Engine::Ease::OutQuad;
    };

private:
    // A spawned effect that waits for a named event.
    struct DestroyEventData {
        // An event of this name removes the entry, whichever animation fired it.
        std::string name;
        // May be gone before the event comes, if something else destroyed the effect.
        Engine::Ref<Engine::Node> target;
        float delay = 0;
    };

    void OnCreate() override;

    void ReceiveStart(const std::string& animation);
    void ReceiveComplete(const std::string& animation);
    void ReceiveEvent(const std::string& animation, const std::string& event);
    // The way in for all three signals, so that _depth also counts the nested ones.
    void Receive(const Notification& notification);
    void React(const Notification& notification);
    void SpineEvent(const BaseSpineEventData& record, const Notification& notification);
    void InstantiateEvent(const InstantiateEventData& record);
    // Owns the reaction, because with a delay it runs after the caller has returned.
    void RunAfter(float delay, std::function<void()> reaction);

    // Filled while the game runs, unlike the lists below, which are described fields.
    std::vector<DestroyEventData> _destroyEvents;
    // A delayed reaction holds a reference to its record, so none of these lists may grow or
    // shrink while one waits.
    std::vector<InstantiateEventData> _instantiateEvents;
    std::vector<ActivateEventData> _activateEvents;
    std::vector<ImageEventData> _imageEvents;
    std::vector<ScaleEventData> _scaleEvents;
    std::vector<AlphaEventData> _alphaEvents;
    std::vector<AnimatorEventData> _animEvents;
    std::vector<AnimSeqEventData> _seqEvents;
    std::vector<SpineAnimEventData> _spineAnimEvents;
    std::vector<SpineGraphicAnimEventData> _spineGraphicAnimEvents;
    std::vector<SortOrderEventData> _sortOrderEvents;
    std::vector<GraphicMaterialFloatEventData> _materialFloatEvents;
    // The number of Receive calls now on the stack, which is 0 between notifications.
    int _depth = 0;
};

}
