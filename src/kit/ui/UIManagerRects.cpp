/*
 * Converts between viewport, screen and world coordinates for UI placement, and measures how far
 * rectangles reach. Corners come in the order bottom left, top left, top right, bottom right, and
 * the structured bindings depend on it. The functions that need the main camera or a layer's
 * canvas return zero or an empty list without it, so a zero result can also mean that nothing
 * could be measured.
 */
#include "engine/ui/Canvas.h"
#include "kit/ui/UIManager.h"

namespace Mox::UI {

using namespace Engine;

Camera* UIManager::UICamera() {
    return Camera::Main();
}

glm::vec2 UIManager::GetViewPortSize(eUILayer layer, const Corners& viewportCorners) const {
    const Canvas* canvas = FindCanvas(layer);
    if (!canvas)
        return {};
    const auto& [bottomLeft, topLeft, topRight, bottomRight] = viewportCorners;
    // Viewport corners are fractions of the view. From x 0.25 to 0.75 and y 0.1 to 0.6 on a canvas
    // of 1000 by 800, the size is 500 by 400.
    return glm::abs(glm::vec2(bottomRight.x - bottomLeft.x, topLeft.y - bottomLeft.y)) * canvas->GetRect().Size();
}

glm::vec3 UIManager::GetViewPortCenterPosition(eUILayer layer, const Corners& viewportCorners) const {
    if (!FindCanvas(layer) || !UICamera())
        return {};
    const auto& [bottomLeft, topLeft, topRight, bottomRight] = viewportCorners;
    return {UICamera()->ViewportToWorld({(bottomLeft.x + bottomRight.x) / 2, (bottomLeft.y + topLeft.y) / 2}), 0.0f};
}

glm::vec3 UIManager::ScreenToWorldPosition(glm::vec2 screenPosition) {
    return {UICamera() ? UICamera()->ScreenToWorld(screenPosition) : glm::vec2(), 0.0f};
}

UIManager::Corners UIManager::GetMaxRectTransformCorners(Node& parent) {
    const glm::vec3 centre = parent.WorldPosition();
    Corners farthest{};
    for (const UiRect* rect : parent.FindAllBelow<UiRect>()) {
        const Corners corners = rect->WorldCorners();
        for (std::size_t index = 0; index < corners.size(); ++index) {
            const glm::vec3 candidate = corners[index];
            glm::vec3& corner = farthest[index];
            const bool isUnset = corner == glm::vec3(0.0f);
            for (const int axis : {0, 1}) {
                // Each axis is compared by itself, so a result corner can mix two rectangles:
                // around a centre at 0, (5, 1) and then (2, -4) give (5, -4).
                if (isUnset || std::abs(candidate[axis] - centre[axis]) > std::abs(corner[axis] - centre[axis]))
                    corner[axis] = candidate[axis];
            }
            corner.z = candidate.z;
        }
    }
    return farthest;
}

// Offsets are signed and can be added to the position: a left edge at -10 in a view starting at -8
// gives +2, a right edge at 11 with the limit at 8 gives -3. A rectangle larger than the view can
// report opposite sides together.
std::vector<UIManager::DirectionMove> UIManager::GetMoveDirection(const UiRect& rectTransform) {
    std::vector<DirectionMove> moves;
    if (!UICamera())
        return moves;
    const Rect view = UICamera()->WorldRect();
    const auto [bottomLeft, topLeft, topRight, bottomRight] = rectTransform.WorldCorners();
    if (std::min(bottomLeft.x, topLeft.x) < view.Min.x)
        moves.push_back({eDirection::LEFT, view.Min.x - bottomLeft.x});
    if (std::max(topLeft.y, topRight.y) > view.Max.y)
        moves.push_back({eDirection::UP, view.Max.y - topLeft.y});
    if (std::max(topRight.x, bottomRight.x) > view.Max.x)
        moves.push_back({eDirection::RIGHT, view.Max.x - topRight.x});
    if (std::min(bottomRight.y, bottomLeft.y) < view.Min.y)
        moves.push_back({eDirection::DOWN, view.Min.y - bottomLeft.y});
    return moves;
}

}
