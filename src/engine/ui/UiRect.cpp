#include "engine/ui/UiRect.h"

#include "engine/async/Runtime.h"
#include "engine/core/Describe.h"
#include "engine/core/Json.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

template <class T>
std::optional<T> Take(Json& json, const char* name, JsonReader& reader) {
    if (!json.contains(name))
        return std::nullopt;
    T value{};
    reader.ReadMember(name, TypeOf<T>(), &value, json[name]);
    json.erase(name);
    return value;
}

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
    ENGINE_PROPERTY(Size).IsStored = false;
    type.ReadsJson<&UiRect::Read>();
}

// The short keys mean the same in any order, so that an instance can override just one of them.
bool UiRect::Read(UiRect& rect, const Json& json, JsonReader& reader) {
    if (!json.is_object())
        return false;
    Json rest = json;
    if (rest.contains("Margin") && rest["Margin"].is_number())
        rest["Margin"] = Json(4, json["Margin"]);

    const auto size = Take<glm::vec2>(rest, "Size", reader);
    auto anchor = Take<Anchor>(rest, "Anchor", reader);
    if (!anchor && size && !rest.contains("AnchorMin") && !rest.contains("AnchorMax"))
        anchor = Anchor::Center;
    if (anchor) {
        rect._anchors = AnchorArea(*anchor);
        rect._pivot = rect._anchors.Center();
    }
    rect._anchors.Min = Take<glm::vec2>(rest, "AnchorMin", reader).value_or(rect._anchors.Min);
    rect._anchors.Max = Take<glm::vec2>(rest, "AnchorMax", reader).value_or(rect._anchors.Max);
    rect._pivot = Take<glm::vec2>(rest, "Pivot", reader).value_or(rect._pivot);

    glm::vec2 position = Take<glm::vec2>(rest, "Position", reader).value_or(glm::vec2(0.0f));
    const glm::vec4 margin = Take<glm::vec4>(rest, "Margin", reader).value_or(glm::vec4(0.0f));
    for (int axis = 0; axis < 2; ++axis) {
        if (rect._anchors.Size()[axis] == 0.0f) {
            rect._sizeDelta[axis] = size.value_or(rect._sizeDelta)[axis];
        } else {
            rect._sizeDelta[axis] = -margin[axis] - margin[axis + 2];
            position[axis] += Lerp(margin[axis], -margin[axis + 2], rect._pivot[axis]);
        }
    }
    rect.Place(position);

    for (const auto& [name, value] : rest.items()) {
        const Field* field = StaticType().FindField(name);
        if (!field)
            reader.Fail(fmt::format("UiRect has no field \"{}\"", name));
        reader.ReadField(*field, &rect, value);
    }
    return true;
}

Rect AnchorArea(Anchor anchor) {
    static constexpr std::array<float, 3> Across{0.0f, 0.5f, 1.0f};
    const auto index = static_cast<std::size_t>(anchor);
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
    Place(AnchoredPosition());
}

void UiRect::SetPivot(glm::vec2 pivot) {
    if (std::exchange(_pivot, pivot) == pivot)
        return;
    Place(AnchoredPosition());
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
    _sizeDelta = OffsetMax() - offset;
    Place(offset + _sizeDelta * _pivot);
}

void UiRect::SetOffsetMax(glm::vec2 offset) {
    const glm::vec2 min = OffsetMin();
    _sizeDelta = offset - min;
    Place(min + _sizeDelta * _pivot);
}

void UiRect::SetSize(glm::vec2 size) {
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
    if (glm::vec2(GetNode().Position()) != _anchorPoint + _anchoredPosition)
        _anchorPoint = AnchorPoint();
    FollowParent();
}

Rect UiRect::ParentRect() const {
    const Node* parent = _placed ? GetNode().Parent() : nullptr;
    const UiRect* rect = parent ? parent->Get<UiRect>() : nullptr;
    return rect ? rect->LocalRect() : Rect();
}

glm::vec2 UiRect::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.Min + parent.Size() * (_anchors.Min + _anchors.Size() * _pivot);
}

void UiRect::FollowParent() {
    if (std::exchange(_placed, true)) {
        Place(AnchoredPosition());
    } else {
        Place(_anchoredPosition + glm::vec2(GetNode().Position()));
        PlaceChildren();
    }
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
