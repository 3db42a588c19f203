/*
 * Fits a tree of UI nodes to a camera, draws it and finds the node under a point. Settings such as
 * the camera come from the outermost canvas, while a nested canvas is drawn and hit as part of the
 * one above unless it has its own sorting. DrawNode and HitNode both use Includes to decide which
 * nodes belong to this canvas. Drawing goes from parent to child and first to last; hit testing
 * goes the other way, so that what was drawn last wins.
 */
#include "engine/ui/Canvas.h"

#include "engine/async/Runtime.h"
#include "engine/core/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiSystem.h"

#include <ranges>

namespace Engine {
namespace {

template <class Visitor>
void ForEachPart(const Node& node, Visitor visit) {
    for (Component* component : node.Components()) {
        if (auto* part = component->IsLive() ? dynamic_cast<UiComponent*>(component) : nullptr)
            visit(*part);
    }
}

Canvas* CanvasAbove(const Node& node) {
    // Starts at the parent, so a canvas on the node itself is not the answer.
    return node.Parent() ? node.Parent()->FindAbove<Canvas>() : nullptr;
}

}

ENGINE_DESCRIBE(Engine::Canvas, Drawable) {
    ENGINE_FIELDS(ReferenceSize, InWorld, OwnSorting, Hittable, PlaneDistance);
    type.Field<&Canvas::_camera>("Camera");
}

Canvas::Canvas() {
    SortingLayer = Engine::SortingLayer::UI;
}

bool Canvas::IsRoot() const {
    return !CanvasAbove(GetNode());
}

Canvas& Canvas::Root() {
    Canvas* above = CanvasAbove(GetNode());
    return above ? above->Root() : *this;
}

Canvas& Canvas::SortingCanvas() {
    // SortsItself has to hold for a root, which has no canvas above to ask.
    return SortsItself() ? *this : CanvasAbove(GetNode())->SortingCanvas();
}

UiRect& Canvas::GetRect() const {
    return UiRect::Of(GetNode());
}

Camera* Canvas::GetCamera() const {
    // A nested canvas ignores its own camera and uses the outermost one's.
    if (const Canvas* above = CanvasAbove(GetNode()))
        return above->GetCamera();
    return _camera ? _camera.Get() : Camera::Main();
}

void Canvas::SetCamera(Camera* camera) {
    _camera = camera;
    FitToCamera();
}

glm::vec2 Canvas::ScreenToWorld(glm::vec2 point) const {
    const Camera* camera = GetCamera();
    return camera ? camera->ScreenToWorld(point) : point;
}

glm::vec2 Canvas::WorldToScreen(glm::vec2 point) const {
    const Camera* camera = GetCamera();
    return camera ? camera->WorldToScreen(point) : point;
}

Rect Canvas::ScreenRect(const UiRect& rect) const {
    const Rect world = rect.WorldBounds();
    return {WorldToScreen(world.Min), WorldToScreen(world.Max)};
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    Service<UiSystem>()._canvases.emplace_back(this);
    Service<UiInput>();
    GetRect();
    FitToCamera();
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    std::erase(Service<UiSystem>()._canvases, Ref(this));
}

void Canvas::FitToCamera() {
    if (InWorld || !IsRoot())
        return;
    const Camera* camera = GetCamera();
    // Without a camera, an earlier fit is kept; the reference size stands in only if there was
    // none.
    if (!camera && _fitted)
        return;
    const Rect view = camera ? camera->WorldRect() : Rect::FromCenter({}, ReferenceSize / PixelsPerUnit);
    // An empty reference size would make the division by the height below fail.
    if (view.IsEmpty() || Rect{{}, ReferenceSize}.IsEmpty())
        return;
    _fitted = true;

    // From the pixels, not the view: a camera that moves or zooms must not change the size by a rounding error.
    const glm::vec2 shape = camera ? camera->PixelRect().Size() : ReferenceSize;
    // The whole reference area stays visible and the longer side gets the surplus. With a
    // reference of 800 x 600 and 1200 x 600 pixels, the two candidates are 1200 and 400, so the
    // size is 1200 x 600.
    const glm::vec2 size = glm::max(ReferenceSize, shape * glm::vec2(ReferenceSize.y, ReferenceSize.x) /
                                                       glm::max(glm::vec2(shape.y, shape.x), 1.0f));
    UiRect& rect = GetRect();
    rect.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    rect.SetSizeDelta(size);

    Node& node = GetNode();
    const float outerScale = node.Parent() ? node.Parent()->WorldScale().y : 1.0f;
    // Divides the parent's scale out: a view 10 high and a canvas 600 high need a world scale of
    // 1/60. A parent scaled to zero leaves nothing to divide by, so the scale stays.
    if (outerScale != 0.0f)
        node.SetScale(view.Height() / size.y / outerScale);
    node.SetWorldPosition(view.Center());
}

void Canvas::Draw(DrawList& list) {
    if (!SortsItself())
        return;
    DrawNode(GetNode(), list, LookAbove(GetNode()));
}

// Gathers the changes of the ancestors, outermost first, beyond the canvas too. The node's own
// parts are left out because DrawNode applies them.
InheritedLook Canvas::LookAbove(const Node& node) {
    if (!node.Parent())
        return {};
    InheritedLook look = LookAbove(*node.Parent());
    ForEachPart(*node.Parent(), [&](const UiComponent& part) { part.ChangeLook(look); });
    return look;
}

bool Canvas::Includes(const Node& node) const {
    if (!node.IsActive())
        return false;
    const Canvas* own = node.Get<Canvas>();
    // A nested canvas with its own sorting is left to its own Draw, and one that is not live hides
    // everything beneath it.
    return !own || own == this || (own->IsLive() && !own->OwnSorting);
}

// `look` is a copy, so what a node changes reaches its children but not its siblings.
void Canvas::DrawNode(Node& node, DrawList& list, InheritedLook look) {
    if (!Includes(node))
        return;
    list.Enter(node);
    // _parts is one stack for the whole recursion. This node owns the places from `first` to
    // `end`; children push theirs behind and drop them again. Indices stay valid when that makes
    // the vector grow, where iterators would not.
    const std::size_t first = _parts.size();
    ForEachPart(node, [&](UiComponent& part) {
        _parts.push_back(&part);
        part.ChangeLook(look);
    });
    const std::size_t end = _parts.size();
    // Checked after all parts have changed the look. A fully transparent node skips its children
    // as well.
    if (look.Tint.a > 0.0f) {
        for (std::size_t i = first; i < end; ++i)
            Guarded([&] { _parts[i]->DrawSelf(list, look); });
        for (std::size_t i = first; i < end; ++i)
            _parts[i]->BeginChildren(list, look);
        for (Node* child : node.Children())
            DrawNode(*child, list, look);
        // In reverse, so that what the parts began for the children ends in nested order.
        for (std::size_t i = end; i > first; --i)
            _parts[i - 1]->EndChildren(list);
    }
    _parts.resize(first);
}

Node* Canvas::HitTest(glm::vec2 screenPoint) const {
    const Camera* camera = GetCamera();
    if (!camera || !camera->Layers.Contains(GetNode().GetLayer()))
        return nullptr;
    // HitNode starts at this canvas and never sees the groups above it, so they are asked here.
    for (const Node* above = GetNode().Parent(); above; above = above->Parent()) {
        if (const auto* group = above->Get<CanvasGroup>(); group && group->IsLive() && !group->Hittable)
            return nullptr;
    }
    return HitNode(GetNode(), camera->ScreenToWorld(screenPoint));
}

Node* Canvas::HitNode(Node& node, glm::vec2 worldPoint) const {
    const Canvas* own = node.Get<Canvas>();
    if (!Includes(node) || (own && !own->Hittable))
        return nullptr;
    bool admitted = true;
    bool caught = false;
    ForEachPart(node, [&](const UiComponent& part) {
        // One part that refuses the point shuts out the node and its whole subtree, while one that
        // catches it is enough to make the node a hit.
        admitted = admitted && part.AdmitsPointer(worldPoint);
        caught = caught || part.CatchesPointer(worldPoint);
    });
    if (!admitted)
        return nullptr;
    // Children are drawn over their parent and later ones over earlier ones, so the last child is
    // asked first and the node itself at the end.
    for (Node* child : node.Children() | std::views::reverse) {
        if (Node* hit = HitNode(*child, worldPoint))
            return hit;
    }
    return caught ? &node : nullptr;
}

}
