/*
 * Turns the shared clock into writes of one chosen channel. Enabling and stopping both show the
 * value at time 0, and frames write only while playing and before the end.
 */
#include "kit/effects/material/ColorUpdater.h"

#include "engine/core/Describe.h"

namespace Ostrel {

void ColorUpdater::Stop() {
    _currentTime = 0;
    _play = false;
    Write(0);
}

void ColorUpdater::OnEnable() {
    Begin();
    // Needs the target that Begin finds. It acts only if an earlier write has already added a
    // modifier.
    _target.ResetMaterial();
    Write(0);
}

void ColorUpdater::OnFrame() {
    // The end is tested before time passes, so the frame that crosses it still writes, with t
    // clamped to exactly 1.
    if (_play && !HasEnded())
        Write(Tick());
}

void ColorUpdater::Write(float t) {
    // Before the first write, which would otherwise land in the material that other widgets share.
    if (_colorType != ColorType::Curves && _colorType != ColorType::Gradient)
        _target.AddModifier();

    switch (_colorType) {
    case ColorType::Curves:
        return _target.SetColor(CurvesAt(t));
    case ColorType::Gradient:
        return _target.SetColor(GradientAt(_gradient, t));
    case ColorType::Additive:
        return WriteAdditive(t);
    case ColorType::Grayscale:
        return WriteGrayscale(t);
    case ColorType::Dissolve:
        return WriteDissolve(t);
    }
}

ENGINE_DESCRIBE(Ostrel::ColorUpdater, MaterialAnimator) {
    ENGINE_FIELDS(_colorType);
    ENGINE_METHODS(Play, Stop);
}

}
