#pragma once

#include "kit/effects/text/TextShaper.h"

namespace Ostrel {

// Stretches and shears the characters more and more towards the right edge, or towards the centre when mirrored.
class TextDeformer final : public TextShaper {
public:
    ENGINE_OBJECT(TextDeformer);

private:
    void Deform(Characters characters) override;
    float Weight(float u) const;

    float _strength = 0.1F;
    float _exponential = 1;
    // The share of the stretch that goes downwards.
    float _pivot = 0.5F;
    float _slope = 0;
    float _scale = 0.1F;
    float _space = 0.1F;
    // Grows towards the far edge instead.
    bool _reverse_x = false;
    bool _mirror = false;
};

}
