/*
 * Holds lobby events raised during a play until FlushEventQueue passes them on in order.
 */
#include "game/play/GameContext.h"

#include "game/lobby/events/EventManager.h"

namespace Game {

void GameContext::RaiseEventQueue(std::shared_ptr<OutGame::Event::IEvent> outGameEvent) {
    _gameContextEventQueue.push(std::move(outGameEvent));
}

void GameContext::FlushEventQueue() {
    while (!_gameContextEventQueue.empty()) {
        // Taken out before it is raised, so a handler that flushes again can't meet it twice.
        auto event = std::move(_gameContextEventQueue.front());
        _gameContextEventQueue.pop();
        OutGame::Event::EventManager::Instance()->RaiseEvent(std::move(event));
    }
}

}
