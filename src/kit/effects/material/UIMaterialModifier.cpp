/*
 * Hands the widget a private copy of its base material, and makes a new copy when the base changes
 * or a reset is asked for.
 */
#include "kit/effects/material/UIMaterialModifier.h"

#include "engine/core/Describe.h"

using namespace Engine;

std::shared_ptr<Material> UIMaterialModifier::GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial) {
    // While disabled the widget gets the base itself, and the copy keeps its values.
    if (!IsEnabled() || !baseMaterial)
        return baseMaterial;
    if (baseMaterial != _baseMaterial) {
        _baseMaterial = baseMaterial;
        ResetMaterial();
    }
    return _material;
}

void UIMaterialModifier::ResetMaterial() {
    if (_baseMaterial)
        _material = _baseMaterial->Copy();
}

ENGINE_DESCRIBE(UIMaterialModifier, Component) {
    ENGINE_METHODS(ResetMaterial);
}
