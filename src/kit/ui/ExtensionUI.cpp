/*
 * Maps layout presets to anchors and pivots, and measures rectangles through the main camera.
 * Presets are plain indexes into PresetAnchors, so the enums and that table must keep one order.
 * The measuring functions build on each other: projected corners are scaled to canvas units, and
 * two such sets are subtracted to give edge distances.
 */
#include "kit/ui/ExtensionUI.h"

#include "engine/ui/Canvas.h"

namespace Mox::UI::ExtensionUI {

using namespace Engine;

namespace {

// In the order of AnchorPresets, whose first nine are the pivot presets too.
constexpr std::array PresetAnchors{
    Anchor::TopLeft,     Anchor::Top,           Anchor::TopRight,      Anchor::Left,
    Anchor::Center,      Anchor::Right,         Anchor::BottomLeft,    Anchor::Bottom,
    Anchor::BottomRight, Anchor::StretchLeft,   Anchor::StretchRight,  Anchor::StretchCenter,
    Anchor::StretchTop,  Anchor::StretchMiddle, Anchor::StretchBottom, Anchor::Stretch};

// Compares the squared distance, so points closer than about 0.00001 match: 0.5 and 0.500001 do,
// 0.5 and 0.5001 do not.
bool Matches(glm::vec2 left, glm::vec2 right) {
    return glm::dot(left - right, left - right) < 9.99999944e-11f;
}

// The member pointer selects the projection, so both callers share the camera check and the zeroed
// result.
Corners Project(const UiRect& source, glm::vec2 (Camera::*project)(glm::vec2) const) {
    Corners corners{};
    if (const Camera* camera = Camera::Main())
        std::ranges::transform(source.WorldCorners(), corners.begin(),
                               [&](glm::vec2 at) { return (camera->*project)(at); });
    return corners;
}

}

void SetAnchor(UiRect& source, AnchorPresets allign, float offsetX, float offsetY) {
    source.SetAnchoredPosition({offsetX, offsetY});
    // A value outside the table, negative ones included, as they become huge when cast, changes
    // the position but leaves the anchors alone.
    if (const auto index = static_cast<std::size_t>(allign); index < PresetAnchors.size()) {
        const Rect area = AnchorArea(PresetAnchors[index]);
        source.SetAnchors(area.Min, area.Max);
    }
}

AnchorPresets GetAnchor(const UiRect& source) {
    for (std::size_t index = 0; index < PresetAnchors.size(); ++index) {
        const Rect area = AnchorArea(PresetAnchors[index]);
        if (Matches(area.Min, source.AnchorMin()) && Matches(area.Max, source.AnchorMax()))
            return static_cast<AnchorPresets>(index);
    }
    return AnchorPresets::BottomLeft;
}

void SetPivot(UiRect& source, PivotPresets preset) {
    // Only the first nine table entries serve as pivots, and the area's Min is taken as the point.
    // Other values leave the pivot unchanged.
    if (preset >= PivotPresets::TopLeft && preset <= PivotPresets::BottomRight)
        source.SetPivot(AnchorArea(PresetAnchors[static_cast<std::size_t>(preset)]).Min);
}

Corners GetScreenPosition(const UiRect& source) {
    return Project(source, &Camera::WorldToScreen);
}

Corners GetViewPort(const UiRect& source) {
    return Project(source, &Camera::WorldToViewport);
}

Corners GetRectTransformSize(const UiRect& source) {
    Canvas* canvas = source.GetNode().FindAbove<Canvas>();
    if (!canvas)
        return {};
    Corners corners = GetViewPort(source);
    // Viewport corners are fractions, so the canvas size turns them into units: (0.5, 0.25) on a
    // 1920 by 1080 canvas becomes (960, 270).
    for (glm::vec2& corner : corners)
        corner *= canvas->SortingCanvas().GetRect().Size();
    return corners;
}

Distances GetDiffSize(const UiRect& src, const UiRect& dec) {
    const Corners from = GetRectTransformSize(src);
    const Corners to = GetRectTransformSize(dec);
    // In the order of eSizeDir. One corner stands for each edge, which suits upright rectangles. A
    // left edge at 100 in src and 140 in dec gives 40; a negative value means dec's edge has the
    // lower coordinate.
    return {to[Left_Bottom].x - from[Left_Bottom].x, to[Right_Bottom].x - from[Right_Bottom].x,
            to[Upper_Left].y - from[Upper_Left].y, to[Left_Bottom].y - from[Left_Bottom].y};
}

}
