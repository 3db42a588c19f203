#pragma once

#include "kit/effects/material/MaterialAnimator.h"

namespace Engine {
class Image;
}

namespace Ostrel {

// Animates any mix of colour and shader effects of what is drawn on its node.
class MaterialUpdater final : public MaterialAnimator {
public:
    ENGINE_OBJECT(MaterialUpdater);

    enum class ColorType { Curves, Gradient };
    BOOST_DESCRIBE_NESTED_ENUM(ColorType, Curves, Gradient)

    // A change of direction goes on from the present look. A pass that has ended starts again.
    void PLAY() { Run(false); }
    void REWIND() { Run(true); }
    void PAUSE() { _play = false; }
    // Drops the shader effects; a colour stays as it is.
    void STOP();

private:
    void OnEnable() override;
    void OnFrame() override;

    void Run(bool rewind);
    void WriteOutline(float t) const;
    void WriteRotation(float t) const;

    bool _isColor = false;
    ColorType _colorType = ColorType::Curves;
    bool _isAdditive = false;
    bool _isGrayscale = false;
    bool _isDissolve = false;
    bool _isOutline = false;
    Engine::Curve _outlineThickness = Engine::Curve::Constant(0.5F);
    Engine::Gradient _outlineColor;
    bool _isRotMeshImg = false;
    // In turns.
    Engine::Curve _x;
    Engine::Curve _y;
    Engine::Curve _z;
    bool _isTextureOffset = false;
    std::string _texturePropertyName = "_AdditiveTex";
    Engine::Curve _textureOffsetX = {{0, 1}, {1, 0}};
    Engine::Curve _textureOffsetY;

    Engine::Ref<Engine::Image> _image;
    bool _isRewind = false;
    Engine::PropertyId _texturePropertyNameID;
};

}
