#pragma once

#include "engine/core/Math.h"

namespace Engine {

// A placement in the plane. Depth rides along: it is scaled and shifted, and never mixes with x and y.
struct Affine {
    glm::vec2 X{1.0f, 0.0f};
    glm::vec2 Y{0.0f, 1.0f};
    glm::vec3 Origin{0.0f};
    float DepthScale = 1.0f;

    // Rotation is in degrees. Turning about x or y foreshortens, so a half turn mirrors. Inline, for the nodes that
    // compose their placements every frame.
    static Affine Compose(glm::vec3 position, glm::vec3 rotation, glm::vec3 scale);

    glm::vec2 Vector(glm::vec2 v) const { return X * v.x + Y * v.y; }
    glm::vec2 Point(glm::vec2 p) const { return Vector(p) + glm::vec2(Origin); }
    glm::vec3 Point(glm::vec3 p) const { return {Point(glm::vec2(p)), Origin.z + p.z * DepthScale}; }
    float Determinant() const { return X.x * Y.y - X.y * Y.x; }

    // The smallest upright rectangle around the placed one.
    Rect Bounds(const Rect& rect) const;

    // Always finite: what a zero scale has collapsed maps to zero.
    Affine Inverse() const;

    friend Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.Vector(inner.X), outer.Vector(inner.Y), outer.Point(inner.Origin),
                outer.DepthScale * inner.DepthScale};
    }
    friend bool operator==(const Affine&, const Affine&) = default;
};

inline Affine Affine::Compose(glm::vec3 position, glm::vec3 rotation, glm::vec3 scale) {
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

}
