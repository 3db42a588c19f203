#pragma once

#include <memory>
#include <utility>

class IState {
public:
    virtual ~IState() = default;

    virtual void OnEnter() = 0;
    virtual void OnUpdate(float deltaTime) = 0;
    virtual void OnExit() = 0;
};

// States are shared, so that a state that was left lives until its coroutines have ended.
class StateBase : public IState, public std::enable_shared_from_this<StateBase> {};

// Holds a current and a pending state, and switches only inside OnUpdate.
template <class T>
class StateUpdater {
public:
    virtual ~StateUpdater() = default;

    const std::shared_ptr<T>& CurrentState() const { return _currentState; }
    const std::shared_ptr<T>& NextState() const { return _nextState; }

    // Neither leaves the old state nor enters the new one.
    void SetCurrentState(std::shared_ptr<T> stateBase) { _currentState = std::move(stateBase); }

    // The last call before an update wins. A call from inside OnEnter is discarded.
    void SetNext(std::shared_ptr<T> stateBase) { _nextState = std::move(stateBase); }

    void OnUpdate(float deltaTime) {
        // Each step runs on a copy of the pointer, because it may replace the state that it runs on.
        if (_nextState) {
            if (const auto leaving = _currentState)
                leaving->OnExit();
            _currentState = _nextState;
            if (const auto entering = _currentState)
                entering->OnEnter();
            _nextState = nullptr;
        }
        if (const auto current = _currentState)
            current->OnUpdate(deltaTime);
        OnUpdateGlobal(deltaTime);
    }

protected:
    virtual void OnUpdateGlobal(float /*deltaTime*/) {}

    std::shared_ptr<T> _nextState;
    std::shared_ptr<T> _currentState;
};
