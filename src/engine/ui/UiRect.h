#pragma once

#include "engine/core/Signal.h"
#include "engine/core/TypeOf.h"
#include "engine/scene/Component.h"

#include <array>

namespace Engine {

// A place in a rectangle, or a strip along it.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    StretchTop,
    StretchMiddle,
    StretchBottom,
    StretchLeft,
    StretchCenter,
    StretchRight,
    Stretch
};
BOOST_DESCRIBE_ENUM(Anchor, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, StretchTop,
                    StretchMiddle, StretchBottom, StretchLeft, StretchCenter, StretchRight, Stretch)

// From 0 to 1, y up. A place has no extent.
Rect AnchorArea(Anchor anchor);

// A node's rectangle in canvas units. It hangs between two anchors in its parent's rectangle, which by default it
// fills, and its pivot is the node's position: moving the node moves it. It is always up to date, active or not.
class UiRect final : public Component {
public:
    ENGINE_OBJECT(UiRect);

    // The node's rectangle, added if it has none.
    static UiRect& Of(Node& node);

    glm::vec2 AnchorMin() const { return _anchors.Min; }
    glm::vec2 AnchorMax() const { return _anchors.Max; }
    glm::vec2 Pivot() const { return _pivot; }
    // The pivot's offset from its place between the anchors.
    glm::vec2 AnchoredPosition() const;
    // How much larger it is than the space between the anchors.
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    // Each of these keeps the other four.
    void SetAnchorMin(glm::vec2 anchor);
    void SetAnchorMax(glm::vec2 anchor);
    void SetPivot(glm::vec2 pivot);
    void SetAnchoredPosition(glm::vec2 position);
    void SetSizeDelta(glm::vec2 delta);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    // Moves the pivot there too, unless one was set.
    void SetAnchor(Anchor anchor);

    // From each anchor to its corner. Setting one keeps the other.
    glm::vec2 OffsetMin() const;
    glm::vec2 OffsetMax() const;
    void SetOffsetMin(glm::vec2 offset);
    void SetOffsetMax(glm::vec2 offset);

    glm::vec2 Size() const { return _size; }
    void SetSize(glm::vec2 size);
    // Axis 0 is the width, 1 the height.
    void SetLength(int axis, float length);

    // In the node's own space, where the pivot is the origin.
    Rect LocalRect() const { return Rect::FromSize(-_pivot * _size, _size); }
    // Bottom left, top left, top right, bottom right.
    std::array<glm::vec3, 4> WorldCorners() const;
    Rect WorldBounds() const;
    glm::vec2 WorldToLocal(glm::vec2 point) const;

    Signal<> SizeChanged;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    Rect ParentRect() const;
    glm::vec2 AnchorPoint() const;
    void Place(glm::vec2 anchoredPosition);
    void FollowParent();
    void PlaceFirst();
    void PlaceChildren();

    Rect _anchors{{0.0f, 0.0f}, {1.0f, 1.0f}};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _sizeDelta{0.0f};
    glm::vec2 _size{0.0f};
    // As last placed. Where the node has moved from their sum since, the move counts.
    glm::vec2 _anchorPoint{0.0f};
    glm::vec2 _anchoredPosition{0.0f};
    // False while its template is still being read.
    bool _placed = false;
    // What the template said. A size with no anchors means the centre; the margin insets the axes that stretch.
    bool _anchorsChosen = false;
    bool _pivotChosen = false;
    bool _sizeChosen = false;
    glm::vec4 _margin{0.0f};
};

}
