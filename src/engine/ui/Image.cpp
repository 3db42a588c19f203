/*
 * Turns a sprite, a mesh or a texture into geometry for the draw list. Image::Draw settles the
 * drawn rectangle, then either hands over the mesh or has BuildQuads refill _quads, which it
 * colours and submits. Fills are worked out as shares of the rectangle from 0 to 1, and the same
 * share picks the place in the picture, so a partial fill uncovers the picture instead of
 * squeezing it. Sprites with borders differ: their rectangle itself is shortened.
 */
#include "engine/ui/Image.h"

#include "engine/core/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/render/Slicing.h"

namespace Engine {
namespace {

// The largest box of that shape, centred in the rectangle: a 50x50 shape in 200x100 has scales 4
// and 2, and the smaller gives 100x100. A shape without area would divide by zero, so it gets the
// whole rectangle.
Rect FitInside(const Rect& rect, glm::vec2 shape) {
    if (shape.x <= 0.0f || shape.y <= 0.0f)
        return rect;
    const glm::vec2 scales = rect.Size() / shape;
    return Rect::FromCenter(rect.Center(), shape * std::min(scales.x, scales.y));
}

glm::vec2 ShareOf(const Rect& rect, glm::vec2 point) {
    return (point - rect.Min) / rect.Size();
}

Vertex VertexAt(const Sprite& sprite, const Rect& rect, glm::vec2 share) {
    return {.Position = rect.Min + share * rect.Size(), .Uv = sprite.Uv.At(share)};
}

// A fan of triangles (quads with a doubled corner), cut at the rectangle's corners.
void AppendSector(std::vector<Quad>& quads, const Sprite& sprite, const Rect& rect, float from, float to) {
    // Dividing by the larger component pushes the direction out to the rectangle's edge: 0 degrees
    // gives the share (1, 0.5), 45 degrees the corner (1, 1).
    const auto rim = [&](float degrees) {
        const glm::vec2 way(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
        return VertexAt(sprite, rect, 0.5f + way * (0.5f / std::max(std::abs(way.x), std::abs(way.y))));
    };
    const Vertex center = VertexAt(sprite, rect, glm::vec2(0.5f));
    // The last corner angle at or before the start. For a sector from 0 to 90 it is -45, so the
    // loop cuts at 45 and makes two pieces.
    float corner = std::floor((from - 45.0f) / 90.0f) * 90.0f + 45.0f;
    while (from < to) {
        corner += 90.0f;
        const float next = std::min(corner, to);
        quads.push_back({center, rim(from), rim(next), center});
        from = next;
    }
}

// The filled part, from 0 to 1.
Rect StraightFill(FillDirection direction, float amount) {
    Rect part{{0.0f, 0.0f}, {1.0f, 1.0f}};
    // The bool serves as an index, 1 for y. Left at 0.25 covers x from 0.75 to 1.
    const int axis = direction == FillDirection::Up || direction == FillDirection::Down;
    if (direction == FillDirection::Right || direction == FillDirection::Up)
        part.Max[axis] = amount;
    else
        part.Min[axis] = 1.0f - amount;
    return part;
}

Rect ExtentOf(const Mesh* mesh) {
    if (!mesh || mesh->Positions.empty())
        return {};
    Rect extent{mesh->Positions[0], mesh->Positions[0]};
    for (const glm::vec2 position : mesh->Positions)
        extent = {glm::min(extent.Min, position), glm::max(extent.Max, position)};
    return extent;
}

}

ENGINE_DESCRIBE(Engine::Image, Widget) {
    ENGINE_FIELDS(Sprite, Mode, PreserveAspect, BorderScale, FillCenter, FillAmount, Fill, FillStartAngle);
    ENGINE_FIELDS(mesh, meshPivot, meshRotate);
}

ENGINE_DESCRIBE(Engine::ImageGradient, UiComponent) {
    ENGINE_FIELDS(From, To, Horizontal);
}

ENGINE_DESCRIBE(Engine::RawImage, Widget) {
    ENGINE_FIELDS(Texture, Uv);
}

void Image::SetNativeSize() {
    if (Sprite)
        GetRect().SetSize(Sprite->Size);
}

float Image::ContentLength(int axis) {
    return Sprite ? Sprite->Size[axis] : 0.0f;
}

glm::vec3 Image::MeshSize() const {
    return {ExtentOf(mesh.get()).Size(), 0.0f};
}

glm::vec2 Image::MeshDrawSize() const {
    return DrawnRect().Size();
}

// Subtracting this from a scaled mesh point puts the mesh's origin at meshPivot's share of the
// drawn rectangle.
glm::vec2 Image::MeshDrawOffset() const {
    const Rect rect = DrawnRect();
    return -(rect.Min + meshPivot * rect.Size());
}

Rect Image::DrawnRect() const {
    const Rect rect = GetRect().LocalRect();
    if (PreserveAspect && Mode == ImageMode::CustomMesh)
        return FitInside(rect, MeshSize());
    return PreserveAspect && Sprite ? FitInside(rect, Sprite->Size) : rect;
}

void Image::Draw(DrawList& list, const WidgetPaint& paint) {
    const Engine::Sprite& sprite = Sprite ? *Sprite : *Engine::Sprite::Dummy();
    const Rect rect = DrawnRect();
    // An empty rectangle would also make ShareOf divide by zero.
    if (rect.IsEmpty())
        return;
    if (Mode == ImageMode::CustomMesh)
        return DrawMesh(list, paint, sprite);

    const auto* gradient = GetNode().Get<ImageGradient>();
    const bool shaded = gradient && gradient->IsLive();
    // A material may read the picture around where it is drawn, and a gradient is laid over the whole rectangle.
    BuildQuads(sprite, rect, !paint.Surface && !shaded);
    const VertexColor flat = paint.Tint;
    for (Quad& quad : _quads) {
        // The share is of the whole rectangle, so the shading runs on across slices and tiles
        // instead of restarting in each.
        for (Vertex& vertex : quad)
            vertex.Color = shaded ? VertexColor(paint.Tint * gradient->At(ShareOf(rect, vertex.Position))) : flat;
    }
    list.AddQuads({&sprite, paint.Surface}, paint.ToWorld, _quads);
}

void Image::BuildQuads(const Engine::Sprite& sprite, const Rect& rect, bool trims) {
    _quads.clear();
    const bool sliced = Mode != ImageMode::Plain && !PreserveAspect && sprite.Border != glm::vec4(0.0f);
    const float amount = Mode == ImageMode::Filled ? Clamp01(FillAmount) : 1.0f;
    if (amount == 0.0f)
        return;
    if (Mode == ImageMode::Tiled)
        return AppendTiled(_quads, sprite, rect, BorderScale, {});
    // Relies on the enum's order: the radial directions come last.
    if (Mode == ImageMode::Filled && Fill >= FillDirection::Clockwise) {
        const float sweep = amount * 360.0f;
        // AppendSector goes counter-clockwise, so a clockwise fill has to end at the start angle:
        // from 90 with an amount of 0.25 it covers 0 to 90.
        const float from = Repeat(FillStartAngle, 360.0f) - (Fill == FillDirection::Clockwise ? sweep : 0.0f);
        return AppendSector(_quads, sprite, rect, from, from + sweep);
    }
    // Modes other than Filled arrive with an amount of 1, which gives the whole rectangle whatever
    // Fill holds.
    Rect share = StraightFill(Fill, amount);
    if (sliced) {
        // The borders are laid out in the shortened box: 100 units at 0.4 become a 40-unit box
        // with both ends.
        const Rect part{rect.Min + share.Min * rect.Size(), rect.Min + share.Max * rect.Size()};
        return AppendSliced(_quads, sprite, part, BorderScale, {}, FillCenter);
    }
    // Stretched plainly, the picture shows nothing outside its shown part.
    if (trims && sprite.Shown != UvRect{}) {
        share = share.Intersection({sprite.Shown.Min, sprite.Shown.Max});
        if (share.IsEmpty())
            return;
    }
    const Rect part{rect.Min + share.Min * rect.Size(), rect.Min + share.Max * rect.Size()};
    _quads.push_back(MakeQuad(part.Min, part.Max, {sprite.Uv.At(share.Min), sprite.Uv.At(share.Max)}, {}));
}

void Image::DrawMesh(DrawList& list, const WidgetPaint& paint, const Engine::Sprite& sprite) const {
    const glm::vec2 extent = MeshSize();
    // Keeps the division below from a zero extent, and stops an image without a mesh before the
    // mesh is dereferenced.
    if (extent.x <= 0.0f || extent.y <= 0.0f)
        return;
    const Affine placement = Affine::Compose({-MeshDrawOffset(), 0.0f}, meshRotate, {MeshDrawSize() / extent, 1.0f});
    list.AddMesh({Sprite ? &sprite : nullptr, paint.Surface}, paint.ToWorld * placement, *mesh, paint.Tint);
}

void RawImage::Draw(DrawList& list, const WidgetPaint& paint) {
    if (!Texture)
        return;
    const Rect rect = GetRect().LocalRect();
    const Quad quad = MakeQuad(rect.Min, rect.Max, {Uv.Min, Uv.Max}, paint.Tint);
    list.AddQuads({Texture.get(), paint.Surface}, paint.ToWorld, {&quad, 1});
}

}
