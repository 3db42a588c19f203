/*
 * Places each visible character on a circle by its share of the way from the first to the last,
 * and can turn it along the arc. While unfolding, each frame advances a weight that scales the
 * radius and has the base class redraw from the plain layout.
 */
#include "kit/effects/text/TextRotator.h"

#include "engine/async/Time.h"
#include "engine/core/Describe.h"
#include "kit/effects/EffectSupport.h"

#include <ranges>

namespace Ostrel {

using namespace Engine;

void TextRotator::OnEnable() {
    _unfoldTime = 0;
    TextShaper::OnEnable();
}

void TextRotator::OnFrame() {
    // The time is tested before it advances, so the frame that passes the end is still drawn.
    if (!_unFoldWhenEnable || _unfoldTime > _unFoldDuration)
        return;
    _unfoldTime += Time::Delta();
    _unfoldWeight = _unFoldCurve.Evaluate(NormalizedTime(_unfoldTime, _unFoldDuration));
    UpdateTextMesh();
}

void TextRotator::Deform(Characters characters) {
    // Invisible characters count too. With a base of 10, a weight of 0.5 and a radius of 300, 20
    // characters give a radius of 450.
    const float lengths = static_cast<float>(characters.size()) / static_cast<float>(std::max(_stringLengthBase, 1));
    radius = _unfoldWeight * (_radius + _stringLengthWeight * _radius * std::max(0.0F, lengths - 1));

    const float side = _reverse ? -1 : 1;
    const float firstAngle = _min_angle + _min_angle_sub;
    const float sweep = _max_angle + _max_angle_sub - firstAngle;
    const auto placeAt = [&](float share) {
        const float angle = glm::radians(side * (firstAngle + share * sweep));
        // An angle of 90 degrees is the top of the circle, and smaller ones lie to its left. A
        // negated angle keeps x and flips y.
        return radius * glm::vec2(-std::cos(angle), std::sin(angle));
    };

    const Extent extent(characters);
    for (TextCharacter& character : characters | std::views::filter(&TextCharacter::Visible)) {
        const glm::vec2 centre = CentreOf(character);
        const float share = extent.ShareOf(centre, 0.5F);
        const glm::vec2 place = placeAt(share);
        if (_local_rotate)
            TurnToFollow(character, placeAt(share + 0.001F) - place);
        const float lift = centre.y - extent.First.y - (_center ? side * radius : 0);
        for (glm::vec2& corner : character.Corners)
            corner += place - centre + glm::vec2(0, lift);
    }
}

ENGINE_DESCRIBE(Ostrel::TextRotator, TextShaper) {
    ENGINE_FIELDS(_radius, _local_rotate, _reverse, _center, _min_angle, _max_angle, _min_angle_sub, _max_angle_sub,
                  _unFoldWhenEnable, _unFoldDuration, _unFoldCurve, _stringLengthBase, _stringLengthWeight);
}

}
