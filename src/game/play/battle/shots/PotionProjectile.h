/*
 * Declares the pooled flask component, which carries its potion, the visuals that show it and a
 * link back to the pool it came from.
 */
#pragma once

#include "game/play/potion/PotionStack.h"
#include "kit/assets/AssetObjectPool.h"

namespace Engine {
class TrailRenderer;
}

namespace Game::Battle {

// The flask in flight.
class PotionProjectile final : public Engine::Component,
                               public IPooledObject<PotionProjectile>,
                               public IPooledObject<> {
public:
    ENGINE_OBJECT(PotionProjectile);

    void SetStackInfo(Potion stackInfo);

    void OnCreate(std::shared_ptr<InstancePool<PotionProjectile>> objectPool) override { _objectPool = objectPool; }
    void OnRelease() override;

    Engine::Ref<Engine::TrailRenderer> TrailRenderer;
    Engine::Ref<Voppy::PotionStack> PotionStack;
    Potion StackInfo;

private:
    using Component::OnCreate;

    // Weak, so a flask does not keep its pool alive; once the pool is gone, OnRelease does
    // nothing.
    std::weak_ptr<InstancePool<PotionProjectile>> _objectPool;
};

}
