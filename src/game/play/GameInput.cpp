/*
 * Blocks taps with one timed lock and a list of sources, and IsLock is true while either remains.
 */
#include "game/play/GameInput.h"

#include <algorithm>

namespace Game {

bool InputLock::Complete(float deltaTime) {
    // With a duration of 0.5 and steps of 0.3, the timer reaches 0.6 on the second call and the
    // third ends the lock.
    if (Timer >= Duration)
        return true;
    Timer += deltaTime;
    return false;
}

bool GameInput::AddInputLock(const IInputLock& source) {
    if (std::ranges::count(LockContainer, &source) != 0)
        return false;
    // Only the address is kept, so a source must be removed before it dies or taps stay blocked.
    LockContainer.push_back(&source);
    return true;
}

bool GameInput::RemoveIPause(const IInputLock& source) {
    const auto found = std::ranges::find(LockContainer, &source);
    if (found == LockContainer.end())
        return false;
    LockContainer.erase(found);
    return true;
}

void GameInput::OnUpdate(float /*unscaledDt*/, float deltaTime) {
    if (_internalLock && _internalLock->Complete(deltaTime))
        _internalLock.reset();
}

}
