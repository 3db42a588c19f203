#pragma once

#include "engine/async/Task.h"
#include "game/lobby/events/Events.h"
#include "kit/common/SingletonMono.h"

#include <map>

namespace OutGame::Event {

class EventContainer;
class IHandler;

// Hands the lobby's events to their handlers, one at a time and at most one a frame. It starts out refusing events and
// handing none out.
class EventManager final : public Mox::Common::SingletonMono<EventManager> {
public:
    ENGINE_OBJECT(EventManager);

    // False when the event is refused.
    bool RaiseEvent(EventPtr iEvent);
    bool RaiseEventFirst(EventPtr iEvent);
    void RaiseEvents(const std::vector<EventPtr>& iEventList);
    // The list goes to the front of the queue, in its own order.
    void RaiseEventsFirst(const std::vector<EventPtr>& iEventList);

    // These end when the last accepted event is complete.
    Engine::Task<> RaiseEventWithAwaiter(EventPtr iEvent);
    Engine::Task<> RaiseEventFirstWithAwaiter(EventPtr iEvent);
    Engine::Task<> RaiseEventsWithAwaiter(const std::vector<EventPtr>& iEventList);

    void StartHandleEvent() { SetCanHandleEvent(true); }
    void StopHandleEvent() { SetCanHandleEvent(false); }
    void SetCanRaiseEvent(bool canRaise);

    // Drops what is queued and completes what is in progress, whose handler still runs on to its end.
    void CancelAll();
    // Leaves the event in progress alone.
    template <class T>
    void CancelAllTypeOf() {
        CancelAllTypeOf(T::StaticType());
    }
    template <class T>
    bool IsEventReservedOrProcess() const {
        return IsEventReservedOrProcess(T::StaticType());
    }

    void RegisterEventQueue(EventType type);
    template <class T>
    void RegisterEventHandler(std::shared_ptr<IHandler> handler) {
        _dictHandler[&T::StaticType()] = std::move(handler);
    }
    void Clear();
    void Init();

private:
    void AwakeInternal() override { Init(); }
    void OnFrame() override;

    void SetCanHandleEvent(bool canHandle);
    void CancelAllTypeOf(const Engine::Type& eventClass);
    bool IsEventReservedOrProcess(const Engine::Type& eventClass) const;
    EventContainer* ContainerOf(const EventPtr& iEvent) const;
    std::shared_ptr<IHandler> GetHandler(const IEvent& iEvent);

    std::map<EventType, std::shared_ptr<EventContainer>> _dictEventContainer;
    std::map<const Engine::Type*, std::shared_ptr<IHandler>> _dictHandler;
    std::vector<std::shared_ptr<EventContainer>> _listEventContainer;
};

}
