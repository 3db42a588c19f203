/*
 * Listens to the skeleton on its node and turns its signals into notifications, which are tested
 * against the lists of reactions. A named event first ends the spawned effects that wait for it,
 * and then goes the same way as a start or a completion: through a depth limit and on to the
 * matching records, which run at once or after a delay. Spawning is done here because it needs the
 * receiver's node and its list of waiting effects.
 */
#include "kit/effects/skeleton/SpineEventReceiver.h"

#include "engine/animation/SkeletonImage.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/async/Wait.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSource.h"

namespace Ostrel {

using namespace Engine;

namespace {

// Takes both parameters by value, so that the coroutine holds its own copies during the wait. A
// reference would dangle once RunAfter has returned.
Routine Delayed(float delay, std::function<void()> reaction) {
    co_await Delay(delay);
    reaction();
}

}

void SpineEventReceiver::OnCreate() {
    // If the node has both kinds, the SkeletonImage is the one listened to. With neither, nothing
    // is connected and no reaction runs.
    SkeletonPlayer* skeleton = GetNode().Get<SkeletonImage>();
    if (!skeleton)
        skeleton = GetNode().Get<SkeletonRenderer>();
    if (!skeleton)
        return;
    skeleton->EventFired.Connect(*this, &SpineEventReceiver::ReceiveEvent);
    skeleton->Started.Connect(*this, &SpineEventReceiver::ReceiveStart);
    skeleton->Completed.Connect(*this, &SpineEventReceiver::ReceiveComplete);
}

void SpineEventReceiver::ReceiveStart(const std::string& animation) {
    Receive({EventType::START, animation});
}

void SpineEventReceiver::ReceiveComplete(const std::string& animation) {
    Receive({EventType::COMPLETE, animation});
}

void SpineEventReceiver::ReceiveEvent(const std::string& animation, const std::string& event) {
    // Comes before Receive, so an effect spawned by this very event is not ended by it but waits
    // for the next one. Entries whose target is already gone are dropped here too.
    std::erase_if(_destroyEvents, [&](const DestroyEventData& waiting) {
        if (waiting.name == event && waiting.target) {
            for (ParticleSource* particles : waiting.target->FindAllBelow<ParticleSource>())
                particles->Stop();
            waiting.target->DestroyAfter(waiting.delay);
        }
        return waiting.name == event;
    });
    Receive({EventType::EVENT, animation, event});
}

// A reaction may start an animation, and so be answered by another before it has ended.
void SpineEventReceiver::Receive(const Notification& notification) {
    // Counts calls nested on the stack. If a start reaction without a delay plays an animation
    // that signals its start at once, eight levels run and the ninth is refused.
    constexpr int MaxDepth = 8;
    if (_depth == MaxDepth)
        return Log::Error("The reactions on {} set each other off without end", GetNode().Path());
    ++_depth;
    Guarded([&] { React(notification); });
    // Each increment needs this, or the limit would be used up for good.
    --_depth;
}

void SpineEventReceiver::React(const Notification& notification) {
    for (const InstantiateEventData& record : _instantiateEvents) {
        if (record.Matches(notification))
            RunAfter(record.delayTime, [this, &record] { InstantiateEvent(record); });
    }
    // The lists differ in element type, so a fold over the pack walks them from left to right and
    // passes each record on as its base. The order of the call below is thus the order of the
    // reactions.
    const auto run = [&](const auto&... lists) {
        (std::ranges::for_each(lists, [&](const BaseSpineEventData& record) { SpineEvent(record, notification); }),
         ...);
    };
    run(_seqEvents, _spineAnimEvents, _spineGraphicAnimEvents, _activateEvents, _imageEvents, _scaleEvents,
        _alphaEvents, _animEvents, _sortOrderEvents, _materialFloatEvents);
}

void SpineEventReceiver::SpineEvent(const BaseSpineEventData& record, const Notification& notification) {
    if (!record.Matches(notification))
        return;
    RunAfter(record.delayTime, [&record] { record.DoEvent(); });
    // Done only for a delayed reaction. An immediate one has already run by now, and hiding its
    // target here would undo it.
    if (Node* hidden = record.delayTime > 0 ? record.HiddenWhileWaiting() : nullptr)
        hidden->SetActive(false);
}

void SpineEventReceiver::RunAfter(float delay, std::function<void()> reaction) {
    if (delay > 0)
        StartRoutine(Delayed(delay, std::move(reaction)));
    else
        reaction();
}

void SpineEventReceiver::InstantiateEvent(const InstantiateEventData& record) {
    if (!record.prefab)
        return;
    // `root` wins over `behind`. Without a parent to go under, the copy becomes a child of this
    // node and is not moved to the front.
    Node* const outer = record.behind && !record.root ? GetNode().Parent() : nullptr;
    Node& spawned = record.prefab->Instantiate(record.root ? nullptr : outer ? outer : &GetNode());
    if (outer)
        spawned.MoveToFirst();

    if (record.destroyEvent)
        _destroyEvents.push_back({record.destroyEventName, spawned, record.destroyDelay});
    else if (record.duration > 0)
        spawned.DestroyAfter(record.duration);
}

ENGINE_DESCRIBE(Ostrel::SpineEventReceiver, Component) {
    ENGINE_FIELDS(_instantiateEvents, _activateEvents, _imageEvents, _scaleEvents, _alphaEvents, _animEvents,
                  _seqEvents, _spineAnimEvents, _spineGraphicAnimEvents, _sortOrderEvents, _materialFloatEvents);
    // The names have to match the fields above. A new list belongs in both places and also in
    // React.
    for (const char* list :
         {"_instantiateEvents", "_activateEvents", "_imageEvents", "_scaleEvents", "_alphaEvents", "_animEvents",
          "_seqEvents", "_spineAnimEvents", "_spineGraphicAnimEvents", "_sortOrderEvents", "_materialFloatEvents"})
        type.Mark(list, SpineEventListAttribute{});
}

}
