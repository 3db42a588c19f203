/*
 * Keeps a potion and its coloured layers in step: each added colour goes into the potion first,
 * and the count then decides which layers show.
 */
#include "game/play/potion/PotionStack.h"

#include "engine/core/Describe.h"
#include "engine/scene/Node.h"

namespace Game::Voppy {

ENGINE_DESCRIBE(Game::Voppy::PotionStack, Engine::Component) {
    ENGINE_FIELDS(StackRenderer);
}

void PotionStack::Clear() {
    for (int layer = 0; layer < MaxStack(); ++layer)
        HideLayer(layer);
    _potion.Clear();
}

void PotionStack::AddStack(MonsterColorType color) {
    // AddColor skips both of these checks, so its callers can add a repeated colour.
    if (CurrentStack() < MaxStack() && !_potion.Contains(color))
        AddColor(color);
}

void PotionStack::AddColor(MonsterColorType color) {
    _potion.AddStack(color);
    UpdateRenderer();
}

Engine::Color PotionStack::AnyColor() const {
    return StackRenderer.empty() ? Engine::Color::White() : StackRenderer.back()->Color;
}

// Handles only the newest step, relying on layers shown by earlier ones. At two colours layer 0
// still holds the first.
void PotionStack::UpdateRenderer() {
    switch (CurrentStack()) {
    case 1:
        return ShowLayer(0, 0);
    case 2:
        return ShowLayer(2, 1);
    case 3:
        // Layer 2 marked the half, which doesn't fit thirds. The fourth colour shows it again.
        HideLayer(2);
        ShowLayer(1, 1);
        return ShowLayer(3, 2);
    case 4:
        for (int layer = 0; layer < 4; ++layer)
            ShowLayer(layer, layer);
        return;
    default:
        return;
    }
}

void PotionStack::ShowLayer(int layer, int colorIndex) {
    Engine::SpriteRenderer& renderer = *StackRenderer.at(layer);
    renderer.Color = _potion.ColorList()[colorIndex];
    renderer.GetNode().SetActive(true);
}

void PotionStack::HideLayer(int layer) {
    StackRenderer.at(layer)->GetNode().SetActive(false);
}

}
