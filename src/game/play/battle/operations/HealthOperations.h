/*
 * Declares the records for damage and healing and the classes that run them. The records hold
 * value objects instead of plain numbers, so amounts are worked out per target when the operation
 * begins. Both runners report their end at once.
 */
#pragma once

#include "game/play/battle/operations/Conditions.h"
#include "game/play/battle/operations/OperationExecute.h"

// A hit and a heal. What either does is up to the target.
namespace Game::Battle::Operation {

struct Damage final : IOperationData {
    ENGINE_OBJECT(Damage);

    // Negative when the firer is left of the target.
    float GetForce(const SkillContext& context, IBattleTarget& battleTarget) const;

    std::shared_ptr<IGetValueInt> Amount;
    // A new record pushes with 0; a null `Force` counts as 0 too.
    std::shared_ptr<IGetValueFloat> Force = std::make_shared<ConstantFloat>();
};

// Unlike `IGetValueInt`, this sees the target alone, with no skill context.
struct IIntegerValue : Engine::Object {
    ENGINE_OBJECT(IIntegerValue);
    virtual int Get(const IBattleTarget& target) const = 0;
};

struct Constant final : IIntegerValue {
    ENGINE_OBJECT(Constant);
    int Get(const IBattleTarget&) const override { return Value; }

    int Value = 0;
};

struct StatValue final : IIntegerValue {
    ENGINE_OBJECT(StatValue);
    int Get(const IBattleTarget& target) const override;

    Battle::StatType StatType{};
};

struct Heal final : IOperationData {
    ENGINE_OBJECT(Heal);

    // When null, the heal is logged as missing and does nothing.
    std::shared_ptr<IIntegerValue> Amount;
};

class DamageExecute final : public OperationExecute<Damage> {
    void Begin() override;
    // True from the start, so the controller ends it at its next check without an `Update`; the
    // whole effect has to happen in `Begin`.
    bool IsEnd() const override { return true; }
};

class HealExecute final : public OperationExecute<Heal> {
    void Begin() override;
    bool IsEnd() const override { return true; }
};

}
