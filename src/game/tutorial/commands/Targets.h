#pragma once

#include "engine/core/Object.h"
#include "engine/core/TypeOf.h"
#include "game/play/potion/MonsterColorType.h"

// What a tutorial can point at, and what it can press for the player.
namespace Game::Tutorial {

class IPositionValue : public Engine::Object {
public:
    ENGINE_OBJECT(IPositionValue);
    // In the world; the origin when its target is missing.
    virtual glm::vec3 Get() const = 0;
};

class Constant final : public IPositionValue {
public:
    ENGINE_OBJECT(Constant);
    glm::vec3 Get() const override { return {Vector2, 0}; }

    glm::vec2 Vector2{0};
};

class ObjectPathPosition final : public IPositionValue {
public:
    ENGINE_OBJECT(ObjectPathPosition);
    glm::vec3 Get() const override;

    // As World::FindNode reads it.
    std::string Path;
};

class MonsterPosition final : public IPositionValue {
public:
    ENGINE_OBJECT(MonsterPosition);
    glm::vec3 Get() const override;

    MonsterColorType Color{};
};

// The head of the enemy on the field nearest the castle whose next potion takes that many colours, as the main camera
// shows it: two for one in a helmet.
class EnemyPosition final : public IPositionValue {
public:
    ENGINE_OBJECT(EnemyPosition);
    glm::vec3 Get() const override;

    int Colors = 1;
};

class BucketPosition final : public IPositionValue {
public:
    ENGINE_OBJECT(BucketPosition);
    glm::vec3 Get() const override;
};

class ItemPosition final : public IPositionValue {
public:
    ENGINE_OBJECT(ItemPosition);
    glm::vec3 Get() const override;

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
