#pragma once

#include "engine/core/FunctionRef.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <source_location>
#include <vector>

namespace Engine {

namespace Detail {

struct Listener {
    virtual ~Listener() = default;
    bool IsLive() const { return Connected && (!HasOwner || Owner.IsAlive()); }

    ObjectId Owner;
    bool HasOwner = false;
    bool Connected = true;
    std::source_location Place;
};

// What every Signal does, whatever its arguments.
class ListenerList {
public:
    ListenerList() = default;
    // Listeners belong to one list: a copy starts with none.
    ListenerList(const ListenerList&) {}
    ListenerList& operator=(const ListenerList&) = delete;
    ~ListenerList() { Clear(); }

    // Removes the listeners that were connected with this owner.
    void Disconnect(const Object& owner);
    void Clear();
    bool IsEmpty() const;

protected:
    void Add(std::shared_ptr<Listener> listener, const Object* owner, const std::source_location& place);
    void Deliver(FunctionRef<void(Listener&)> call) const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

}

// Keeps one listener connected for as long as it lives.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<Detail::Listener> listener) : _listener(std::move(listener)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept;
    ~Connection() { Disconnect(); }

    void Disconnect();
    bool IsConnected() const;
    // Lets go of the token: the listener stays for as long as the signal does.
    void Detach() { _listener.reset(); }

private:
    std::weak_ptr<Detail::Listener> _listener;
};

// Calls its listeners in the order they connected. A listener may connect (heard from the next Emit), disconnect, emit
// or destroy the signal; an exception that leaves it is logged and the others still run. Main thread only.
template <class... Args>
class Signal : public Detail::ListenerList {
public:
    using Callback = std::function<void(Args...)>;
    using Place = std::source_location;

    Connection Connect(Callback callback, const Place& place = Place::current()) {
        auto listener = std::make_shared<Slot>(std::move(callback));
        Add(listener, nullptr, place);
        return Connection(listener);
    }

    // Listens until the owner is destroyed, or disconnected by name.
    void Connect(const Object& owner, Callback callback, const Place& place = Place::current()) {
        Add(std::make_shared<Slot>(std::move(callback)), &owner, place);
    }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Connect(Owner& owner, Method method, const Place& place = Place::current()) {
        Connect(owner, Callback([&owner, method](Args... args) { static_cast<void>((owner.*method)(args...)); }),
                place);
    }

    void Emit(Args... args) const {
        Deliver([&](Detail::Listener& listener) { static_cast<Slot&>(listener).Call(args...); });
    }

private:
    struct Slot final : Detail::Listener {
        explicit Slot(Callback callback) : Call(std::move(callback)) {}
        Callback Call;
    };
};

}
