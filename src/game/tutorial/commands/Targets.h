#pragma once

#include "engine/core/Object.h"
#include "engine/core/TypeOf.h"
#include "game/play/potion/MonsterColorType.h"

#include <functional>
#include <optional>

// What a tutorial can point at, and what it can press for the player.
namespace Game::Tutorial {

class IPositionValue : public Engine::Object {
public:
    ENGINE_OBJECT(IPositionValue);
    // Where the target is now, in the world; none once it has gone.
    using Follower = std::function<std::optional<glm::vec3>()>;
    // Picks the target once, as it is now, and follows that one.
    virtual Follower Follow() const = 0;
};

class Constant final : public IPositionValue {
public:
    ENGINE_OBJECT(Constant);
    Follower Follow() const override {
        return [point = glm::vec3(Vector2, 0)] { return std::optional(point); };
    }

    glm::vec2 Vector2{0};
};

class ObjectPathPosition final : public IPositionValue {
public:
    ENGINE_OBJECT(ObjectPathPosition);
    Follower Follow() const override;

    // As World::FindNode reads it.
    std::string Path;
};

class MonsterPosition final : public IPositionValue {
public:
    ENGINE_OBJECT(MonsterPosition);
    Follower Follow() const override;

    MonsterColorType Color{};
};

// The head of the enemy on the field nearest the castle whose next potion takes that many colours, as the main camera
// shows it: two for one in a helmet.
class EnemyPosition final : public IPositionValue {
public:
    ENGINE_OBJECT(EnemyPosition);
    Follower Follow() const override;

    int Colors = 1;
};

class BucketPosition final : public IPositionValue {
public:
    ENGINE_OBJECT(BucketPosition);
    Follower Follow() const override;
};

class ItemPosition final : public IPositionValue {
public:
    ENGINE_OBJECT(ItemPosition);
    Follower Follow() const override;

    // The slot of the item bar, from 1.
    int Id = 0;
};

class IInpuDelegator : public Engine::Object {
public:
    ENGINE_OBJECT(IInpuDelegator);
    // The play's input lock does not stop it. Does nothing when its target is missing.
    virtual void Do() const = 0;
};

class PressMonster final : public IInpuDelegator {
public:
    ENGINE_OBJECT(PressMonster);
    void Do() const override;

    MonsterColorType Color{};
};

class PressBucket final : public IInpuDelegator {
public:
    ENGINE_OBJECT(PressBucket);
    void Do() const override;
};

// Fires the item's skill for free, and starts no cool-down.
class PressItem final : public IInpuDelegator {
public:
    ENGINE_OBJECT(PressItem);
    void Do() const override;

    // The slot of the item bar, from 1.
    int Id = 0;
};

}
