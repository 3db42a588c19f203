/*
 * Computes a node's size and position from its parent's rectangle, its anchors, its pivot and its
 * size delta. The setters lead to Place, which stores the result, moves the node and, if the size
 * changed, places the children in turn, so a change runs down the tree until sizes stop changing.
 * While a template is being read only the numbers are gathered; PlaceFirst then settles them and
 * turns on real placement. The node's position may also be set from outside, and AnchoredPosition
 * takes that in.
 */
#include "engine/ui/UiRect.h"

#include "engine/async/Runtime.h"
#include "engine/core/Describe.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

// Looks at the direct parent only; InvalidateLayout handles groups further up.
void InvalidateGroupAbove(Node& node) {
    if (LayoutGroup* group = node.Parent() ? node.Parent()->Get<LayoutGroup>() : nullptr)
        group->Invalidate();
}

}

ENGINE_DESCRIBE(Engine::UiRect, Component) {
    ENGINE_PROPERTY(AnchorMin);
    ENGINE_PROPERTY(AnchorMax);
    ENGINE_PROPERTY(Pivot);
    ENGINE_PROPERTY(AnchoredPosition);
    ENGINE_PROPERTY(SizeDelta);
    ENGINE_PROPERTY(OffsetMin).IsStored = false;
    ENGINE_PROPERTY(OffsetMax).IsStored = false;

    // The short forms mean the same in any order, so that an instance can override just one of them.
    ENGINE_PROPERTY(Size).IsStored = false;
    type.Property<&UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition>("Position").IsStored = false;
    type.Property<[](const UiRect&) { return Anchor::Stretch; }, &UiRect::SetAnchor>("Anchor").IsStored = false;
    type.Field<&UiRect::_margin>("Margin").IsStored = false;
}

Rect AnchorArea(Anchor anchor) {
    static constexpr std::array<float, 3> Across{0.0f, 0.5f, 1.0f};
    const auto index = static_cast<std::size_t>(anchor);
    // Relies on the order of the enumerators, three to a row. BottomLeft is 6, so x is Across[0] =
    // 0 and y is 1 - Across[2] = 0. StretchRight is 14, and 14 % 3 = 2 gives a strip at x = 1.
    const float across = Across[index % 3];
    if (anchor <= Anchor::BottomRight) {
        const glm::vec2 point(across, 1.0f - Across[index / 3]);
        return {point, point};
    }
    if (anchor <= Anchor::StretchBottom)
        return {{0.0f, 1.0f - across}, {1.0f, 1.0f - across}};
    if (anchor <= Anchor::StretchRight)
        return {{across, 0.0f}, {across, 1.0f}};
    return {{0.0f, 0.0f}, {1.0f, 1.0f}};
}

UiRect& UiRect::Of(Node& node) {
    return node.GetOrAdd<UiRect>();
}

glm::vec2 UiRect::AnchoredPosition() const {
    if (!_placed)
        return _anchoredPosition;
    const glm::vec2 position = GetNode().Position();
    // If the node was moved directly, the offset is worked out from where it is now: with the
    // anchor point at 50 and the node at 75 it is 25. Otherwise the stored value is returned as it
    // is, so repeated placing does not gather rounding errors.
    return position == _anchorPoint + _anchoredPosition ? _anchoredPosition : position - _anchorPoint;
}

void UiRect::SetAnchorMin(glm::vec2 anchor) {
    SetAnchors(anchor, _anchors.Max);
}

void UiRect::SetAnchorMax(glm::vec2 anchor) {
    SetAnchors(_anchors.Min, anchor);
}

void UiRect::SetAnchors(glm::vec2 min, glm::vec2 max) {
    _anchors = {min, max};
    _anchorsChosen = true;
    // The argument is worked out against the old anchor point, before Place replaces it. So the
    // offset stays and the node moves along with its anchors.
    Place(AnchoredPosition());
}

void UiRect::SetAnchor(Anchor anchor) {
    const Rect area = AnchorArea(anchor);
    SetAnchors(area.Min, area.Max);
    if (!_pivotChosen) {
        SetPivot(area.Center());
        // SetPivot has just marked the pivot as chosen. Undoing that lets a later SetAnchor move
        // it again.
        _pivotChosen = false;
    }
}

void UiRect::SetPivot(glm::vec2 pivot) {
    _pivotChosen = true;
    if (std::exchange(_pivot, pivot) == pivot)
        return;
    Place(AnchoredPosition());
    // Place does not reach the children when the size is unchanged, yet the pivot is the origin of
    // the local rectangle, so their anchor points have shifted.
    PlaceChildren();
}

void UiRect::SetAnchoredPosition(glm::vec2 position) {
    Place(position);
}

void UiRect::SetSizeDelta(glm::vec2 delta) {
    _sizeDelta = delta;
    Place(AnchoredPosition());
}

glm::vec2 UiRect::OffsetMin() const {
    return AnchoredPosition() - _sizeDelta * _pivot;
}

glm::vec2 UiRect::OffsetMax() const {
    return AnchoredPosition() + _sizeDelta * (1.0f - _pivot);
}

void UiRect::SetOffsetMin(glm::vec2 offset) {
    // With pivot 0.5, offsets -50 and 50, a new minimum of -70 gives a size delta of 120 and a
    // position of -10, which leaves the maximum at 50.
    _sizeDelta = OffsetMax() - offset;
    Place(offset + _sizeDelta * _pivot);
}

void UiRect::SetOffsetMax(glm::vec2 offset) {
    // Read first, because OffsetMin depends on the size delta that the next line changes.
    const glm::vec2 min = OffsetMin();
    _sizeDelta = offset - min;
    Place(min + _sizeDelta * _pivot);
}

void UiRect::SetSize(glm::vec2 size) {
    _sizeChosen = true;
    // The part that the anchors already span is taken off: 300 wide in a parent of 400 with full
    // stretch gives a delta of -100.
    SetSizeDelta(size - ParentRect().Size() * _anchors.Size());
}

void UiRect::SetLength(int axis, float length) {
    glm::vec2 delta = _sizeDelta;
    delta[axis] = length - ParentRect().Size()[axis] * _anchors.Size()[axis];
    SetSizeDelta(delta);
}

std::array<glm::vec3, 4> UiRect::WorldCorners() const {
    const Rect rect = LocalRect();
    const auto corner = [&](float x, float y) { return GetNode().WorldTransform().Point(glm::vec3(x, y, 0.0f)); };
    return {corner(rect.Min.x, rect.Min.y), corner(rect.Min.x, rect.Max.y), corner(rect.Max.x, rect.Max.y),
            corner(rect.Max.x, rect.Min.y)};
}

Rect UiRect::WorldBounds() const {
    return GetNode().WorldTransform().Bounds(LocalRect());
}

glm::vec2 UiRect::WorldToLocal(glm::vec2 point) const {
    return GetNode().WorldTransform().Inverse().Point(point);
}

void UiRect::OnCreate() {
    // A bare node that only groups widgets fills its parent like any other.
    if (Node* parent = GetNode().Parent(); parent && parent->FindAbove<UiRect>())
        Of(*parent);
    FollowParent();
}

void UiRect::OnEnable() {
    InvalidateGroupAbove(GetNode());
}

void UiRect::OnDisable() {
    InvalidateGroupAbove(GetNode());
}

// A node that kept its place in the world has a new position, and that stands. Otherwise the anchors carry it.
void UiRect::OnParentChanged() {
    // Taking the new parent's anchor point here makes AnchoredPosition measure from it, so Place
    // puts the node back where it is.
    if (glm::vec2(GetNode().Position()) != _anchorPoint + _anchoredPosition)
        _anchorPoint = AnchorPoint();
    FollowParent();
}

Rect UiRect::ParentRect() const {
    // Before the first placement the parent is left out, so nothing is measured against it yet.
    const Node* parent = _placed ? GetNode().Parent() : nullptr;
    const UiRect* rect = parent ? parent->Get<UiRect>() : nullptr;
    return rect ? rect->LocalRect() : Rect();
}

glm::vec2 UiRect::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.Min + parent.Size() * (_anchors.Min + _anchors.Size() * _pivot);
}

void UiRect::FollowParent() {
    if (_placed)
        Place(AnchoredPosition());
    else
        PlaceFirst();
}

void UiRect::PlaceFirst() {
    if (_sizeChosen && !_anchorsChosen)
        SetAnchor(Anchor::Center);
    glm::vec2 position = _anchoredPosition + glm::vec2(GetNode().Position());
    for (int axis = 0; axis < 2; ++axis) {
        if (_anchors.Size()[axis] == 0.0f)
            continue;
        // On a stretched axis a chosen size is dropped and the margins decide. Margins of 10 and
        // 30 with pivot 0.5 give a delta of -40 and shift the position by -10; in a parent of 200
        // the rectangle runs from 10 to 170.
        _sizeDelta[axis] = (_sizeChosen ? 0.0f : _sizeDelta[axis]) - _margin[axis] - _margin[axis + 2];
        position[axis] += Lerp(_margin[axis], -_margin[axis + 2], _pivot[axis]);
    }
    // Must be set before Place, which otherwise ignores the parent and leaves the node unmoved.
    _placed = true;
    Place(position);
    // Place may see no change of size, since a fixed size was already recorded while the template
    // was read. The children need placing all the same.
    PlaceChildren();
}

void UiRect::Place(glm::vec2 anchoredPosition) {
    const glm::vec2 size = ParentRect().Size() * _anchors.Size() + _sizeDelta;
    const bool resized = std::exchange(_size, size) != size;
    _anchoredPosition = anchoredPosition;
    if (!_placed)
        return;
    _anchorPoint = AnchorPoint();
    GetNode().SetPosition(_anchorPoint + _anchoredPosition);
    if (!resized)
        return;
    // The children come before the signal, so its listeners find them already placed.
    PlaceChildren();
    Service<UiSystem>().InvalidateLayout(GetNode());
    SizeChanged.Emit();
}

void UiRect::PlaceChildren() {
    if (!_placed)
        return;
    // By index, since a listener may add children.
    for (int i = 0; i < GetNode().ChildCount(); ++i) {
        Node& child = GetNode().Child(i);
        if (UiRect* rect = child.Get<UiRect>())
            rect->FollowParent();
        if (AspectFitter* fitter = child.Get<AspectFitter>())
            fitter->Invalidate();
    }
}

}
