/*
 * Keeps the event bus's queue, pools and listener lists in one service, and delivers events from
 * it. Enqueue stamps an event with its due time and pushes it; Tick pops what is due, runs it and
 * returns it to the pool of its type name, where TakeSpare finds it for the next use.
 */
#include "game/play/events/EventRouter.h"

#include "engine/async/Time.h"
#include "engine/core/Log.h"
#include "game/play/events/HeapQueue.h"

#include <unordered_map>

namespace Game::Event {
namespace {

using EventPointer = std::shared_ptr<EventRouter::EventBase>;

// The pool keys are views, so a name must outlive the map, as the events' static names do. The
// listener lists are not owned.
struct RouterState {
    std::vector<Engine::Detail::ListenerList*> eventListenerController;
    HeapQueue<EventPointer> eventQueue;
    std::unordered_map<std::string_view, std::vector<EventPointer>> eventPools;
};

RouterState& State() {
    return Engine::Service<RouterState>();
}

float GameTime() {
    return static_cast<float>(Engine::Time::Now());
}

}

int EventRouter::Tick() {
    RouterState& state = State();
    const float now = GameTime();
    while (state.eventQueue.Count() > 0 && state.eventQueue.Peek()->tick <= now) {
        EventPointer event = state.eventQueue.Pop();
        // Kept to notice a listener that queues the same object again. Due at 3 and queued anew
        // for 5, it stays out of the pool; otherwise it could be handed out while it still waits.
        const float tick = event->tick;
        event->ExecuteEvent();
        if (event->tick > tick)
            continue;

        event->Cleanup();
        if (const auto pool = state.eventPools.find(event->TypeName()); pool != state.eventPools.end())
            pool->second.push_back(std::move(event));
        else
            Engine::Log::Error("No Pool for: {0}", event->TypeName());
    }
    return state.eventQueue.Count();
}

void EventRouter::Clear() {
    State().eventQueue.Clear();
    State().eventPools.clear();
}

// The lists stay registered, because OnExecute registers a list only when it first makes it.
void EventRouter::ClearAllListeners() {
    for (Engine::Detail::ListenerList* listeners : State().eventListenerController)
        listeners->Clear();
}

void EventRouter::AddEngineEventListener(Engine::Detail::ListenerList& listeners) {
    State().eventListenerController.push_back(&listeners);
}

EventPointer EventRouter::TakeSpare(std::string_view typeName) {
    // Indexing makes the pool even when there is no spare yet, and Tick needs it there to take the
    // finished event.
    std::vector<EventPointer>& pool = State().eventPools[typeName];
    if (pool.empty())
        return nullptr;
    EventPointer spare = std::move(pool.back());
    pool.pop_back();
    return spare;
}

void EventRouter::Enqueue(EventPointer event, float delay) {
    // Set before the push, because the heap sorts by it.
    event->tick = GameTime() + delay;
    State().eventQueue.Push(std::move(event));
}

}
