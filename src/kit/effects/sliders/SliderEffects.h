#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace Ostrel {

// The base of the components that react when the value of the slider on their node has changed.
class SliderWatcher : public Engine::Component {
public:
    ENGINE_OBJECT(SliderWatcher);

protected:
    virtual void OnValueChanged(float value) = 0;

    Engine::Ref<Engine::Image> _gauge;
    Engine::Ref<Engine::Image> _handle;

private:
    void OnCreate() override;
    void OnFrame() override;

    Engine::Ref<Engine::Slider> _slider;
    float _oldValue = 0;
};

// Tints the fill and the handle by the value, from its first change on.
class SliderColorUpdater final : public SliderWatcher {
public:
    ENGINE_OBJECT(SliderColorUpdater);

private:
    void OnValueChanged(float value) override;

    Engine::Gradient _gradient;
    bool _updateGauge = true;
    bool _updateHandle = false;
};

// Shows the handle for a moment. A fade is never interrupted.
class SliderHandleFader final : public SliderWatcher {
public:
    ENGINE_OBJECT(SliderHandleFader);

private:
    void OnValueChanged(float value) override;

    float _duation = 1;
    Engine::Curve _fade = {{0, 0}, {0.1F, 1}, {0.5F, 1}, {1, 0}};
    bool _fading = false;
};

}
