#pragma once

#include "engine/render/Material.h"
#include "engine/ui/UiComponent.h"

namespace Engine {

// For a component beside a widget: while enabled, it chooses what the widget is drawn with.
class IMaterialModifier {
public:
    virtual std::shared_ptr<Material> GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial) = 0;

protected:
    virtual ~IMaterialModifier() = default;
};

struct WidgetPaint {
    // From the node's space, in canvas units.
    Affine ToWorld;
    // The widget's colour under the groups above it.
    Color Tint;
    // Null draws plainly.
    const Material* Surface = nullptr;
};

// Something that a canvas draws and that the pointer can hit.
class Widget : public UiComponent {
public:
    ENGINE_OBJECT(Widget);

    // What modifiers start from when the widget has no material. Shared: never write to it.
    static const std::shared_ptr<Engine::Material>& DefaultMaterial();

    // The material after the enabled modifiers on the node, which are asked at each drawing. Never null.
    std::shared_ptr<Engine::Material> RenderMaterial() const;

    float Alpha() const { return Color.a; }
    void SetAlpha(float alpha) { Color.a = alpha; }

    Engine::Color Color;
    std::shared_ptr<Engine::Material> Material;
    // Catches the pointer, however transparent it is.
    bool Hittable = true;
    // Widens the area that catches it on every side.
    float HitPadding = 0.0f;

protected:
    // Only emits geometry. Not called while the widget is fully transparent.
    virtual void Draw(DrawList& list, const WidgetPaint& paint) = 0;

    bool CatchesPointer(glm::vec2 worldPoint) const override;

private:
    void DrawSelf(DrawList& list, const InheritedLook& look) final;

    // Keeps what was drawn with alive until the frame is on screen.
    std::shared_ptr<Engine::Material> _drawnMaterial;
};

}
