/*
 * Limits drawing and pointer hits to parts of a rectangle. ClipMask brackets its children's
 * drawing with a clip and an optional mask. DimMask fills its rectangle except for holes:
 * FindHoles brings them into the mask's own space, and both Draw and CatchesPointer ask it, so
 * picture and pointer agree. Its result lives in one buffer that the next call overwrites.
 */
#include "engine/ui/Masks.h"

#include "engine/core/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/render/Slicing.h"

#include <algorithm>

namespace Engine {

ENGINE_DESCRIBE(Engine::ClipMask, UiComponent) {
    ENGINE_FIELDS(Shape);
}

ENGINE_DESCRIBE(Engine::MaskHole, UiComponent) {}

ENGINE_DESCRIBE(Engine::DimMask, Widget) {
    ENGINE_FIELDS(HoleEdge);
}

// Shape must stay set or unset until EndChildren, which decides by it whether to pop a mask. The
// pops there reverse the order of the pushes.
void ClipMask::BeginChildren(DrawList& list, const InheritedLook& look) const {
    const Affine toWorld = look.Pose * GetNode().WorldTransform();
    list.PushClip(toWorld.Bounds(GetRect().LocalRect()));
    if (Shape)
        list.PushMask(*Shape, toWorld, GetRect().LocalRect());
}

void ClipMask::EndChildren(DrawList& list) const {
    if (Shape)
        list.PopMask();
    list.PopClip();
}

// Shape has no say here: a point on a transparent part of it is still admitted.
bool ClipMask::AdmitsPointer(glm::vec2 worldPoint) const {
    return GetRect().WorldBounds().Contains(worldPoint);
}

std::span<const Rect> DimMask::FindHoles() const {
    _holes.clear();
    const Affine toLocal = GetNode().WorldTransform().Inverse();
    Node& scope = GetNode().Parent() ? *GetNode().Parent() : GetNode();
    scope.Walk([&](const Node& node) {
        if (const auto* hole = node.Get<MaskHole>(); hole && hole->IsLive())
            _holes.push_back((toLocal * node.WorldTransform()).Bounds(hole->GetRect().LocalRect()));
    });
    return _holes;
}

// The holes' edges cut the rectangle into cells. Each is solid, part of one hole's rim, or clear where holes overlap.
void DimMask::Draw(DrawList& list, const WidgetPaint& paint) {
    const Rect rect = GetRect().LocalRect();
    const std::span<const Rect> holes = FindHoles();
    for (int axis = 0; axis < 2; ++axis) {
        // In a rectangle from 0 to 100, a hole from 30 to 60 gives the cuts 0, 30, 60 and 100. On
        // both axes that makes nine cells, the middle one clear. An edge outside is clamped to the
        // border, and the doubled cut yields empty cells, which are skipped.
        _cuts[axis].assign({rect.Min[axis], rect.Max[axis]});
        for (const Rect& hole : holes) {
            for (const float edge : {hole.Min[axis], hole.Max[axis]})
                _cuts[axis].push_back(Clamp(edge, rect.Min[axis], rect.Max[axis]));
        }
        std::ranges::sort(_cuts[axis]);
    }

    for (std::size_t x = 1; x < _cuts[0].size(); ++x) {
        for (std::size_t y = 1; y < _cuts[1].size(); ++y) {
            const Rect cell{{_cuts[0][x - 1], _cuts[1][y - 1]}, {_cuts[0][x], _cuts[1][y]}};
            if (cell.IsEmpty())
                continue;
            // Hole edges are all cuts, so a cell lies wholly inside or outside a hole and its
            // centre speaks for the whole cell.
            const auto covers = [&](const Rect& hole) { return hole.Contains(cell.Center()); };
            const auto depth = std::ranges::count_if(holes, covers);
            if (depth == 0)
                list.AddRect({Sprite::Dummy().get(), paint.Surface}, paint.ToWorld, cell, paint.Tint);
            else if (depth == 1 && HoleEdge)
                DrawEdge(list, paint, *std::ranges::find_if(holes, covers), cell);
        }
    }
}

// Slices the sprite over the whole hole and clips it to the cell, so that neighbouring cells show
// matching pieces of one rim.
void DimMask::DrawEdge(DrawList& list, const WidgetPaint& paint, const Rect& hole, const Rect& part) {
    _quads.clear();
    AppendSliced(_quads, *HoleEdge, hole, 1.0f, paint.Tint, false);
    list.PushClip(paint.ToWorld.Bounds(part));
    list.AddQuads({HoleEdge.get(), paint.Surface}, paint.ToWorld, _quads);
    list.PopClip();
}

bool DimMask::CatchesPointer(glm::vec2 worldPoint) const {
    const glm::vec2 point = GetRect().WorldToLocal(worldPoint);
    return Widget::CatchesPointer(worldPoint) &&
           std::ranges::none_of(FindHoles(), [&](const Rect& hole) { return hole.Contains(point); });
}

}
