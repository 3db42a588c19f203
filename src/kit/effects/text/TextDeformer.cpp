/*
 * Moves the corners of each visible character by weights that depend on its distance from an edge
 * line. Distances are in units of the rect's width, or half of it when mirrored, and are read
 * before any corner moves, so the steps below don't disturb each other's weights.
 */
#include "kit/effects/text/TextDeformer.h"

#include "engine/core/Describe.h"

#include <ranges>

namespace Ostrel {

using namespace Engine;

float TextDeformer::Weight(float u) const {
    // With an exponent of 2, a point half a length from the edge weighs 0.25. A zero base with a
    // negative exponent gives infinity, which becomes 0.
    const float weight = std::pow(_reverse_x ? std::abs(u) : std::max(0.0F, 1 - std::abs(u)), _exponential);
    return std::isfinite(weight) ? weight : 0;
}

void TextDeformer::Deform(Characters characters) {
    const Rect rect = _text->GetRect().LocalRect();
    const float length = _mirror ? rect.Width() / 2 : rect.Width();
    const float edge = rect.Min.x + length;
    if (length == 0)
        return;

    for (TextCharacter& character : characters | std::views::filter(&TextCharacter::Visible)) {
        auto& [bottomLeft, topLeft, topRight, bottomRight] = character.Corners;
        const float uLeft = (edge - bottomLeft.x) / length;
        const float uRight = (edge - bottomRight.x) / length;
        const float left = Weight(uLeft);
        const float right = Weight(uRight);
        // Mirrored text has characters beyond the centre, where the horizontal effects change
        // sign.
        const float side = uLeft + uRight > 0 ? 1 : -1;

        // The default strength gives 50 units, split by the default pivot into 25 up and 25 down
        // at full weight.
        const float stretch = _strength * 500;
        bottomLeft.y -= stretch * left * _pivot;
        topLeft.y += stretch * left * (1 - _pivot);
        topRight.y += stretch * right * (1 - _pivot);
        bottomRight.y -= stretch * right * _pivot;

        const float slant = side * _slope * 100 * (1 + 2 * right * right);
        topLeft.x += slant;
        topRight.x += slant;

        const float shift = side * _space * 500 * (_reverse_x ? -right * right : left * left);
        for (glm::vec2& corner : character.Corners)
            corner.x += shift;

        const float widening = side * right * right * _scale * 100;
        (side > 0 ? topRight : topLeft).x += widening;
        (side > 0 ? bottomRight : bottomLeft).x += widening;
    }
}

ENGINE_DESCRIBE(Ostrel::TextDeformer, TextShaper) {
    ENGINE_FIELDS(_strength, _exponential, _pivot, _slope, _scale, _space, _reverse_x, _mirror);
}

}
