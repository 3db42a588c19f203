#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Gradient.h"
#include "engine/render/Drawable.h"

#include <span>

namespace Engine {

// A band along a run of points: the base of lines and trails. The curve, the colours and the picture's width all run
// from 0 at its start to 1 at its end.
class Ribbon : public Drawable {
public:
    ENGINE_OBJECT(Ribbon);

    // Replaces the colour of the first stop, and leaves the others.
    void SetStartColor(Color color);
    Color StartColor() const { return Colors.Evaluate(0); }

    // In world units.
    float Width = 0.1F;
    Curve WidthCurve = Curve::Constant(1);
    Gradient Colors;
    std::shared_ptr<Engine::Sprite> Sprite;
    bool Additive = false;

protected:
    void DrawAlong(DrawList& list, std::span<const glm::vec2> worldPoints);

private:
    std::vector<Quad> _quads;
};

}
