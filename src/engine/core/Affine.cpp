/*
 * Bounds adds up the absolute extents of both axes; Inverse divides by the determinant.
 */
#include "engine/core/Affine.h"

namespace Engine {

Rect Affine::Bounds(const Rect& rect) const {
    const glm::vec2 size = glm::abs(X * rect.Width()) + glm::abs(Y * rect.Height());
    return Rect::FromCenter(Point(rect.Center()), size);
}

Affine Affine::Inverse() const {
    const auto reciprocal = [](float value) { return std::abs(value) > 1e-20f ? 1.0f / value : 0.0f; };
    const float k = reciprocal(Determinant());
    Affine inverse{glm::vec2(Y.y, -X.y) * k, glm::vec2(-Y.x, X.x) * k, glm::vec3(0.0f), reciprocal(DepthScale)};
    // Origin is still zero here, so Point applies just the inverted axes and depth scale.
    inverse.Origin = -inverse.Point(Origin);
    return inverse;
}

}
