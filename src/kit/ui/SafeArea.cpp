/*
 * Fits panels to the safe area and lets backgrounds reach past it to the canvas. The first two
 * components remember the designed layout and put it back before each fit, so repeated screen
 * changes do not add up. They fit once on enabling and again at each size change until disabled.
 * The third follows its canvas by checking a transform version each frame.
 */
#include "kit/ui/SafeArea.h"

#include "engine/core/Describe.h"
#include "engine/ui/Canvas.h"
#include "kit/ui/ExtensionUI.h"
#include "kit/ui/ResolutionManager.h"

using namespace Engine;

ENGINE_DESCRIBE(Mox::UI::UISafeAreaController, Engine::UiComponent) {}
ENGINE_DESCRIBE(Mox::UI::UIBackgroundSafeAreaControl, Engine::UiComponent) {
    ENGINE_FIELDS(type, Left_Offset, Right_Offset, Up_Offset, Bottom_Offset);
}
ENGINE_DESCRIBE(StrechImage, Engine::UiComponent) {}

namespace Mox::UI {

// Has to run before the first OnRectReset, which would otherwise write zeros over the designed
// layout.
void UISafeAreaController::OnCreate() {
    UiComponent::OnCreate();
    const UiRect& rect = GetRect();
    _anchorMin = rect.AnchorMin();
    _anchorMax = rect.AnchorMax();
    _pivot = rect.Pivot();
    _offsetMin = rect.OffsetMin();
    _offsetMax = rect.OffsetMax();
}

void UISafeAreaController::OnEnable() {
    // The signal tells only of later changes, so a size that changed while this was disabled is
    // caught here.
    OnResolution();
    _screenChange = ResolutionManager::FollowScreenSize([this] { OnResolution(); });
}

void UISafeAreaController::OnRectReset() {
    UiRect& rect = GetRect();
    rect.SetAnchors(_anchorMin, _anchorMax);
    rect.SetPivot(_pivot);
    rect.SetOffsetMin(_offsetMin);
    rect.SetOffsetMax(_offsetMax);
}

void UISafeAreaController::ApplySafeAreaPosition(UiRect& rt) {
    const Camera* camera = Camera::Main();
    if (camera && ResolutionManager::SafeAreaInPixels().Height() > camera->PixelRect().Height())
        return;
    OnRectReset();
    const Rect safe = ResolutionManager::GetSafeArea();
    // Only the vertical anchors move, so insets at the sides have no effect. A safe area from 0.05
    // to 0.95 becomes the panel's anchor range in y.
    rt.SetAnchors({_anchorMin.x, safe.Min.y}, {_anchorMax.x, safe.Max.y});
}

void UIBackgroundSafeAreaControl::OnEnable() {
    Init();
    _screenChange = ResolutionManager::FollowScreenSize([this] { Init(); });
}

void UIBackgroundSafeAreaControl::Init() {
    InitRect();
    SafeAreaAction();
}

void UIBackgroundSafeAreaControl::InitRect() {
    UiRect& rect = GetRect();
    // Taken on the first call alone, since later the rect already holds a fitted layout.
    if (!_designed)
        _designed = {rect.AnchorMin(), rect.AnchorMax(), rect.Pivot(), rect.SizeDelta()};
    rect.SetAnchors(_designed->anchorMin, _designed->anchorMax);
    rect.SetPivot(_designed->pivot);
    rect.SetSizeDelta(_designed->sizeDelta);
    originalRect = rect.LocalRect();
}

void UIBackgroundSafeAreaControl::SafeAreaAction() {
    Canvas* canvas = GetCanvas();
    if (!canvas)
        return;
    UiRect& rect = GetRect();
    // The distances to the canvas are used below as offsets from the anchors, so the rect has to
    // lie on its anchors when they are measured.
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
    if (ExtensionUI::GetAnchor(rect) < AnchorPresets::VertStretchLeft)
        return;

    // On an axis that does not stretch, an edge that stays keeps the designed length around the anchor line.
    const glm::vec2 length = originalRect.Size() * (1.0f - glm::round(rect.AnchorMax() - rect.AnchorMin()));
    // With a designed height of 200 and both y anchors at 0.5, these are -100 and 100. On an axis
    // anchored from 0 to 1 the length is 0, so a kept edge lies on its anchor.
    const glm::vec2 keptMin = -length * rect.AnchorMin();
    const glm::vec2 keptMax = keptMin + length;

    const auto toCanvas = ExtensionUI::GetDiffSize(rect, canvas->SortingCanvas().GetRect());
    // The edge offsets apply to kept edges too. A positive one moves the edge right or up, so it
    // pulls the left edge in but pushes the right one out.
    rect.SetOffsetMin({Left_Offset + (type & LEFT ? toCanvas[ExtensionUI::LEFT] : keptMin.x),
                       Bottom_Offset + (type & BOTTOM ? toCanvas[ExtensionUI::BOTTOM] : keptMin.y)});
    rect.SetOffsetMax({Right_Offset + (type & RIGHT ? toCanvas[ExtensionUI::RIGHT] : keptMax.x),
                       Up_Offset + (type & TOP ? toCanvas[ExtensionUI::UP] : keptMax.y)});
}

}

void StrechImage::OnFrame() {
    const Canvas* canvas = GetCanvas();
    if (!canvas || _fittedVersion == GetNode().TransformVersion())
        return;
    GetNode().SetWorldPosition(canvas->GetNode().WorldPosition());
    GetRect().SetSize(canvas->GetRect().Size());
    // Read after the writes, so a version change they cause does not start another fit in the next
    // frame.
    _fittedVersion = GetNode().TransformVersion();
}
