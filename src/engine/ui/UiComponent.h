#pragma once

#include "engine/core/Affine.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiRect.h"

namespace Engine {

class Canvas;
class DrawList;
class Material;
struct UiEvent;

// What a node hands down to everything drawn under it.
struct InheritedLook {
    Color Tint;
    // Applied in world space to the drawing only: hits and layout don't see it.
    Affine Pose;
    // For the widgets that have no material of their own.
    const Material* Surface = nullptr;
};

// A component that takes part in a canvas. A class that overrides OnCreate calls this one too.
class UiComponent : public Component {
public:
    ENGINE_OBJECT(UiComponent);

    // The node's rectangle, added if it has none.
    UiRect& GetRect() const;
    // The nearest canvas at or above the node, or null.
    Canvas* GetCanvas() const;
    // Through that canvas's camera.
    glm::vec2 ScreenToWorld(glm::vec2 point) const;

    // False keeps this press, and the click that it would make, from the node and everything under it. The widgets
    // still catch it, so it reaches nothing behind them either.
    virtual bool TakesPress(const UiEvent& /*press*/) const { return true; }

protected:
    friend class Canvas;

    void OnCreate() override;

    // A canvas calls these on the enabled components of a node, in this order, and draws the children before the last.
    virtual void ChangeLook(InheritedLook&) const {}
    virtual void DrawSelf(DrawList&, const InheritedLook&) {}
    virtual void BeginChildren(DrawList&, const InheritedLook&) const {}
    virtual void EndChildren(DrawList&) const {}

    // False keeps a pointer at this world point from the node and everything under it.
    virtual bool AdmitsPointer(glm::vec2) const { return true; }
    virtual bool CatchesPointer(glm::vec2) const { return false; }

private:
    mutable Ref<UiRect> _rect;
};

// Fades, or shuts off from the pointer, everything at and under its node.
class CanvasGroup final : public UiComponent {
public:
    ENGINE_OBJECT(CanvasGroup);

    void SetInteractable(bool interactable) { Interactable = interactable; }

    // At 0 nothing shows, but taps are still caught.
    float Alpha = 1.0f;
    // When false the controls inside catch taps and ignore them.
    bool Interactable = true;
    // When false taps go through to what lies behind.
    bool Hittable = true;

private:
    void ChangeLook(InheritedLook& look) const override;
    bool AdmitsPointer(glm::vec2) const override { return Hittable; }
};

}
