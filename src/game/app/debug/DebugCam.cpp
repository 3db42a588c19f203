/*
 * Looks up the camera on its own node when first asked, and again whenever the kept reference is
 * empty.
 */
#include "game/app/debug/DebugCam.h"

#include "engine/core/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

ENGINE_DESCRIBE(DebugCam, Engine::Component) {
    ENGINE_FIELDS(Target, MinSize, MaxSize, ZoomSpeed);
}

Engine::Ref<Engine::Camera> DebugCam::Cam() {
    if (!_cam)
        _cam = GetNode().Get<Engine::Camera>();
    return _cam;
}
