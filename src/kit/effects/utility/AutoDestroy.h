#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <optional>

namespace Ostrel {

// Destroys its node some time after it was enabled, or when it is disabled before that. Not for pooled templates.
class AutoDestroy final : public Engine::Component {
public:
    ENGINE_OBJECT(AutoDestroy);

    using Action = std::function<void(Engine::Node&)>;

    // With 0, enabling starts no timer.
    float AutoDestroyTime() const { return autoDestroyTime; }
    void SetAutoDestroyTime(float time) { autoDestroyTime = time; }
    // When the time is up, the action runs in place of the destruction.
    void ResetTimer(float time, Action customAction = {});

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Routine Timer(float time, Action customAction);

    float autoDestroyTime = 0;
    std::optional<Engine::RoutineHandle> _coTimer;
};

}

namespace Corvane {
using Ostrel::AutoDestroy;
}
