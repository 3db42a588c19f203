/*
 * Gives commands a position that can still be read after the thing it follows has gone.
 * GetPosition first refreshes a cached point from the live target and then returns the cache, so
 * the last point read is what remains. The two final classes differ in how they ask their target
 * for a point, and the battle one can also answer for a chosen pivot.
 */
#pragma once

#include "game/play/battle/IBattleTarget.h"

namespace Game::Command {

class IPosition {
public:
    virtual ~IPosition() = default;
    virtual void SetPosition(glm::vec3 position) = 0;
    virtual glm::vec3 GetPosition() = 0;
};

class IBattleTargetPosition {
public:
    virtual ~IBattleTargetPosition() = default;
    virtual glm::vec3 GetPosition(Battle::IBattleTarget::Pivot pivot) = 0;
};

// Follows a target while it exists, and stays where it was last seen once it is destroyed or back in its pool.
template <class T>
class PositionCache : public IPosition {
public:
    // Lasts only without a live target: with one, the next GetPosition overwrites it.
    void SetPosition(glm::vec3 position) final { _cachedPosition = position; }

    // The cache moves on a read, not with the target: one read at x = 1 that goes to x = 5 and is
    // then destroyed unread stays at 1.
    glm::vec3 GetPosition() final {
        if (IsValidTarget())
            _cachedPosition = TargetPosition(*_target);
        return _cachedPosition;
    }

    bool IsValidTarget() const { return static_cast<bool>(_target); }

protected:
    PositionCache(Engine::Ref<T> target, glm::vec3 position) : _target(target), _cachedPosition(position) {}
    virtual glm::vec3 TargetPosition(T& target) const = 0;

    Engine::Ref<T> _target;
    glm::vec3 _cachedPosition;
};

class TrsPositionCache final : public PositionCache<Engine::Node> {
public:
    explicit TrsPositionCache(Engine::Node& target) : PositionCache(target, target.WorldPosition()) {}
    explicit TrsPositionCache(glm::vec3 position) : PositionCache(nullptr, position) {}

private:
    glm::vec3 TargetPosition(Engine::Node& target) const override { return target.WorldPosition(); }
};

class BattleTargetPositionCache final : public PositionCache<Battle::IBattleTarget>, public IBattleTargetPosition {
public:
    using Pivot = Battle::IBattleTarget::Pivot;

    // A target that is gone already stays at `lastKnown`.
    explicit BattleTargetPositionCache(Engine::Ref<Battle::IBattleTarget> target, glm::vec3 lastKnown = glm::vec3(0))
        : PositionCache(target, lastKnown) {
        // Lets a live target replace `lastKnown` at once. The base constructor could not do this,
        // since TargetPosition is still pure there.
        GetPosition();
    }

    using PositionCache::GetPosition;
    // Leaves the cache as it is. Once the target is gone the pivot no longer matters, and the one
    // cached point answers for them all.
    glm::vec3 GetPosition(Pivot pivot) override {
        return IsValidTarget() ? _target->GetWorldPosition(pivot) : _cachedPosition;
    }

private:
    glm::vec3 TargetPosition(Battle::IBattleTarget& target) const override {
        return target.GetWorldPosition(Pivot::HitPivot);
    }
};

}
