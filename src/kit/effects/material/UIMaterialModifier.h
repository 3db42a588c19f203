#pragma once

#include "engine/ui/Widget.h"

// Gives the widget on its node a material of its own, so that what effects write does not reach other widgets.
class UIMaterialModifier final : public Engine::Component, public Engine::IMaterialModifier {
public:
    ENGINE_OBJECT(UIMaterialModifier);

    std::shared_ptr<Engine::Material>
    GetModifiedMaterial(const std::shared_ptr<Engine::Material>& baseMaterial) override;
    // Drops everything that was written into the copy.
    void ResetMaterial();

private:
    std::shared_ptr<Engine::Material> _material;
    std::shared_ptr<Engine::Material> _baseMaterial;
};
