#pragma once

#include "engine/core/Affine.h"
#include "engine/render/Drawable.h"

namespace Engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };
BOOST_DESCRIBE_ENUM(SpriteDrawMode, Simple, Sliced, Tiled)

class SpriteRenderer final : public Drawable {
public:
    ENGINE_OBJECT(SpriteRenderer);

    // In the node's own space; empty without a sprite.
    Rect LocalBounds() const;
    Rect WorldBounds() const;

    // In this order, what drawing a plain sprite reads ends with Color (see Drawable).
    bool FlipX = false;
    bool FlipY = false;
    SpriteDrawMode DrawMode = SpriteDrawMode::Simple;
    std::shared_ptr<Engine::Sprite> Sprite;
    Engine::Color Color{1, 1, 1, 1};
    // In world units, for the sliced and the tiled mode.
    glm::vec2 Size{1};

private:
    friend class DrawQueue;

    void Draw(DrawList& list) override;
    Rect Area() const;
    Affine Flipped(Affine transform) const;

    std::vector<Quad> _quads;
};

// A shape that drawables can be shown inside or outside of (Drawable::Masking). It is not drawn itself.
class SpriteMask final : public Component {
public:
    ENGINE_OBJECT(SpriteMask);

    std::shared_ptr<Engine::Sprite> Sprite;
};

} // namespace Engine
