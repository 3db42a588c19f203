#pragma once

#include "engine/ui/UiRect.h"

namespace Mox::UI {

enum class AnchorPresets {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottonCenter,
    BottomRight,
    VertStretchLeft,
    VertStretchRight,
    VertStretchCenter,
    HorStretchTop,
    HorStretchMiddle,
    HorStretchBottom,
    StretchAll
};

enum class PivotPresets {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

namespace ExtensionUI {

// Indexes into Corners and into Distances.
enum eCorners { Left_Bottom, Upper_Left, Right_Upper, Right_Bottom };
enum eSizeDir { LEFT, RIGHT, UP, BOTTOM };

using Corners = std::array<glm::vec2, 4>;
using Distances = std::array<float, 4>;

void SetAnchor(Engine::UiRect& source, AnchorPresets allign, float offsetX = 0.0f, float offsetY = 0.0f);
// BottomLeft when no preset fits.
AnchorPresets GetAnchor(const Engine::UiRect& source);
void SetPivot(Engine::UiRect& source, PivotPresets preset);

// The corners through the main camera: in pixels, from 0 to 1, and in the units of the canvas that sorts the
// rectangle. All zero without a camera or a canvas.
Corners GetScreenPosition(const Engine::UiRect& source);
Corners GetViewPort(const Engine::UiRect& source);
Corners GetRectTransformSize(const Engine::UiRect& source);
// From each edge of src to the same edge of dec, in canvas units.
Distances GetDiffSize(const Engine::UiRect& src, const Engine::UiRect& dec);

}

}
