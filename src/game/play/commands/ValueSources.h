#pragma once

#include "game/play/commands/CommandContext.h"

// Numbers and places that a command works out from its context as it runs.
namespace Game::Command {

struct IFloatValue : Engine::Object {
    ENGINE_OBJECT(IFloatValue);
    virtual float Get(const CommandContext& context) const = 0;
};

// Throws for a source that the designer left out.
float ValueOf(const std::shared_ptr<IFloatValue>& source, const CommandContext& context);

struct Constant final : IFloatValue {
    ENGINE_OBJECT(Constant);
    float Get(const CommandContext&) const override { return Value; }

    float Value = 0;
};

struct TargetDistance final : IFloatValue {
    ENGINE_OBJECT(TargetDistance);
    float Get(const CommandContext& context) const override;
};

// A stored number, without its fraction.
struct GetCache final : IFloatValue {
    ENGINE_OBJECT(GetCache);
    float Get(const CommandContext& context) const override { return static_cast<float>(context.GetInt(Key)); }

    NumberKey Key{};
};

// 0 when the divisor is.
struct DivideFloat final : IFloatValue {
    ENGINE_OBJECT(DivideFloat);
    float Get(const CommandContext& context) const override;

    std::shared_ptr<IFloatValue> float1;
    std::shared_ptr<IFloatValue> float2;
};

struct MultiFloat final : IFloatValue {
    ENGINE_OBJECT(MultiFloat);
    float Get(const CommandContext& context) const override;

    std::shared_ptr<IFloatValue> float1;
    std::shared_ptr<IFloatValue> float2;
};

namespace Int {

struct IIntValue : Engine::Object {
    ENGINE_OBJECT(IIntValue);
    virtual int Get(const CommandContext& context) const = 0;
};

struct Constant final : IIntValue {
    ENGINE_OBJECT(Constant);
    int Get(const CommandContext&) const override { return Value; }

    int Value = 0;
};

}

struct IPositionGetter : Engine::Object {
    ENGINE_OBJECT(IPositionGetter);
    virtual glm::vec3 Get(const CommandContext& context) const = 0;
};

// One of the context's two positions, or else its root's.
struct TrsPosition final : IPositionGetter {
    ENGINE_OBJECT(TrsPosition);
    glm::vec3 Get(const CommandContext& context) const override;

    TrsPivot Pivot{};
};

// A pivot of the battle target that one of the two positions follows, or else the root's position.
struct BattleTargetPosition final : IPositionGetter {
    ENGINE_OBJECT(BattleTargetPosition);
    glm::vec3 Get(const CommandContext& context) const override;

    TrsPivot Pivot{};
    Battle::IBattleTarget::Pivot UnitPivot{};
};

struct GameObejctPosition final : IPositionGetter {
    ENGINE_OBJECT(GameObejctPosition);
    glm::vec3 Get(const CommandContext& context) const override;

    SceneObjectKey Key{};
};

}
