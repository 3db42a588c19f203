/*
 * Lights materials up for a hit and fades them out again over _flashTime. The derived classes
 * choose the materials through SetMaterials and then start the shared Flash routine, which writes
 * the amount once a frame. OnFlashEnded runs when the fade is over or when the component is
 * disabled in the middle of it, and the skeleton variant uses it to give its renderers their own
 * materials back.
 */
#include "game/play/visuals/Flashes.h"

#include "engine/async/Wait.h"
#include "engine/core/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace Game {

ENGINE_DESCRIBE(Game::FlashComponent, Engine::Component) {
    ENGINE_FIELDS(_flashColor, _flashTime, FlashCurve);
    ENGINE_METHODS(ReleaseDamageFlash);
}

ENGINE_DESCRIBE(Game::DamageFlash, FlashComponent) {
    ENGINE_METHODS(CallDamageFlash);
}

ENGINE_DESCRIBE(Game::SpineFillMaterialProxy, FlashComponent) {
    ENGINE_FIELDS(DamageMat);
    ENGINE_METHODS(CallDamageFlash);
}

void FlashComponent::SetMaterials(std::vector<std::shared_ptr<Engine::Material>> materials) {
    _materials = std::move(materials);
    // Nulls go here because the loops over _materials dereference each entry unchecked.
    std::erase(_materials, nullptr);
    for (const auto& material : _materials)
        material->SetColor(_colorProperty, _flashColor);
}

void FlashComponent::ReleaseDamageFlash() {
    _damageFlashRoutine.Stop();
    SetAmount(0);
}

void FlashComponent::OnDisable() {
    // Cleared as it is read, so the cleanup runs once, and a component that was not lit leaves its
    // materials alone.
    if (!std::exchange(_isLit, false))
        return;
    ReleaseDamageFlash();
    OnFlashEnded();
}

Engine::Routine FlashComponent::Flash() {
    float elapsed = 0;
    while (elapsed < _flashTime) {
        _isLit = true;
        elapsed += Engine::Time::Delta();
        // With 0.25 s and 0.05 s elapsed the curve is read at 0.2; a value of 0.2 there gives an
        // amount of 0.8. Nothing resets the amount after the loop, so the curve has to end at 1
        // for the flash to go out.
        SetAmount(1 - Engine::Clamp01(FlashCurve.Evaluate(elapsed / _flashTime)));
        co_await Engine::NextFrame();
    }
    _isLit = false;
    OnFlashEnded();
}

void FlashComponent::SetAmount(float amount) {
    for (const auto& material : _materials)
        material->SetFloat(_amountProperty, amount);
}

void DamageFlash::OnCreate() {
    std::vector<std::shared_ptr<Engine::Material>> materials;
    for (const auto* renderer : GetNode().FindAllBelow<Engine::SpriteRenderer>())
        materials.push_back(renderer->Material);
    SetMaterials(std::move(materials));
}

// Call it while no flash is on, since whatever a renderer wears now is what it gets back
// afterwards.
void SpineFillMaterialProxy::Init(Engine::Node& root) {
    _meshRenderers.clear();
    for (auto* renderer : root.FindAllBelow<Engine::MeshRenderer>())
        _meshRenderers.push_back({renderer, renderer->Material});
}

void SpineFillMaterialProxy::CallDamageFlash() {
    for (const Renderer& renderer : _meshRenderers) {
        if (renderer.Target)
            renderer.Target->Material = DamageMat;
    }
    SetMaterials({DamageMat});
    StartFlash();
}

void SpineFillMaterialProxy::OnFlashEnded() {
    for (const Renderer& renderer : _meshRenderers) {
        if (renderer.Target)
            renderer.Target->Material = renderer.Origin;
    }
}

}
