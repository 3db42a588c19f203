/*
 * Loads a flask with a potion, showing its colours on the stack and the trail, and hands the flask
 * back to its pool on release.
 */
#include "game/play/battle/shots/PotionProjectile.h"

#include "engine/core/Describe.h"
#include "engine/particles/TrailRenderer.h"

namespace Game::Battle {

ENGINE_DESCRIBE(Game::Battle::PotionProjectile, Engine::Component) {
    ENGINE_FIELDS(TrailRenderer, PotionStack);
}

void PotionProjectile::SetStackInfo(Potion stackInfo) {
    StackInfo = std::move(stackInfo);
    PotionStack->Clear();
    for (const MonsterColorType color : StackInfo->MonsterColorList())
        PotionStack->AddStack(color);
    // An empty potion has no front colour to read, so the trail then keeps the one it had.
    if (TrailRenderer && StackInfo->Count() > 0)
        TrailRenderer->SetStartColor(StackInfo->ColorList().front());
}

void PotionProjectile::OnRelease() {
    if (const auto pool = _objectPool.lock())
        pool->Release(this);
}

}
