/*
 * Spreads the visible characters along a curve that starts at the node's origin and is shaped by
 * three other nodes. The points are converted to local space once per drawing, and each character
 * is then turned along the curve and moved onto it.
 */
#include "kit/effects/text/TextSpliner.h"

#include "engine/core/Describe.h"
#include "kit/effects/EffectSupport.h"
#include "kit/effects/Splines.h"

#include <ranges>

namespace Ostrel {

using namespace Engine;

void TextSpliner::OnEnable() {
    // Only a label that has no characters yet gets its pivot at the middle of the left side.
    if (auto* label = GetNode().Get<Label>(); label && label->Layout().Characters().empty())
        label->GetRect().SetPivot({0, 0.5F});
    EnsureChild(_end, GetNode(), "End", {200, 0});
    EnsureChild(_control1, GetNode(), "CP1", {50, 50});
    EnsureChild(_control2, GetNode(), "CP2", {150, -50});
    // Comes last because it draws at once, and Deform leaves the text plain while one of the three
    // nodes is absent.
    TextShaper::OnEnable();
}

void TextSpliner::Deform(Characters characters) {
    if (characters.size() < 2 || !_end || !_control1 || !_control2)
        return;
    const Affine toLocal = GetNode().WorldTransform().Inverse();
    // A child's own position is right even while the text is scaled to nothing, as in a popup that springs in.
    const auto local = [&](const Node& node) -> glm::vec2 {
        return node.Parent() == &GetNode() ? node.Position() : toLocal.Point(node.WorldPosition());
    };
    const auto placeAt = [end = local(*_end), first = local(*_control1), second = local(*_control2)](float share) {
        return Bezier(glm::vec2(0), end, first, second, share);
    };

    const Extent extent(characters);
    for (TextCharacter& character : characters | std::views::filter(&TextCharacter::Visible)) {
        const glm::vec2 centre = CentreOf(character);
        // A lone visible character goes to the start of the curve.
        const float share = extent.ShareOf(centre, 0);
        const glm::vec2 place = placeAt(share);
        TurnToFollow(character, placeAt(share + 0.01F) - place);
        // The centre lands exactly on the curve, so height differences between the characters'
        // centres are not kept.
        for (glm::vec2& corner : character.Corners)
            corner += place - centre;
    }
}

ENGINE_DESCRIBE(Ostrel::TextSpliner, TextShaper) {
    ENGINE_FIELDS(_end, _control1, _control2);
}

}
