#pragma once

#include "game/app/AppState_Base.h"
#include "kit/common/SingletonMono.h"

// For an Engine::Object. It is held weakly.
class IAppStateChangeListener {
public:
    virtual ~IAppStateChangeListener() = default;

    // Told when a change is requested, before it takes effect; a later request may still replace it.
    virtual void OnChange(const AppState_Base& current, const AppState_Base& next) = 0;
};

namespace App {

// Holds the application's state and announces its changes. Listeners come and go at the end of an update.
class StateUpdater final : public ::StateUpdater<AppState_Base>, public Engine::Object {
public:
    using Listener = Engine::Ref<IAppStateChangeListener>;

    IAppStateInputListener* InputListener() const { return _currentState.get(); }

    void AddAppStateChangeListener(Listener listener) { _addListenerQueue.push_back(listener); }
    void RemoveAppStateChangeListener(Listener listener) { _removeListenerQueue.push_back(listener); }
    void ChangeState(const AppState_Base& current, std::shared_ptr<AppState_Base> next);

private:
    void OnUpdateGlobal(float deltaTime) override;

    std::vector<Listener> _appStateChangeListeners;
    std::vector<Listener> _addListenerQueue;
    std::vector<Listener> _removeListenerQueue;
};

}

// Runs the application's states, and passes the player's wishes to the current one.
class AppStateUpdater final : public Mox::Common::SingletonMono<AppStateUpdater> {
public:
    ENGINE_OBJECT(AppStateUpdater);

    // Null until the title has started the machine.
    AppState_Base* CurrentState() const { return _stateUpdater.CurrentState().get(); }
    template <class State>
    bool IsIn() const {
        return CurrentState() && CurrentState()->Is<State>();
    }

    // Enters the first state. Once a run.
    void Start();

    void ApplicationQuit() { Send(&IAppStateInputListener::OnApplicationQuit); }
    void OnLoginRetry() { Send(&IAppStateInputListener::OnLoginRetry); }
    void EnterGame() { Send(&IAppStateInputListener::OnEnterGame); }
    void ExitGame() { Send(&IAppStateInputListener::OnExitGame); }
    void Logout() { Send(&IAppStateInputListener::OnLogout); }

    // A listener that has been destroyed is dropped by itself.
    void AddAppStateChangeListener(Engine::Ref<IAppStateChangeListener> listener) {
        _stateUpdater.AddAppStateChangeListener(listener);
    }
    void RemoveAppStateChangeListener(Engine::Ref<IAppStateChangeListener> listener) {
        _stateUpdater.RemoveAppStateChangeListener(listener);
    }

private:
    void OnFrame() override;
    void Send(void (IAppStateInputListener::*input)());

    App::StateUpdater _stateUpdater;
};

namespace Initializer {

void InitializeOnLoad();

}
