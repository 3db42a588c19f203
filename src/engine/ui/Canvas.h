#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/ui/DesignedScreen.h"
#include "engine/ui/UiComponent.h"

namespace Engine {

// Draws the widgets under its node in hierarchy order, and lets the pointer reach them. Outside a canvas a widget is
// neither drawn nor hit. A root canvas covers its camera's view in the world; one inside another is part of that one,
// unless it has OwnSorting.
class Canvas final : public Drawable {
public:
    ENGINE_OBJECT(Canvas);

    Canvas();

    bool IsRoot() const;
    Canvas& Root();
    // The nearest canvas, this one included, that has a place of its own in the drawing order.
    Canvas& SortingCanvas();
    UiRect& GetRect() const;

    // The root canvas's camera; the main camera where none is set.
    Camera* GetCamera() const;
    bool HasOwnCamera() const { return static_cast<bool>(_camera); }
    void SetCamera(Camera* camera);

    // Screen points are pixels from the bottom left.
    glm::vec2 ScreenToWorld(glm::vec2 point) const;
    glm::vec2 WorldToScreen(glm::vec2 point) const;
    Rect ScreenRect(const UiRect& rect) const;

    // The part of the screen that is always there: on other shapes the canvas grows wider or taller.
    glm::vec2 ReferenceSize = DesignedScreen::Size;
    // Stays where its node is, at the node's scale (0.01 gives art its usual size), and does not cover the view.
    bool InWorld = false;
    bool OwnSorting = false;
    bool Hittable = true;
    // How far in front of the camera it lies. The view is flat, so this changes nothing that is seen.
    float PlaneDistance = 100.0f;

private:
    friend class UiSystem;

    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;

    bool SortsItself() const { return OwnSorting || IsRoot(); }
    void FitToCamera();
    // False for a node that is inactive, or has a canvas that is off or draws it elsewhere.
    bool Includes(const Node& node) const;
    static InheritedLook LookAbove(const Node& node);
    void DrawNode(Node& node, DrawList& list, InheritedLook look);
    Node* HitTest(glm::vec2 screenPoint) const;
    Node* HitNode(Node& node, glm::vec2 worldPoint) const;

    Ref<Camera> _camera;
    bool _fitted = false;
    // A stack of the components of the nodes being drawn.
    std::vector<UiComponent*> _parts;
};

}
