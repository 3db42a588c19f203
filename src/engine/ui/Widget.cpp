/*
 * Turns a widget's settings and the look passed down from above into one call to Draw, and decides
 * whether a pointer falls on it. DrawSelf resolves the material anew each time and stores it in
 * _drawnMaterial, because Draw gets only a raw pointer to it.
 */
#include "engine/ui/Widget.h"

#include "engine/core/Describe.h"

namespace Engine {

ENGINE_DESCRIBE(Engine::Widget, UiComponent) {
    ENGINE_FIELDS(Color, Material, Hittable, HitPadding);
    ENGINE_PROPERTY(Alpha).IsStored = false;
}

const std::shared_ptr<Material>& Widget::DefaultMaterial() {
    static const auto material = std::make_shared<Engine::Material>();
    return material;
}

std::shared_ptr<Material> Widget::RenderMaterial() const {
    std::shared_ptr<Engine::Material> material = Material ? Material : DefaultMaterial();
    for (Component* component : GetNode().Components()) {
        auto* modifier = component->IsEnabled() ? dynamic_cast<IMaterialModifier*>(component) : nullptr;
        // Each modifier receives the result of the one before it, so component order matters. A
        // null result leaves the material unchanged.
        if (auto modified = modifier ? modifier->GetModifiedMaterial(material) : nullptr)
            material = std::move(modified);
    }
    return material;
}

bool Widget::CatchesPointer(glm::vec2 worldPoint) const {
    // A zero determinant means the node is flattened, so no inverse exists to bring the point into
    // local space.
    if (!Hittable || GetNode().WorldTransform().Determinant() == 0.0f)
        return false;
    const Rect rect = GetRect().LocalRect();
    return Rect{rect.Min - HitPadding, rect.Max + HitPadding}.Contains(GetRect().WorldToLocal(worldPoint));
}

void Widget::DrawSelf(DrawList& list, const InheritedLook& look) {
    const Engine::Color tint = Color * look.Tint;
    if (tint.a <= 0.0f)
        return;
    _drawnMaterial = RenderMaterial();
    // Compares pointers, so the inherited surface applies only while the result is still the
    // shared default.
    Draw(list, {look.Pose * GetNode().WorldTransform(), tint,
                _drawnMaterial == DefaultMaterial() ? look.Surface : _drawnMaterial.get()});
}

}
