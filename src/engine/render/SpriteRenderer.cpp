/*
 * Draws a node's sprite plain, sliced or tiled. Area gives the rectangle in the node's space and
 * Flipped the transform, and both the bounds and the drawing go through these two, so they agree
 * on where the sprite is.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/render/Slicing.h"
#include "engine/scene/Node.h"

ENGINE_DESCRIBE(Engine::SpriteRenderer, Engine::Drawable) {
    ENGINE_FIELDS(Sprite, Color, FlipX, FlipY, DrawMode, Size);
}

ENGINE_DESCRIBE(Engine::SpriteMask, Engine::Component) {
    ENGINE_FIELDS(Sprite);
}

namespace Engine {

Rect SpriteRenderer::LocalBounds() const {
    return Flipped({}).Bounds(Area());
}

Rect SpriteRenderer::WorldBounds() const {
    return Flipped(GetNode().WorldTransform()).Bounds(Area());
}

// Plain mode takes its size from the sprite and ignores Size; the other modes spread Size around
// the same pivot.
Rect SpriteRenderer::Area() const {
    if (!Sprite)
        return {};
    return DrawMode == SpriteDrawMode::Simple ? Sprite->Bounds() : Rect::FromSize(-Sprite->Pivot * Size, Size);
}

// Negating an axis mirrors around the node's origin, which is where the pivot lies, so an
// off-centre sprite moves to the pivot's other side.
Affine SpriteRenderer::Flipped(Affine transform) const {
    if (FlipX)
        transform.X = -transform.X;
    if (FlipY)
        transform.Y = -transform.Y;
    return transform;
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!Sprite)
        return;
    const Paint paint(Sprite.get(), Material.get(), &Properties);
    const Affine toWorld = Flipped(GetNode().WorldTransform());
    if (DrawMode == SpriteDrawMode::Simple) {
        list.AddSprite(paint, toWorld, Color);
        return;
    }

    // The member vector is reused to keep its capacity between frames.
    _quads.clear();
    if (DrawMode == SpriteDrawMode::Sliced)
        AppendSliced(_quads, *Sprite, Area(), 1 / Sprite->PixelsPerUnit, Color);
    else
        AppendTiled(_quads, *Sprite, Area(), 1 / Sprite->PixelsPerUnit, Color);
    list.AddQuads(paint, toWorld, _quads);
}

} // namespace Engine
