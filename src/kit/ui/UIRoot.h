#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Canvas;
}

namespace Mox::UI {

// Points the two permanent canvases at each scene's main camera.
class UIRoot final : public Engine::Component {
public:
    ENGINE_OBJECT(UIRoot);

    Engine::Ref<Engine::Canvas> BaseCanvas;
    Engine::Ref<Engine::Canvas> System;

private:
    void OnCreate() override;
    void SetUpCanvases();
};

}
