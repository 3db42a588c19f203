#pragma once

#include "game/lobby/events/HandlerBase.h"

#include <deque>

namespace OutGame::Event {

// One queue of events, with at most one in progress. Taps are kept out in the gap between two.
class EventContainer final : public Engine::Object, public IEventListener {
public:
    using HandlerLookup = std::function<std::shared_ptr<IHandler>(const IEvent&)>;

    explicit EventContainer(HandlerLookup getHandler) : _getHandler(std::move(getHandler)) {}

    bool RaiseEvent(EventPtr iEvent);
    bool RaiseEventFirst(EventPtr iEvent);
    void OnUpdate();
    // Queued or in progress.
    bool Holds(const Engine::Type& eventClass) const;

    void CancelAll();
    void CancelAllTypeOf(const Engine::Type& eventClass);
    void SetCanRaiseEvent(bool canRaise) { _canRaiseEvent = canRaise; }
    void SetCanHandleEvent(bool canHandle) { _canHandleEvent = canHandle; }

private:
    void OnComplete(IEvent& iEvent) override;
    bool CanRaise(const IEvent& iEvent) const;
    void RemoveTouchBlock();

    std::deque<EventPtr> _eventList;
    EventPtr _processEvent;
    HandlerLookup _getHandler;
    bool _canRaiseEvent = false;
    bool _canHandleEvent = false;
    TouchDisablerPtr _td;
};

}
