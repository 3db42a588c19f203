#pragma once

#include "engine/scene/Component.h"

namespace Ostrel {

// Lowers the frame rate after two minutes without a touch. All instances share one countdown, and each runs it down.
class TargetFrameController final : public Engine::Component {
public:
    ENGINE_OBJECT(TargetFrameController);

    static void ResetTimer() { _currentTime = _sleepTime; }
    // Picks the waking and the sleeping rate by the present target rate.
    static void Reset();
    void SetTimer(float time) { _currentTime = time; }

    static inline bool _DoTargetFrameControll = true;

private:
    void OnStart() override;
    void OnFrame() override;

    static constexpr float _sleepTime = 120;
    static inline int _targetFPS = 60;
    static inline int _sleepFPS = 15;
    static inline float _currentTime = 0;
};

}
