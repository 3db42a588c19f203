/*
 * Maps names to shared states and runs one of them. A change calls OnExit on the old state and
 * OnEnter on the new one before it returns, and the two update calls go to the current state, if
 * there is one.
 */
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

class State {
public:
    virtual ~State() = default;

    // Null when no state came before. OnExit likewise gets null when none follows.
    virtual void OnEnter(State* prevState) = 0;
    virtual void OnUpdate(float deltaTime) = 0;
    virtual void OnLateUpdate(float deltaTime) = 0;
    virtual void OnExit(State* nextState) = 0;
};

// Named states that change at once.
template <class T>
class StateMachine {
public:
    // The first state under a key stays.
    void AddState(std::string key, std::shared_ptr<T> stateBase) {
        _states.try_emplace(std::move(key), std::move(stateBase));
    }

    std::shared_ptr<T> GetState(const std::string& stateName) const {
        const auto found = _states.find(stateName);
        return found == _states.end() ? nullptr : found->second;
    }

    void ChangeState(std::shared_ptr<T> state) {
        const auto previous = _currentState;
        if (state == previous)
            return;
        if (previous)
            previous->OnExit(state.get());
        if (state)
            state->OnEnter(previous.get());
        // Set last, so during OnExit and OnEnter the old state is still current, and this
        // assignment overrides a change made inside them.
        _currentState = std::move(state);
    }

    void ChangeState(const std::string& stateName) {
        // An unknown name, or one stored with a null state, changes nothing.
        if (auto state = GetState(stateName))
            ChangeState(std::move(state));
    }

    void OnUpdate(float deltaTime) {
        // The copy keeps the state alive if its own update switches away from it.
        if (const auto current = _currentState)
            current->OnUpdate(deltaTime);
    }

    void LateUpdate(float deltaTime) {
        if (const auto current = _currentState)
            current->OnLateUpdate(deltaTime);
    }

    // The current state stays.
    void Clear() { _states.clear(); }

private:
    std::shared_ptr<T> _currentState;
    std::unordered_map<std::string, std::shared_ptr<T>> _states;
};
