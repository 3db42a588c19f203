#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

namespace Ostrel {

// Gives the canvas on its node the main camera whenever it has none.
class CanvasCameraSetter final : public Engine::Component {
public:
    ENGINE_OBJECT(CanvasCameraSetter);

private:
    void OnStart() override;
    void OnFrame() override;

    Engine::Ref<Engine::Canvas> canvas;
};

// Writes the fading of the canvas groups above into the widget's own alpha, so that a bright one is gone sooner.
class CanvasGroupPMAFader final : public Engine::Component {
public:
    ENGINE_OBJECT(CanvasGroupPMAFader);

private:
    void OnCreate() override;
    void OnFrame() override;

    int _power = 3;
    std::vector<Engine::Ref<Engine::CanvasGroup>> _canvasGroups;
    Engine::Ref<Engine::Widget> _graphic;
};

}
