/*
 * Draws a text at its node by laying it out in an empty box at the origin and scaling the result
 * into the world. Draw calls Set each time, which does new work only when the text or format
 * changed; colours, outline and CharacterSize need no new layout.
 */
#include "engine/text/WorldText.h"

#include "engine/content/Content.h"
#include "engine/core/Describe.h"
#include "engine/scene/Node.h"

ENGINE_DESCRIBE(Engine::WorldText, Engine::MeshRenderer) {
    ENGINE_FIELDS(Text, Font, FontSize, CharacterSize, Anchor, Alignment, Bold, RichText, Color, OutlineWidth,
                  OutlineColor, ShadowOffset);
}

namespace Engine {

void WorldText::OnStart() {
    if (!Font)
        Font = Content::Get().Load<Engine::Font>("fonts/title");
}

void WorldText::Draw(DrawList& list) {
    // Relies on the row by row order of TextAnchor: LowerCenter is 7, so column 1 and row 2, which
    // is Bottom.
    const int anchorColumn = static_cast<int>(Anchor) % 3;
    const int anchorRow = static_cast<int>(Anchor) / 3;
    const TextFormat format{.Font = Font,
                            .Size = FontSize,
                            .Alignment = Alignment,
                            .VerticalAlignment = static_cast<VerticalAlignment>(anchorRow),
                            .Wrap = false,
                            .RichText = RichText,
                            .Bold = Bold};
    _layout.Set(Text, format, {});

    // The lines were aligned around zero; the block as a whole hangs from its anchor.
    const float shift = _layout.Size().x * static_cast<float>(static_cast<int>(Alignment) - anchorColumn) / 2;
    const float scale = CharacterSize / 10;
    const Affine placement{{scale, 0}, {0, scale}, {shift * scale, 0, 0}};
    // The shadow takes the outline's colour.
    _layout.Draw(list, GetNode().WorldTransform() * placement,
                 {Color, OutlineWidth, OutlineColor, ShadowOffset, OutlineColor}, Material.get());
}

} // namespace Engine
