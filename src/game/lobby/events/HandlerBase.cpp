/*
 * Runs one event from start to completion. HandleEvent starts Handle without waiting for it, and
 * Handle prepares, awaits the steps and then completes the event. Cancel may complete it earlier,
 * while the steps go on. Both ways meet in SetComplete, which lifts the touch block and then tells
 * the event.
 */
#include "game/lobby/events/HandlerBase.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "kit/common/DebugLog.h"

ENGINE_DESCRIBE(OutGame::Event::IHandler, Engine::Object) {}

namespace OutGame::Event {

// The event is taken by value, so the coroutine shares ownership of it until the last step has
// ended.
Engine::Task<> EventHandler::Handle(EventPtr target) {
    DebugLog::LogFormat("Start Handle Event {0}", target->GetType().ShortName());
    try {
        OnHandleEvent(*target);
        co_await RunSteps(*target);
    } catch (const Engine::CancelledError&) { // NOLINT(bugprone-empty-catch): deliberate
        // Steps that give up are no failure.
    } catch (...) {
        Engine::Log::Exception(std::current_exception());
    }
    // A cancelled event is complete already, and the touch block may by now be that of a later one.
    if (!target->IsComplete())
        SetComplete(*target);
}

void EventHandler::Cancel(const EventPtr& target) {
    DebugLog::LogFormat("Cancel Handle Event {0}", target->GetType().ShortName());
    target->CancelTokenSource().Cancel();
    SetComplete(*target);
}

void EventHandler::SetComplete(IEvent& target) {
    DebugLog::LogFormat("Complete Handle Event {0}", target.GetType().ShortName());
    // The block goes before the event is told, since the listener may start the next event from
    // within that call.
    DisableTouchDisabler();
    target.SetComplete();
}

void EventHandler::EnableTouchDisabler(IndicatorOption option, const IEvent& target) {
    // A handler holds one block at most; without this, a second call would lose the pointer needed
    // to remove the first.
    DisableTouchDisabler();
    DebugLog::Log("Handle EnableTouchDisabler");
    _touchDisabler = IndicatorManager::Add(option, std::string(target.GetType().ShortName()));
}

void EventHandler::DisableTouchDisabler() {
    if (!_touchDisabler)
        return;
    DebugLog::Log("Handle DisableTouchDisabler");
    // The exchange empties the field before Remove runs, so a repeated call finds nothing to
    // remove.
    IndicatorManager::Remove(std::exchange(_touchDisabler, nullptr));
}

}
