/*
 * Calls a signal's listeners in order while allowing them to change the list. Disconnecting only
 * marks a listener; Sweep frees the marked ones once no delivery is running, so positions stay
 * good during a loop. Add and Deliver hold their own share of the state, because code they run may
 * destroy the signal.
 */
#include "engine/core/Signal.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {
namespace Detail {

struct ListenerList::State {
    std::vector<std::shared_ptr<Listener>> Listeners;
    int Deliveries = 0;

    // Freeing a listener runs its captures' destructors, which may come back here, so it leaves the list first.
    void Sweep() {
        if (Deliveries != 0)
            return;
        // Makes a Sweep called from one of those destructors return at once.
        ++Deliveries;
        for (std::size_t i = 0; i < Listeners.size(); ++i) {
            if (!Listeners[i]->IsLive())
                _dead.push_back(std::move(Listeners[i]));
        }
        std::erase(Listeners, nullptr);
        _dead.clear();
        --Deliveries;
    }

private:
    std::vector<std::shared_ptr<Listener>> _dead;
};

void ListenerList::Add(std::shared_ptr<Listener> listener, const Object* owner, const std::source_location& place) {
    // Kept apart from the id: an expired owner has an empty id, and its listener must count as
    // dead, not as one without an owner.
    listener->HasOwner = owner != nullptr;
    listener->Owner = owner ? owner->Id() : ObjectId{};
    listener->Place = place;
    if (!_state)
        _state = std::make_shared<State>();
    const auto state = _state;
    // Sweeping only when the vector would grow keeps dead listeners from piling up in a signal
    // that is seldom emitted.
    if (state->Listeners.size() == state->Listeners.capacity())
        state->Sweep();
    state->Listeners.push_back(std::move(listener));
}

void ListenerList::Deliver(FunctionRef<void(Listener&)> call) const {
    if (!_state)
        return;
    const auto state = _state;
    bool anyDead = false;
    ++state->Deliveries;
    // The count is taken once, so listeners added meanwhile wait. An index survives the
    // reallocation that adding may cause.
    for (std::size_t i = 0, count = state->Listeners.size(); i < count; ++i) {
        Listener& listener = *state->Listeners[i];
        if (listener.IsLive())
            Guarded([&] { call(listener); }, listener.Place);
        // Tested after the call, as the listener may have disconnected itself.
        anyDead |= !listener.IsLive();
    }
    --state->Deliveries;
    if (anyDead)
        state->Sweep();
}

void ListenerList::Disconnect(const Object& owner) {
    if (!_state)
        return;
    for (const auto& listener : _state->Listeners) {
        // Without the HasOwner test, the empty id of an expired owner would match every listener
        // that has none.
        if (listener->HasOwner && listener->Owner == owner.Id())
            listener->Connected = false;
    }
}

void ListenerList::Clear() {
    // Marking them stops a delivery that is still going through this list.
    if (const auto state = std::move(_state)) {
        for (const auto& listener : state->Listeners)
            listener->Connected = false;
    }
}

bool ListenerList::IsEmpty() const {
    return !_state || std::ranges::none_of(_state->Listeners, &Listener::IsLive);
}

}

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        Disconnect();
        _listener = std::move(other._listener);
    }
    return *this;
}

void Connection::Disconnect() {
    if (const auto listener = _listener.lock())
        listener->Connected = false;
    _listener.reset();
}

bool Connection::IsConnected() const {
    const auto listener = _listener.lock();
    return listener && listener->IsLive();
}

}
