/*
 * Plays any number of channels off one clock, forwards or backwards. The clock itself only counts
 * up while playing; rewinding reads the channels at 1 minus the elapsed share. Enabling and STOP
 * both reset the target and forget the cached property ID.
 */
#include "kit/effects/material/MaterialUpdater.h"

#include "engine/core/Describe.h"
#include "engine/ui/Image.h"

namespace Ostrel {

using namespace Engine;

void MaterialUpdater::Run(bool rewind) {
    _play = true;
    // Mirroring the time keeps the look when the direction changes. With a duration of 2, 0.5
    // seconds forwards shows t = 0.25; the time becomes 1.5, and 1 - 0.75 is 0.25 again.
    if (HasEnded())
        _currentTime = 0;
    else if (_currentTime > 0 && _isRewind != rewind)
        _currentTime = _duration - _currentTime;
    _isRewind = rewind;
}

void MaterialUpdater::STOP() {
    _currentTime = 0;
    _play = false;
    _target.Reset();
    _texturePropertyNameID = {};
}

void MaterialUpdater::OnEnable() {
    Begin();
    // Mesh rotation is a field of the image and not a material property, so it does not go through
    // the target.
    _image = GetNode().Get<Image>();
    _target.Reset();
    _texturePropertyNameID = {};
}

void MaterialUpdater::OnFrame() {
    if (!_play)
        return;
    // Only the effects that write shader properties need a material of their own; colour and
    // rotation do not.
    if (_isAdditive || _isGrayscale || _isDissolve || _isOutline || _isTextureOffset)
        _target.AddModifier();
    // Tested before the tick, so the last pass still writes the end value: t = 1, or 0 when
    // rewinding.
    if (HasEnded())
        return;

    const float elapsed = Tick();
    const float t = _isRewind ? 1 - elapsed : elapsed;
    if (_isColor)
        _target.SetColor(_colorType == ColorType::Gradient ? GradientAt(_gradient, t) : CurvesAt(t));
    if (_isAdditive)
        WriteAdditive(t);
    if (_isGrayscale)
        WriteGrayscale(t);
    if (_isDissolve)
        WriteDissolve(t);
    if (_isOutline)
        WriteOutline(t);
    if (_isRotMeshImg)
        WriteRotation(t);
    if (_isTextureOffset) {
        // The ID is looked up once and kept, so a new name counts only after STOP or enabling.
        if (!_texturePropertyNameID)
            _texturePropertyNameID = _texturePropertyName;
        _target.SetTextureOffset(_texturePropertyNameID, {_textureOffsetX.Evaluate(t), _textureOffsetY.Evaluate(t)});
    }
}

void MaterialUpdater::WriteOutline(float t) const {
    PropertyBlock* properties = _target.Properties();
    if (!properties)
        return;
    const float thickness = _outlineThickness.Evaluate(t);
    // A thickness of 0.5 is written as 0.025 here, while a widget also gets the plain 0.5 as its
    // width.
    properties->SetFloat("_OutlineThickness", thickness * 0.05F);
    if (_target.IsWidget())
        properties->SetFloat("_OutlineWidth", thickness);
    properties->SetColor("_OutlineColor", GradientAt(_outlineColor, t));
}

void MaterialUpdater::WriteRotation(float t) const {
    if (!_image || _image->Mode != ImageMode::CustomMesh)
        return;
    // Whole turns drop out and the sign stays: 1.25 turns give 90 degrees, and -0.25 turns give
    // -90.
    const auto degrees = [t](const Curve& turns) { return std::fmod(turns.Evaluate(t) * 360, 360.0F); };
    _image->meshRotate = {degrees(_x), degrees(_y), degrees(_z)};
}

ENGINE_DESCRIBE(Ostrel::MaterialUpdater, MaterialAnimator) {
    ENGINE_FIELDS(_isColor, _colorType, _isAdditive, _isGrayscale, _isDissolve, _isOutline, _outlineThickness,
                  _outlineColor, _isRotMeshImg, _x, _y, _z, _isTextureOffset, _texturePropertyName, _textureOffsetX,
                  _textureOffsetY);
    ENGINE_METHODS(PLAY, REWIND, PAUSE, STOP);
}

}
