/*
 * Sends each event to the queue registered for its type and updates the queues every frame. Init
 * registers only the Default queue, and an event whose type has no queue is refused. The map finds
 * a queue by type, while the vector holds the same containers in the order they are updated. The
 * queues call back into GetHandler, which finds a handler once and keeps it.
 */
#include "game/lobby/events/EventManager.h"

#include "engine/async/Wait.h"
#include "engine/core/Describe.h"
#include "game/lobby/events/EventContainer.h"
#include "kit/common/DebugLog.h"

ENGINE_DESCRIBE(OutGame::Event::EventManager, Engine::Component) {}

namespace OutGame::Event {

namespace {

Engine::Task<> CompletionOf(EventPtr event) {
    // A null event stands for one that was refused: the task then ends at once instead of waiting
    // forever. The captured pointer keeps the event alive during the wait.
    if (event)
        co_await Engine::WaitUntil([event] { return event->IsComplete(); });
}

}

bool EventManager::RaiseEvent(EventPtr iEvent) {
    EventContainer* container = ContainerOf(iEvent);
    return container && container->RaiseEvent(std::move(iEvent));
}

bool EventManager::RaiseEventFirst(EventPtr iEvent) {
    EventContainer* container = ContainerOf(iEvent);
    return container && container->RaiseEventFirst(std::move(iEvent));
}

void EventManager::RaiseEvents(const std::vector<EventPtr>& iEventList) {
    for (const EventPtr& event : iEventList)
        RaiseEvent(event);
}

void EventManager::RaiseEventsFirst(const std::vector<EventPtr>& iEventList) {
    // Each event is pushed to the very front, so the list is walked backwards: for A, B, C it
    // pushes C, B, A and leaves A, B, C.
    std::for_each(iEventList.rbegin(), iEventList.rend(), [this](const EventPtr& event) { RaiseEventFirst(event); });
}

Engine::Task<> EventManager::RaiseEventWithAwaiter(EventPtr iEvent) {
    // This is not a coroutine, so the event is raised by the call itself, even if the task is not
    // awaited. RaiseEvent takes a copy, which leaves iEvent intact for the move.
    return CompletionOf(RaiseEvent(iEvent) ? std::move(iEvent) : nullptr);
}

Engine::Task<> EventManager::RaiseEventFirstWithAwaiter(EventPtr iEvent) {
    return CompletionOf(RaiseEventFirst(iEvent) ? std::move(iEvent) : nullptr);
}

Engine::Task<> EventManager::RaiseEventsWithAwaiter(const std::vector<EventPtr>& iEventList) {
    EventPtr lastAccepted;
    for (const EventPtr& event : iEventList) {
        // If A and C are accepted and B is refused, the task waits for C. If none is accepted, it
        // ends at once.
        if (RaiseEvent(event))
            lastAccepted = event;
    }
    return CompletionOf(lastAccepted);
}

// Reaches only the queues registered so far. A queue added later starts with both switches off.
void EventManager::SetCanRaiseEvent(bool canRaise) {
    for (const auto& container : _listEventContainer)
        container->SetCanRaiseEvent(canRaise);
}

void EventManager::SetCanHandleEvent(bool canHandle) {
    for (const auto& container : _listEventContainer)
        container->SetCanHandleEvent(canHandle);
}

void EventManager::CancelAll() {
    for (const auto& container : _listEventContainer)
        container->CancelAll();
}

void EventManager::CancelAllTypeOf(const Engine::Type& eventClass) {
    for (const auto& container : _listEventContainer)
        container->CancelAllTypeOf(eventClass);
}

bool EventManager::IsEventReservedOrProcess(const Engine::Type& eventClass) const {
    return std::ranges::any_of(_dictEventContainer, [&](const auto& entry) { return entry.second->Holds(eventClass); });
}

void EventManager::RegisterEventQueue(EventType type) {
    // The lookup goes through this manager each time, so a handler registered after the queue is
    // still found.
    const auto container = std::make_shared<EventContainer>([this](const IEvent& event) { return GetHandler(event); });
    _dictEventContainer[type] = container;
    _listEventContainer.push_back(container);
}

// Drops the queues with the events waiting in them, but keeps the handlers that were registered or
// found.
void EventManager::Clear() {
    _dictEventContainer.clear();
    _listEventContainer.clear();
}

void EventManager::Init() {
    Clear();
    RegisterEventQueue(EventType::Default);
}

void EventManager::OnFrame() {
    // By index and by value: a handler may change the list.
    for (std::size_t i = 0; i < _listEventContainer.size(); ++i)
        std::shared_ptr(_listEventContainer[i])->OnUpdate();
}

EventContainer* EventManager::ContainerOf(const EventPtr& iEvent) const {
    // A null event is treated like a type without a queue, so the raise methods refuse it without
    // a test of their own.
    const auto found = iEvent ? _dictEventContainer.find(iEvent->Type()) : _dictEventContainer.end();
    return found == _dictEventContainer.end() ? nullptr : found->second.get();
}

std::shared_ptr<IHandler> EventManager::GetHandler(const IEvent& iEvent) {
    // A reference into the map, so the assignment below also stores the handler. One set by
    // RegisterEventHandler is found here and takes precedence over the search by name.
    std::shared_ptr<IHandler>& handler = _dictHandler[&iEvent.GetType()];
    if (handler)
        return handler;

    // The handler's class name is the event's class name with "Handler" added, so renaming one
    // class without the other breaks the link.
    const std::string className = iEvent.GetType().Name + "Handler";
    if (const Engine::Type* handlerClass = Engine::Type::Find(className, &IHandler::StaticType()))
        handler = std::dynamic_pointer_cast<IHandler>(handlerClass->CreateObject());
    // The stored entry stays null after a miss, so the next event of this class searches and warns
    // again.
    if (!handler)
        DebugLog::LogWarningFormat("[EventManager] {0} class not found.", className);
    return handler;
}

}
