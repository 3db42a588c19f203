#pragma once

#include "engine/core/Curve.h"
#include "kit/effects/text/TextShaper.h"

namespace Ostrel {

// Lays the characters on an arc.
class TextRotator final : public TextShaper {
public:
    ENGINE_OBJECT(TextRotator);

    // Of the last drawing.
    float radius = 0;

private:
    void OnEnable() override;
    void OnFrame() override;
    void Deform(Characters characters) override;

    float _radius = 300;
    bool _local_rotate = true;
    // The lower arc.
    bool _reverse = false;
    // The arc's middle stays on the text's line.
    bool _center = true;
    float _min_angle = 70;
    float _max_angle = 110;
    float _min_angle_sub = 0;
    float _max_angle_sub = 0;
    bool _unFoldWhenEnable = false;
    float _unFoldDuration = 0.5F;
    Engine::Curve _unFoldCurve = Engine::Curve::Smooth();
    // The radius grows by the weight for each further base length of text.
    int _stringLengthBase = 1;
    float _stringLengthWeight = 0;

    float _unfoldTime = 0;
    float _unfoldWeight = 1;
};

}
