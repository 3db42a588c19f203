/*
 * Offers public fields to set from outside, and a camera reference that stays empty until Cam is
 * first called.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

// A developer's camera settings, beside a camera.
class DebugCam final : public Engine::Component {
public:
    ENGINE_OBJECT(DebugCam);

    Engine::Ref<Engine::Camera> Cam();

    Engine::Ref<Engine::Node> Target;
    float MinSize = 0;
    float MaxSize = 0;
    float ZoomSpeed = 0;

private:
    Engine::Ref<Engine::Camera> _cam;
};
