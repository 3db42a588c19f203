/*
 * Gives widgets their rectangle, looked up once and kept, and their nearest canvas, and lets a
 * group fade what lies under it.
 */
#include "engine/ui/UiComponent.h"

#include "engine/core/Describe.h"
#include "engine/ui/Canvas.h"

namespace Engine {

ENGINE_DESCRIBE(Engine::UiComponent, Component) {}

ENGINE_DESCRIBE(Engine::CanvasGroup, UiComponent) {
    ENGINE_FIELDS(Alpha, Interactable, Hittable);
    ENGINE_METHODS(SetInteractable);
}

UiRect& UiComponent::GetRect() const {
    if (!_rect)
        _rect = UiRect::Of(GetNode());
    return *_rect;
}

Canvas* UiComponent::GetCanvas() const {
    return GetNode().FindAbove<Canvas>();
}

glm::vec2 UiComponent::ScreenToWorld(glm::vec2 point) const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->ScreenToWorld(point) : point;
}

void UiComponent::OnCreate() {
    GetRect();
}

void CanvasGroup::ChangeLook(InheritedLook& look) const {
    // Multiplied, not assigned, so nested groups combine: 0.5 inside 0.5 gives 0.25.
    look.Tint.a *= Clamp01(Alpha);
}

}
