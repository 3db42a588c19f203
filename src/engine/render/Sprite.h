#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

#include <optional>

namespace Engine {

// A picture on a texture, usually an atlas page.
class Sprite final : public Asset {
public:
    ENGINE_OBJECT(Sprite);

    // The whole of a texture, one canvas unit to a pixel.
    explicit Sprite(std::shared_ptr<Texture> page, glm::vec2 pivot = glm::vec2(0.5f));
    Sprite(std::shared_ptr<Texture> page, UvRect uv, glm::vec2 size, glm::vec2 pivot, glm::vec4 border);

    // A plain white square that stands in for a picture not chosen yet.
    static const std::shared_ptr<Sprite>& Dummy();

    glm::vec2 WorldSize() const { return Size / PixelsPerUnit; }
    // In world units, around the pivot.
    Rect Bounds() const { return Rect::FromSize(-Pivot * WorldSize(), WorldSize()); }
    // In pixels of the page, from its bottom left.
    Rect TextureRect() const;

    std::shared_ptr<Texture> Page;
    UvRect Uv;
    // In canvas units, whatever scale the picture was rasterised at.
    glm::vec2 Size;
    // From 0 to 1, y up.
    glm::vec2 Pivot;
    // Left, bottom, right and top, in canvas units.
    glm::vec4 Border{};
    float PixelsPerUnit = Engine::PixelsPerUnit;
    // From 0 to 1 across the picture, y up: outside it the picture is clear however it is filtered, so a plain
    // drawing of only this part draws the same pixels.
    UvRect Shown;
    // The second (Min) and third (Max) UV set, the same at every vertex. A material with REMAP_SPRITE_ATLAS_UV lays
    // its effect textures over this rectangle.
    std::optional<UvRect> AtlasBounds;
};

} // namespace Engine
