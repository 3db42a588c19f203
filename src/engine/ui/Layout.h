#pragma once

#include "engine/ui/UiComponent.h"

namespace Engine {

// Something with a size of its own, which a SizeFitter on its node can follow. Axis 0 is the width, 1 the height.
class ILayoutContent {
public:
    virtual float ContentLength(int axis) = 0;

protected:
    virtual ~ILayoutContent() = default;
};

// Takes part in layout. Widths are settled before heights; on each axis every node first fits itself, children before
// parents, and then arranges its children, parents first. Code that changes a field calls Invalidate.
class LayoutRule : public UiComponent {
public:
    ENGINE_OBJECT(LayoutRule);

    void Invalidate();

protected:
    friend class UiSystem;

    virtual void Fit(int /*axis*/) {}
    virtual void Arrange(int /*axis*/) {}

    void OnEnable() override;
    void OnDisable() override;
};

// How the group above treats this node.
class LayoutItem final : public LayoutRule {
public:
    ENGINE_OBJECT(LayoutItem);

    bool Ignored = false;
    // Its share of the room that a row or column has left. A flexible item starts from MinLength, not its own size.
    float Flexible = 0.0f;
    float MinLength = 0.0f;
};

// Sizes its node to the label, image or group on it.
class SizeFitter final : public LayoutRule {
public:
    ENGINE_OBJECT(SizeFitter);

    bool Width = false;
    bool Height = false;
    glm::vec2 Min{0.0f};
    // 0 is no limit.
    glm::vec2 Max{0.0f};

private:
    void Fit(int axis) override;
};

// Gives its node a shape, as large as fits inside the parent or as small as covers it.
class AspectFitter final : public LayoutRule {
public:
    ENGINE_OBJECT(AspectFitter);

    // Width over height.
    float Ratio = 1.0f;
    bool Cover = false;

private:
    void Arrange(int axis) override;
};

// Places the active children that have a rectangle, in order from the top left.
class LayoutGroup : public LayoutRule, public ILayoutContent {
public:
    ENGINE_OBJECT(LayoutGroup);

    // Left, bottom, right, top.
    glm::vec4 Padding{0.0f};
    // Where the children gather when they leave room.
    Anchor Alignment = Anchor::Center;

protected:
    std::span<UiRect* const> Items();
    float PaddingOn(int axis) const { return Padding[axis] + Padding[axis + 2]; }
    float Room(int axis) const { return GetRect().Size()[axis] - PaddingOn(axis); }
    // From the left or top edge to where something of this length starts.
    float AlignedStart(int axis, float length) const;
    static void Put(UiRect& item, int axis, float start, float length);

private:
    void OnChildrenChanged() override { Invalidate(); }

    std::vector<UiRect*> _items;
};

// A row or a column. Children keep their own size, unless they are flexible or stretched.
class LineLayout : public LayoutGroup {
public:
    ENGINE_OBJECT(LineLayout);

    float ContentLength(int axis) override;

    float Spacing = 0.0f;
    // Children fill a row's height, or a column's width.
    bool Stretch = false;

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    void Arrange(int axis) override;

    int _axis;
};

class HorizontalLayout final : public LineLayout {
public:
    ENGINE_OBJECT(HorizontalLayout);

    HorizontalLayout() : LineLayout(0) {}
};

class VerticalLayout final : public LineLayout {
public:
    ENGINE_OBJECT(VerticalLayout);

    VerticalLayout() : LineLayout(1) {}
};

// Equal cells, row by row. A short last row is aligned by itself.
class GridLayout final : public LayoutGroup {
public:
    ENGINE_OBJECT(GridLayout);

    float ContentLength(int axis) override;

    glm::vec2 CellSize{100.0f};
    glm::vec2 Spacing{0.0f};
    // Set one of them; with neither, as many columns as fit.
    int Columns = 0;
    int Rows = 0;

private:
    void Arrange(int axis) override;

    glm::ivec2 CellCounts(int items) const;
    float Span(int axis, int cells) const;
};

}
