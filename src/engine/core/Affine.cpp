#include "engine/core/Affine.h"

namespace Engine {

Affine Affine::Compose(glm::vec3 position, glm::vec3 rotation, glm::vec3 scale) {
    Affine result{{scale.x, 0.0f}, {0.0f, scale.y}, position, scale.z};
    if (rotation.z != 0.0f) {
        const float radians = glm::radians(rotation.z);
        const float sine = std::sin(radians);
        const float cosine = std::cos(radians);
        result.X = glm::vec2(cosine, sine) * scale.x;
        result.Y = glm::vec2(-sine, cosine) * scale.y;
    }
    if (rotation.x != 0.0f || rotation.y != 0.0f) {
        const glm::vec2 tilt = glm::radians(glm::vec2(rotation));
        const Affine tilted{{std::cos(tilt.y), 0.0f}, {std::sin(tilt.x) * std::sin(tilt.y), std::cos(tilt.x)}};
        result.X = tilted.Vector(result.X);
        result.Y = tilted.Vector(result.Y);
    }
    return result;
}

Rect Affine::Bounds(const Rect& rect) const {
    const glm::vec2 size = glm::abs(X * rect.Width()) + glm::abs(Y * rect.Height());
    return Rect::FromCenter(Point(rect.Center()), size);
}

Affine Affine::Inverse() const {
    const auto reciprocal = [](float value) { return std::abs(value) > 1e-20f ? 1.0f / value : 0.0f; };
    const float k = reciprocal(Determinant());
    Affine inverse{glm::vec2(Y.y, -X.y) * k, glm::vec2(-Y.x, X.x) * k, glm::vec3(0.0f), reciprocal(DepthScale)};
    inverse.Origin = -inverse.Point(Origin);
    return inverse;
}

}
