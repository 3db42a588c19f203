/*
 * Requests and announces changes of application state, and forwards frames and player input to the
 * current state. ChangeState records the next state and tells the listeners at once. Listeners
 * that come or go wait in queues until OnUpdateGlobal, so a listener may add or remove one while
 * ChangeState is looping.
 */
#include "game/app/AppStateUpdater.h"

#include "engine/async/Time.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "game/app/states/AppState_Initialize.h"
#include "kit/common/DebugLog.h"

namespace App {

void StateUpdater::ChangeState(const AppState_Base& current, std::shared_ptr<AppState_Base> next) {
    // Not moved, because the loop below still reads next.
    SetNext(next);
    for (const Listener& listener : _appStateChangeListeners) {
        if (listener)
            Engine::Guarded([&] { listener->OnChange(current, *next); });
    }
}

void StateUpdater::OnUpdateGlobal(float /*deltaTime*/) {
    if (_addListenerQueue.empty() && _removeListenerQueue.empty())
        return;
    auto& listeners = _appStateChangeListeners;
    listeners.insert(listeners.end(), _addListenerQueue.begin(), _addListenerQueue.end());
    _addListenerQueue.clear();

    // Additions are already in, so a listener added and then removed between two updates ends up
    // absent. A removal takes out one entry: added twice and removed once, a listener stays in the
    // list once.
    for (const Listener& leaving : _removeListenerQueue) {
        if (const auto found = std::ranges::find(listeners, leaving); found != listeners.end())
            listeners.erase(found);
    }
    _removeListenerQueue.clear();
    // Reached only when a queue held something. Until then ChangeState skips the null entries.
    std::erase(listeners, nullptr);
}

}

ENGINE_DESCRIBE(AppStateUpdater, Engine::Component) {}

void AppStateUpdater::Start() {
    if (CurrentState()) {
        DebugLog::LogWarning("AppStateUpdater.Instance.OnStart() must be called once. ");
        return;
    }
    DebugLog::Log("AppStateUpdater Start!");
    const auto first = std::make_shared<AppState_Initialize>(_stateUpdater);
    // ChangeState needs a current state to report, so the first state stands in as both current
    // and next.
    _stateUpdater.SetCurrentState(first);
    _stateUpdater.ChangeState(*first, first);
}

void AppStateUpdater::OnFrame() {
    _stateUpdater.OnUpdate(Engine::Time::Delta());
}

void AppStateUpdater::Send(void (IAppStateInputListener::*input)()) {
    if (IAppStateInputListener* listener = _stateUpdater.InputListener())
        (listener->*input)();
}

void Initializer::InitializeOnLoad() {
    AppStateUpdater::Instance()->Start();
}
