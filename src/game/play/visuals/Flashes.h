#pragma once

#include "engine/core/Curve.h"
#include "engine/render/MeshRenderer.h"

namespace Game {

// A hit flash that templates call by name. It writes to materials, so all who share one flash together.
class FlashComponent : public Engine::Component {
public:
    ENGINE_OBJECT(FlashComponent);

    // Ends the newest flash at once.
    void ReleaseDamageFlash();

    // Rising from 0 to 1, it fades the flash from full to none.
    Engine::Curve FlashCurve;

protected:
    FlashComponent(Engine::PropertyId colorProperty, Engine::PropertyId amountProperty)
        : _colorProperty(colorProperty), _amountProperty(amountProperty) {}

    void SetMaterials(std::vector<std::shared_ptr<Engine::Material>> materials);
    void StartFlash() { _damageFlashRoutine = StartRoutine(Flash()); }

private:
    // A flash dies with its node's activity, and a pooled picture must not come back half lit.
    void OnDisable() override;
    virtual void OnFlashEnded() {}
    Engine::Routine Flash();
    void SetAmount(float amount);

    Engine::Color _flashColor;
    float _flashTime = 0.25f;
    Engine::PropertyId _colorProperty;
    Engine::PropertyId _amountProperty;
    std::vector<std::shared_ptr<Engine::Material>> _materials;
    Engine::RoutineHandle _damageFlashRoutine;
    bool _isLit = false;
};

// For the sprites below it, through their own materials.
class DamageFlash final : public FlashComponent {
public:
    ENGINE_OBJECT(DamageFlash);

    DamageFlash() : FlashComponent("_FlashColor", "_FlashAmount") {}
    void CallDamageFlash() { StartFlash(); }

private:
    void OnCreate() override;
};

// For skeletons, which wear DamageMat for as long as the flash lasts.
class SpineFillMaterialProxy final : public FlashComponent {
public:
    ENGINE_OBJECT(SpineFillMaterialProxy);

    SpineFillMaterialProxy() : FlashComponent("_FillColor", "_FillPhase") {}
    // Chooses the renderers. Until it is called they are those below this node.
    void Init(Engine::Node& root);
    void CallDamageFlash();

    std::shared_ptr<Engine::Material> DamageMat;

private:
    void OnCreate() override { Init(GetNode()); }
    void OnFlashEnded() override;

    struct Renderer {
        Engine::Ref<Engine::MeshRenderer> Target;
        std::shared_ptr<Engine::Material> Origin;
    };
    std::vector<Renderer> _meshRenderers;
};

}
