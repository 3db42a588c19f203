/*
 * Compares the slider's value with the last one seen once per frame and hands a new value to a
 * subclass, which tints images or flashes the handle. Creation stores the current value, so the
 * starting value itself triggers nothing. Without a slider the frame check stays idle.
 */
#include "kit/effects/sliders/SliderEffects.h"

#include "engine/animation/Tween.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"

#include <limits>

namespace Ostrel {

using namespace Engine;

void SliderWatcher::OnCreate() {
    _slider = GetNode().Get<Slider>();
    if (!_slider)
        return Log::Error("The slider is missing on {}", GetNode().Path());
    _gauge = _slider->Fill ? _slider->Fill->GetNode().Get<Image>() : nullptr;
    _handle = _slider->Handle ? _slider->Handle->GetNode().Get<Image>() : nullptr;
    _oldValue = _slider->Value();
}

void SliderWatcher::OnFrame() {
    // The threshold is the smallest positive float, so in effect any difference counts.
    if (_slider && std::abs(_slider->Value() - _oldValue) > std::numeric_limits<float>::denorm_min()) {
        _oldValue = _slider->Value();
        OnValueChanged(_oldValue);
    }
}

void SliderColorUpdater::OnValueChanged(float value) {
    const Color color = _gradient.Evaluate(value);
    if (_updateGauge && _gauge)
        _gauge->Color = color;
    if (_updateHandle && _handle)
        _handle->Color = color;
}

void SliderHandleFader::OnValueChanged(float /*value*/) {
    if (_fading || !_handle)
        return;
    // Changes that arrive during a fade are dropped. With the default curve the alpha reaches 1 at
    // a tenth of the time, holds until half and ends at 0, when the node is switched off.
    _fading = true;
    _handle->SetAlpha(0);
    _handle->GetNode().SetActive(true);
    Tween::To(*_handle, "Color.a", 1.0F, _duation).Eased(_fade).OnComplete([self = Ref(this), handle = _handle] {
        if (self)
            self->_fading = false;
        handle->GetNode().SetActive(false);
    });
}

ENGINE_DESCRIBE(Ostrel::SliderWatcher, Component) {}

ENGINE_DESCRIBE(Ostrel::SliderColorUpdater, SliderWatcher) {
    ENGINE_FIELDS(_gradient, _updateGauge, _updateHandle);
}

ENGINE_DESCRIBE(Ostrel::SliderHandleFader, SliderWatcher) {
    ENGINE_FIELDS(_duation, _fade);
}

}
