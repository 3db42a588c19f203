/*
 * Counts down while there is no pointer input and switches the target frame rate between a waking
 * and a sleeping value.
 */
#include "kit/effects/utility/TargetFrameController.h"

#include "engine/async/Time.h"
#include "engine/core/Describe.h"
#include "engine/platform/Input.h"

namespace Ostrel {

using namespace Engine;

void TargetFrameController::Reset() {
    const int rate = Time::TargetFrameRate();
    // A target of 30 gives 30 awake and 10 asleep, while 60 or -1 gives 60 and 15.
    const bool slow = rate < 60 && rate != -1;
    _targetFPS = slow ? 30 : 60;
    _sleepFPS = slow ? 10 : 15;
}

void TargetFrameController::OnStart() {
    ResetTimer();
    Reset();
}

void TargetFrameController::OnFrame() {
    if (!_DoTargetFrameControll)
        return;
    // At the sleeping rate a whole tap can fall between two frames.
    if (Service<Input>().PointerHeld() || Service<Input>().PointerPressed())
        ResetTimer();
    if (_currentTime <= 0)
        return Time::SetTargetFrameRate(_sleepFPS);
    _currentTime -= Time::Delta();
    // Only ever raises the rate, so a higher target set elsewhere survives.
    Time::SetTargetFrameRate(std::max(Time::TargetFrameRate(), _targetFPS));
}

ENGINE_DESCRIBE(Ostrel::TargetFrameController, Component) {
    ENGINE_METHODS(SetTimer);
}

}
