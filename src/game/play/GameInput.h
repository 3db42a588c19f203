#pragma once

#include <optional>
#include <vector>

namespace Game {

// A reason to ignore taps. Only its address counts.
class IInputLock {};

struct InputLock {
    // The timer is tested before it grows.
    bool Complete(float deltaTime);

    float Duration = 0;
    float Timer = 0;
};

// Decides whether taps reach the monsters and the bucket.
class GameInput {
public:
    bool IsLock() const { return _internalLock || !LockContainer.empty(); }

    // Replaces the timed lock, which runs out even while the play is paused.
    void AddLock(float duration) { _internalLock = InputLock{duration}; }
    // False when it was registered already, or was not.
    bool AddInputLock(const IInputLock& source);
    bool RemoveIPause(const IInputLock& source);

    void OnUpdate(float unscaledDt, float deltaTime);

    // A source that is appended here twice has to be removed twice.
    std::vector<const IInputLock*> LockContainer;

private:
    std::optional<InputLock> _internalLock;
};

}
