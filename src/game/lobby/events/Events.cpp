/*
 * Registers the three event types with the engine and gives EventBase its completion path, in
 * which a finished event reports itself to a single listener.
 */
#include "game/lobby/events/Events.h"

#include "engine/core/Describe.h"

ENGINE_DESCRIBE(OutGame::Event::AttendanceReward, Engine::Object) {}
ENGINE_DESCRIBE(OutGame::Event::ReserveAdvertisement, Engine::Object) {}
ENGINE_DESCRIBE(OutGame::Event::ReserveNoAdsPopup, Engine::Object) {}

namespace OutGame::Event {

IEvent& EventBase::SetEventListener(Engine::Ref<IEventListener> listener) {
    _listener = listener;
    return *this;
}

void EventBase::SetComplete() {
    // The flag goes up first, so a listener that asks IsComplete from inside OnComplete gets true.
    _isComplete = true;
    if (_listener)
        _listener->OnComplete(*this);
}

}
