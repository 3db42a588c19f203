#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

namespace Engine {

// Sliced draws a sprite without borders as Plain does.
enum class ImageMode { Plain, Sliced, Tiled, Filled, CustomMesh };
BOOST_DESCRIBE_ENUM(ImageMode, Plain, Sliced, Tiled, Filled, CustomMesh)

enum class FillDirection { Right, Left, Up, Down, Clockwise, CounterClockwise };
BOOST_DESCRIBE_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, CounterClockwise)

// A sprite over the node's rectangle; with no sprite, its plain colour.
class Image : public Widget, public ILayoutContent {
public:
    ENGINE_OBJECT(Image);

    // Gives the rectangle the sprite's own size.
    void SetNativeSize();
    float ContentLength(int axis) override;

    std::shared_ptr<Engine::Sprite> Sprite;
    ImageMode Mode = ImageMode::Sliced;
    // Fits the sprite's shape inside the rectangle. Borders are then ignored.
    bool PreserveAspect = false;
    // Of borders and tiles.
    float BorderScale = 1.0f;
    bool FillCenter = true;

    // For Filled. A straight fill of a sprite with borders keeps both its ends.
    float FillAmount = 1.0f;
    FillDirection Fill = FillDirection::Right;
    // Where a radial fill starts, in degrees counter-clockwise from the right.
    float FillStartAngle = 90.0f;

    // For CustomMesh. The mesh is drawn into the rectangle, its point p at p / MeshSize() * MeshDrawSize() -
    // MeshDrawOffset(); MeshPivot says where its origin lies within its extent.
    std::shared_ptr<Mesh> mesh;
    glm::vec2 meshPivot{0.5f};
    glm::vec3 meshRotate{0.0f};
    glm::vec3 MeshSize() const;
    glm::vec2 MeshDrawSize() const;
    glm::vec2 MeshDrawOffset() const;

protected:
    void Draw(DrawList& list, const WidgetPaint& paint) override;

private:
    Rect DrawnRect() const;
    // With `trims`, a plain stretch draws only the sprite's shown part.
    void BuildQuads(const Engine::Sprite& sprite, const Rect& rect, bool trims);
    void DrawMesh(DrawList& list, const WidgetPaint& paint, const Engine::Sprite& sprite) const;

    // Kept for its storage.
    std::vector<Quad> _quads;
};

// Shades the image on its node from one edge to the other.
class ImageGradient final : public UiComponent {
public:
    ENGINE_OBJECT(ImageGradient);

    // `point` runs from 0 to 1 across the rectangle.
    Color At(glm::vec2 point) const { return Lerp(From, To, Horizontal ? point.x : 1.0f - point.y); }

    // At the top, or the left.
    Color From;
    Color To;
    bool Horizontal = false;
};

// A texture, such as a camera's target, over the node's rectangle. With none it draws nothing.
class RawImage final : public Widget {
public:
    ENGINE_OBJECT(RawImage);

    std::shared_ptr<Engine::Texture> Texture;
    Rect Uv{{0.0f, 0.0f}, {1.0f, 1.0f}};

private:
    void Draw(DrawList& list, const WidgetPaint& paint) override;
};

}
