#pragma once

#include "engine/async/Task.h"
#include "kit/common/StateUpdater.h"

#include <deque>
#include <string_view>

namespace App {
class StateUpdater;
}

class IAppStateInputListener {
public:
    virtual ~IAppStateInputListener() = default;

    virtual void OnApplicationQuit() = 0;
    virtual void OnLoginRetry() = 0;
    virtual void OnEnterGame() = 0;
    virtual void OnExitGame() = 0;
    virtual void OnLogout() = 0;
};

// One stay in a state of the application: a list of tasks that run one after the other, from the frame after OnEnter.
// A task that throws ends the list, and the state stays current.
class AppState_Base : public StateBase, public IAppStateInputListener {
public:
    explicit AppState_Base(Engine::Ref<App::StateUpdater> stateUpdater) : _stateUpdater(stateUpdater) {}

    template <class State>
    bool Is() const {
        return dynamic_cast<const State*>(this) != nullptr;
    }
    virtual std::string_view Name() const = 0;
    virtual std::string_view LoadingTextLocalizeKey() const { return {}; }

    void OnEnter() override;
    void OnUpdate(float /*deltaTime*/) override {}
    void OnExit() override;

    void OnApplicationQuit() override;
    void OnLoginRetry() override {}
    void OnEnterGame() override {}
    void OnExitGame() override {}
    void OnLogout() override {}
    virtual void OnRestart();
    virtual void OnReloadLobby() {}
    virtual void OnReloadGame() {}

protected:
    // Begins its work only when its turn has come.
    using DeferredTask = std::function<Engine::Task<>()>;

    virtual void RegisterTasks() = 0;
    // Runs when the list has run through without being cancelled.
    virtual void MoveToSuccessState() = 0;

    void AddTask(DeferredTask task);
    void AddTaskFirst(DeferredTask task);
    // A member function of this state, which either gives a task or is done when it returns.
    template <class State, class Result>
    void AddTask(Result (State::*step)()) {
        AddTask([state = static_cast<State*>(this), step]() -> Engine::Task<> {
            if constexpr (std::is_void_v<Result>)
                return (state->*step)(), Engine::Task<>();
            else
                return (state->*step)();
        });
    }
    // From OnEnter to OnExit.
    bool IsCurrent() const { return _cancellationTokenSource.has_value(); }
    bool IsTaskValid() const { return IsCurrent() && !_cancellationTokenSource->IsCancelled(); }
    // A task that is under way runs on to its end.
    void CancelTasks();

    template <class State>
    std::shared_ptr<AppState_Base> New() const {
        return std::make_shared<State>(_stateUpdater);
    }
    void SetNext(std::shared_ptr<AppState_Base> next);
    // Does nothing for a state of this one's own class, unless AllowChangeToSelf is set.
    void SetNextWithCancel(std::shared_ptr<AppState_Base> next);

    bool AllowChangeToSelf = false;

private:
    class AppStateTasks {
    public:
        void AddTaskLast(DeferredTask task) { _tasks.push_back(std::move(task)); }
        void AddTaskFirst(DeferredTask task) { _tasks.push_front(std::move(task)); }
        Engine::Task<> RunTasks(Engine::CancellationToken token);

    private:
        std::deque<DeferredTask> _tasks;
    };

    Engine::Task<> Run(Engine::CancellationToken token);

    Engine::Ref<App::StateUpdater> _stateUpdater;
    AppStateTasks _tasks;
    std::optional<Engine::CancellationSource> _cancellationTokenSource;
};
