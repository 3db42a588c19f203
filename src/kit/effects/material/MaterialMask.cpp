/*
 * Writes the mask texture and its switches into the widget's own material on every frame.
 */
#include "kit/effects/material/MaterialMask.h"

#include "engine/core/Describe.h"
#include "engine/ui/Image.h"
#include "kit/effects/material/UIMaterialModifier.h"

namespace Ostrel {

using namespace Engine;

void MaterialMask::OnFrame() {
    Node& node = GetNode();
    const Widget* graphic = node.Get<Widget>() ? node.Get<Widget>() : &node.Add<Image>();
    // Gives the widget a material copy, which the writes below need.
    node.GetOrAdd<UIMaterialModifier>();
    if (!_mask)
        _mask = Sprite::Dummy()->Page;

    const std::shared_ptr<Material> material = graphic->RenderMaterial();
    // The default material is shared, so writing to it would mask other widgets too. The next
    // frame tries again.
    if (material == Widget::DefaultMaterial())
        return;
    material->SetFloat("_UseMaskTex", 1);
    material->SetKeyword("MASK", true);
    material->SetTexture("_MaskTex", _mask);
}

ENGINE_DESCRIBE(Ostrel::MaterialMask, Component) {
    ENGINE_FIELDS(_mask);
}

}
