#pragma once

#include "kit/effects/material/MaterialAnimator.h"

namespace Ostrel {

// Animates one channel. This Component is obsolete. Use MaterialUpdater instead.
class ColorUpdater final : public MaterialAnimator {
public:
    ENGINE_OBJECT(ColorUpdater);

    enum class ColorType { Curves, Gradient, Additive, Grayscale, Dissolve };
    BOOST_DESCRIBE_NESTED_ENUM(ColorType, Curves, Gradient, Additive, Grayscale, Dissolve)

    void Play() { _play = true; }
    // Shows the channel's first value.
    void Stop();

private:
    void OnEnable() override;
    void OnFrame() override;

    void Write(float t);

    ColorType _colorType = ColorType::Curves;
};

}
