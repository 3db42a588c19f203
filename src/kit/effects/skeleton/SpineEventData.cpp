/*
 * Carries out the reactions to an animation notification, such as switching nodes, swapping a
 * sprite, starting a tween or playing another animation. A record is first matched against the
 * notification; its DoEvent then runs at once or after the record's delay, and HiddenWhileWaiting
 * can name a node to keep off until then. The reactions check their targets when they run, because
 * a target may have gone during the delay. Spawning has no DoEvent here, since the receiver does
 * that itself.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/SequenceController.h"
#include "engine/animation/SkeletonImage.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/animation/Tween.h"
#include "engine/content/Template.h"
#include "engine/ui/Image.h"
#include "kit/effects/skeleton/SpineEventReceiver.h"

namespace Ostrel {

using namespace Engine;

// The event name counts for EVENT alone, as a start or a completion carries none. A COMPLETE
// record without an animation name thus matches the completion of any animation.
bool SpineEventReceiver::BaseSpineEventData::Matches(const Notification& notification) const {
    return eventType == notification.Type && (eventType != EventType::EVENT || eventName == notification.Event) &&
           (spineAnimName.empty() || spineAnimName == notification.Animation);
}

// Switches off before it switches on, so a node in both lists ends up active.
void SpineEventReceiver::ActivateEventData::DoEvent() const {
    for (const Ref<Node>& node : deactObjects) {
        if (node)
            node->SetActive(false);
    }
    for (const Ref<Node>& node : actObjects) {
        if (node)
            node->SetActive(true);
    }
}

void SpineEventReceiver::ImageEventData::DoEvent() const {
    if (target)
        target->Sprite = image;
}

// The end is fixed at 1, whatever scale the target had before.
void SpineEventReceiver::ScaleEventData::DoEvent() const {
    if (target)
        Tween::FromTo(Channel::Of(*target, "Scale"), fromScale, 1.0F, duration).Eased(ease);
}

void SpineEventReceiver::AlphaEventData::DoEvent() const {
    if (!target)
        return;
    const Channel channel = Channel::Of(*target, "Alpha");
    (from ? Tween::From(channel, alpha, duration) : Tween::To(channel, alpha, duration)).Eased(ease);
}

void SpineEventReceiver::AnimatorEventData::DoEvent() const {
    if (target)
        target->Play(animation);
}

void SpineEventReceiver::AnimSeqEventData::DoEvent() const {
    // Tested before the parent is switched on below, which could otherwise make the test pass by
    // itself. An inactive ancestor blocks the reaction too.
    if (!target || (playOnlyWhenActivated && !target->GetNode().IsActiveInHierarchy()))
        return;
    // The same node that HiddenWhileWaiting gives, so this ends the hiding once the delay is over.
    if (Node* parent = target->GetNode().Parent())
        parent->SetActive(true);
    target->Play();
}

Node* SpineEventReceiver::AnimSeqEventData::HiddenWhileWaiting() const {
    return deactivateWhenAnimStart && target ? target->GetNode().Parent() : nullptr;
}

// Switches the target's own node on, to match HiddenWhileWaiting below, whereas the sequence
// reaction works on the parent.
template <class Skeleton>
void SpineEventReceiver::SkeletonEventData<Skeleton>::DoEvent() const {
    if (!target)
        return;
    target->GetNode().SetActive(true);
    target->Play(animation, loop);
}

template <class Skeleton>
Node* SpineEventReceiver::SkeletonEventData<Skeleton>::HiddenWhileWaiting() const {
    return deactivateWhenAnimStart && target ? &target->GetNode() : nullptr;
}

// The template's members are defined in this file and not in the header, so other files link
// against these two instantiations. A further skeleton type needs a line of its own here.
template struct SpineEventReceiver::SkeletonEventData<SkeletonRenderer>;
template struct SpineEventReceiver::SkeletonEventData<SkeletonImage>;

void SpineEventReceiver::SortOrderEventData::DoEvent() const {
    if (target)
        target->SortingOrder = order;
}

void SpineEventReceiver::GraphicMaterialFloatEventData::DoEvent() const {
    if (!target)
        return;
    // Works on a copy, so that other widgets with the same material, the default one above all,
    // keep their look.
    const std::shared_ptr<Material> copy = (target->Material ? target->Material : Widget::DefaultMaterial())->Copy();
    target->Material = copy;
    const PropertyId id = property;
    // Both functions share ownership of the copy, so it lives as long as the tween does. If the
    // widget gets another material meanwhile, the tween goes on writing to this one.
    const auto get = [copy, id] { return copy->GetFloat(id); };
    const auto set = [copy, id](float amount) { copy->SetFloat(id, amount); };
    Tween::To(Channel::Of(*target, get, set), value, duration).Eased(ease);
}

ENGINE_DESCRIBE(Ostrel::SpineEventReceiver::BaseSpineEventData) {
    ENGINE_FIELDS(spineAnimName, eventType, eventName, delayTime);
}

ENGINE_DESCRIBE(Ostrel::SpineEventReceiver::InstantiateEventData, BaseSpineEventData) {
    ENGINE_FIELDS(behind, root, prefab, duration, destroyEvent, destroyEventName, destroyDelay);
}

ENGINE_DESCRIBE(Ostrel::SpineEventReceiver::ActivateEventData, BaseSpineEventData) {
    ENGINE_FIELDS(actObjects, deactObjects);
}

ENGINE_DESCRIBE(Ostrel::SpineEventReceiver::ImageEventData, BaseSpineEventData) {
    ENGINE_FIELDS(target, image);
}

ENGINE_DESCRIBE(Ostrel::SpineEventReceiver::ScaleEventData, BaseSpineEventData) {
    ENGINE_FIELDS(duration, target, ease, fromScale);
}

ENGINE_DESCRIBE(Ostrel::SpineEventReceiver::AlphaEventData, BaseSpineEventData) {
    ENGINE_FIELDS(duration, target, ease, from, alpha);
}

ENGINE_DESCRIBE(Ostrel::SpineEventReceiver::AnimatorEventData, BaseSpineEventData) {
    ENGINE_FIELDS(target, animation);
}

ENGINE_DESCRIBE(Ostrel::SpineEventReceiver::AnimSeqEventData, BaseSpineEventData) {
    ENGINE_FIELDS(target, playOnlyWhenActivated, deactivateWhenAnimStart);
}

// SkeletonEventData has no description of its own, so this record and the next both list the
// inherited fields in full.
ENGINE_DESCRIBE(Ostrel::SpineEventReceiver::SpineAnimEventData, BaseSpineEventData) {
    ENGINE_FIELDS(target, animation, loop, deactivateWhenAnimStart);
}

ENGINE_DESCRIBE(Ostrel::SpineEventReceiver::SpineGraphicAnimEventData, BaseSpineEventData) {
    ENGINE_FIELDS(target, animation, loop, deactivateWhenAnimStart);
}

ENGINE_DESCRIBE(Ostrel::SpineEventReceiver::SortOrderEventData, BaseSpineEventData) {
    ENGINE_FIELDS(target, order);
}

ENGINE_DESCRIBE(Ostrel::SpineEventReceiver::GraphicMaterialFloatEventData, BaseSpineEventData) {
    ENGINE_FIELDS(target, property, value, duration, ease);
}

}
