#pragma once

#include "engine/async/Task.h"
#include "game/lobby/events/Events.h"
#include "kit/ui/IndicatorManager.h"

namespace OutGame::Event {

class IHandler : public Engine::Object {
public:
    ENGINE_OBJECT(IHandler);

    virtual void HandleEvent(const EventPtr& target) = 0;
    virtual void Cancel(const EventPtr& target) = 0;
};

// Completes the event when the handler's steps have ended, also if they ended in an error.
class EventHandler : public IHandler {
public:
    void HandleEvent(const EventPtr& target) final { Handle(target).Forget(); }
    // The steps are not interrupted: an open popup stays open.
    void Cancel(const EventPtr& target) final;

protected:
    virtual void OnHandleEvent(IEvent& /*target*/) {}
    virtual Engine::Task<> RunSteps(IEvent& target) = 0;

    void EnableTouchDisabler(IndicatorOption option, const IEvent& target);
    void DisableTouchDisabler();

private:
    Engine::Task<> Handle(EventPtr target);
    void SetComplete(IEvent& target);

    TouchDisablerPtr _touchDisabler;
};

template <class T>
class HandlerBase : public EventHandler {
protected:
    virtual Engine::Task<> HandleAsync(std::shared_ptr<T> target) = 0;

private:
    Engine::Task<> RunSteps(IEvent& target) final { return HandleAsync(Engine::Hold(dynamic_cast<T&>(target))); }
};

// Keeps the player's taps out while it works.
template <class T>
class TouchDisableHandlerBase : public HandlerBase<T> {
    void OnHandleEvent(IEvent& target) override { this->EnableTouchDisabler(IndicatorOption::Clean, target); }
};

}
