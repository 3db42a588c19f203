/*
 * Redraws the label's characters from a fresh layout and passes them to the subclass, on enabling
 * and whenever the label reports a reshape. The helpers measure where characters lie and turn
 * them, and the measuring has to come before the moving.
 */
#include "kit/effects/text/TextShaper.h"

#include "engine/core/Describe.h"

#include <ranges>

namespace Ostrel {

using namespace Engine;

TextShaper::Extent::Extent(Characters characters) {
    // With no visible character the span stays 0, which keeps ShareOf from dividing by it.
    auto visible = characters | std::views::filter(&TextCharacter::Visible);
    if (visible.empty())
        return;
    First = CentreOf(visible.front());
    Span = glm::distance(First, CentreOf(visible.back()));
}

// Right only for an upright box, as it reads x from the bottom corners and y from the left ones.
// Take the centre before turning a character.
glm::vec2 TextShaper::CentreOf(const TextCharacter& character) {
    const auto& [bottomLeft, topLeft, topRight, bottomRight] = character.Corners;
    return {(bottomLeft.x + bottomRight.x) / 2, (bottomLeft.y + topLeft.y) / 2};
}

glm::vec2 TextShaper::RotateAround(glm::vec2 vec, glm::vec2 center, float rotDegrees) {
    return Affine::Compose({center, 0}, {0, 0, rotDegrees}, glm::vec3(1)).Point(vec - center);
}

void TextShaper::TurnToFollow(TextCharacter& character, glm::vec2 direction) {
    const glm::vec2 up = character.Corners[1] - character.Corners[0];
    const float cross = direction.x * up.y - direction.y * up.x;
    // A path to the right is 90 degrees from an upright character, so nothing turns; a path
    // straight up gives 0 and a turn of 90.
    const float angle = glm::degrees(std::atan2(cross, glm::dot(direction, up)));
    const glm::vec2 centre = CentreOf(character);
    for (glm::vec2& corner : character.Corners)
        corner = RotateAround(corner, centre, 90 - angle);
}

void TextShaper::UpdateTextMesh() {
    if (!_text)
        _text = GetNode().Get<Label>();
    if (!_text)
        return;
    const Characters characters = _text->RebuildLayout().Characters();
    if (GetNode().IsActiveInHierarchy() && _text->IsEnabled() && !characters.empty())
        Deform(characters);
}

void TextShaper::OnEnable() {
    _text = GetNode().Get<Label>();
    if (_text)
        _reshaped = _text->Reshaped.Connect([this] { UpdateTextMesh(); });
    UpdateTextMesh();
}

void TextShaper::OnDisable() {
    _reshaped.Disconnect();
    if (_text)
        _text->RebuildLayout();
}

ENGINE_DESCRIBE(Ostrel::TextShaper, Component) {
    ENGINE_METHODS(UpdateTextMesh);
}

}
