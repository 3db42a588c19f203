#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace Engine {

// What is under its node shows, and is hit, only inside the node's rectangle.
class ClipMask final : public UiComponent {
public:
    ENGINE_OBJECT(ClipMask);

    // If set, the children show only where this picture, stretched over the rectangle, is opaque.
    std::shared_ptr<Sprite> Shape;

private:
    void BeginChildren(DrawList& list, const InheritedLook& look) const override;
    void EndChildren(DrawList& list) const override;
    bool AdmitsPointer(glm::vec2 worldPoint) const override;
};

// Marks its node's rectangle as a hole in a DimMask.
class MaskHole final : public UiComponent {
public:
    ENGINE_OBJECT(MaskHole);
};

// Covers its rectangle with its colour, but for every enabled MaskHole under its node's parent. The pointer passes
// through the holes.
class DimMask final : public Widget {
public:
    ENGINE_OBJECT(DimMask);

    // Nine-sliced over each hole, to round and soften it: opaque at the rim, clear in the middle.
    std::shared_ptr<Sprite> HoleEdge;

private:
    void Draw(DrawList& list, const WidgetPaint& paint) override;
    bool CatchesPointer(glm::vec2 worldPoint) const override;

    // In its own space.
    std::span<const Rect> FindHoles() const;
    void DrawEdge(DrawList& list, const WidgetPaint& paint, const Rect& hole, const Rect& part);

    // Kept for their storage.
    mutable std::vector<Rect> _holes;
    std::array<std::vector<float>, 2> _cuts;
    std::vector<Quad> _quads;
};

}
