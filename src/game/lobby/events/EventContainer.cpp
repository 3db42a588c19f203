/*
 * Holds waiting events and hands the front one to the handler that the owner's lookup returns.
 * OnUpdate starts an event only when none is in progress, and OnComplete frees the place for a
 * later update.
 */
#include "game/lobby/events/EventContainer.h"

#include "engine/core/Type.h"

namespace OutGame::Event {

namespace {

constexpr float GapBlockSec = 0.5f;

auto IsOfClass(const Engine::Type& eventClass) {
    return [&eventClass](const EventPtr& event) { return event && event->GetType() == eventClass; };
}

}

bool EventContainer::CanRaise(const IEvent& iEvent) const {
    // A unique event is refused while another of its class is queued or in progress. Others depend
    // on the flag alone.
    return _canRaiseEvent && !(iEvent.IsUnique() && Holds(iEvent.GetType()));
}

bool EventContainer::RaiseEvent(EventPtr iEvent) {
    if (!CanRaise(*iEvent))
        return false;
    _eventList.push_back(std::move(iEvent));
    return true;
}

bool EventContainer::RaiseEventFirst(EventPtr iEvent) {
    if (!CanRaise(*iEvent))
        return false;
    _eventList.push_front(std::move(iEvent));
    return true;
}

bool EventContainer::Holds(const Engine::Type& eventClass) const {
    return IsOfClass(eventClass)(_processEvent) || std::ranges::any_of(_eventList, IsOfClass(eventClass));
}

void EventContainer::OnUpdate() {
    if (!_canHandleEvent || _processEvent || _eventList.empty())
        return;
    // Held here too, because it may complete before its handler returns.
    const EventPtr event = std::move(_eventList.front());
    _eventList.pop_front();
    // The listener and _processEvent are set before the handler runs, because OnComplete ignores
    // an event that is not the one in progress.
    event->SetEventListener(this);
    _processEvent = event;
    RemoveTouchBlock();

    // Without a handler the event is completed on the spot, since it would otherwise hold up the
    // queue.
    if (const auto handler = _getHandler(*event))
        handler->HandleEvent(event);
    else
        event->SetComplete();
}

void EventContainer::OnComplete(IEvent& iEvent) {
    if (&iEvent != _processEvent.get())
        return;
    _processEvent = nullptr;
    RemoveTouchBlock();
    // Blocks taps only when another event is waiting. OnUpdate lifts the block as it starts that
    // event.
    if (!_eventList.empty())
        _td = IndicatorManager::Add(IndicatorOption::Clean, GapBlockSec, "OnComplete");
}

void EventContainer::CancelAll() {
    // Emptied first, so that a completion caused by Cancel finds nothing waiting and adds no touch
    // block.
    _eventList.clear();
    // The copy keeps the event alive if OnComplete clears _processEvent during Cancel.
    if (const EventPtr event = _processEvent) {
        if (const auto handler = _getHandler(*event))
            handler->Cancel(event);
    }
}

void EventContainer::CancelAllTypeOf(const Engine::Type& eventClass) {
    std::erase_if(_eventList, IsOfClass(eventClass));
}

void EventContainer::RemoveTouchBlock() {
    if (_td)
        IndicatorManager::Remove(std::exchange(_td, nullptr));
}

}
