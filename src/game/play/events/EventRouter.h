#pragma once

#include "engine/async/Runtime.h"
#include "engine/core/Signal.h"

#include <memory>
#include <string_view>

namespace Game::Event {

// The play's event bus. Events wait in order of game time, and Tick delivers those that are due.
//
//     auto& hit = EventRouter::Schedule<OnHitEnemy>();  hit.IsDead = true;
//     OnHitEnemy::AddListener(*this, &Gauge::OnHit);
//
// Events are pooled and not reset: a scheduler fills every field, and a listener copies what it keeps.
class EventRouter {
public:
    class EventBase : public std::enable_shared_from_this<EventBase> {
    public:
        virtual ~EventBase() = default;

        int CompareTo(const EventBase& other) const { return (tick > other.tick) - (tick < other.tick); }
        virtual void Execute() {}
        virtual bool Precondition() const { return true; }
        virtual void ExecuteEvent() = 0;
        virtual void Cleanup() {}
        virtual std::string_view TypeName() const = 0;

        // The game time at which it is due.
        float tick = 0;
    };

    // T is the event itself, and has a `static constexpr std::string_view Name`.
    template <class T>
    class Event : public EventBase {
    public:
        using Listeners = Engine::Signal<const T&>;

        // Takes what Signal::Connect takes: an owner with a method or a callback, or a callback alone for a token.
        template <class Owner, class Callback>
        static void AddListener(Owner& owner, Callback callback,
                                const std::source_location& place = std::source_location::current()) {
            OnExecute().Connect(owner, std::move(callback), place);
        }
        static Engine::Connection AddListener(typename Listeners::Callback callback,
                                              const std::source_location& place = std::source_location::current()) {
            return OnExecute().Connect(std::move(callback), place);
        }
        static void RemoveListener(const Engine::Object& owner) {
            if (auto* listeners = Engine::FindService<Listeners>())
                listeners->Disconnect(owner);
        }

        void ExecuteEvent() final {
            if (!Precondition())
                return;
            Execute();
            OnExecute().Emit(static_cast<const T&>(*this));
        }
        std::string_view TypeName() const final { return T::Name; }

    private:
        static Listeners& OnExecute() {
            if (!Engine::FindService<Listeners>())
                AddEngineEventListener(Engine::Service<Listeners>());
            return Engine::Service<Listeners>();
        }
    };

    template <class T>
    static std::shared_ptr<T> New() {
        const std::shared_ptr<EventBase> spare = TakeSpare(T::Name);
        return spare ? std::static_pointer_cast<T>(spare) : std::make_shared<T>();
    }

    // The event is queued already; the caller fills it before the next Tick.
    template <class T>
    static T& Schedule(float delay = 0) {
        return Reschedule(*New<T>(), delay);
    }

    // A listener may queue the event that it is handling again, with a delay above 0.
    template <class T>
    static T& Reschedule(const T& event, float delay) {
        T& queued = const_cast<T&>(event);
        Enqueue(queued.shared_from_this(), delay);
        return queued;
    }

    // Also delivers what the listeners schedule without delay. Answers how many events still wait.
    static int Tick();
    // Drops the waiting events and the pools.
    static void Clear();
    static void ClearAllListeners();

    // One shared object for each type. It is default-made at first, and null after DestroyModel.
    template <class T>
    static const std::shared_ptr<T>& GetCache() {
        return Engine::Service<InstanceRegister<T>>().instance;
    }
    template <class T>
    static void SetCache(std::shared_ptr<T> instance) {
        Engine::Service<InstanceRegister<T>>().instance = std::move(instance);
    }
    template <class T>
    static void DestroyModel() {
        SetCache<T>(nullptr);
    }

private:
    template <class T>
    struct InstanceRegister {
        std::shared_ptr<T> instance = std::make_shared<T>();
    };

    static void AddEngineEventListener(Engine::Detail::ListenerList& listeners);
    static std::shared_ptr<EventBase> TakeSpare(std::string_view typeName);
    static void Enqueue(std::shared_ptr<EventBase> event, float delay);
};

}

namespace Game {
using Event::EventRouter;
}
