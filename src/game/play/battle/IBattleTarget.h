#pragma once

#include "engine/scene/Node.h"

#include <boost/describe/enum.hpp>

namespace Game {
class IUnitFacade;
}

// The first id of each kind of target.
namespace Game::Define::Uid {
inline constexpr int Castle = 0;
inline constexpr int VoppyMonster = 1;
inline constexpr int BattleUnit = 1001;
}

namespace Game::Battle {

class OperationExecuteBase;
class StateController;

BOOST_DEFINE_ENUM_CLASS(StatType, Hp, MaxHp, MoveSpeed)

// What skills and potions aim at: an enemy, the castle or a monster. Hold one by Ref.
class IBattleTarget {
public:
    enum class Pivot { FirePivot, HitPivot };
    BOOST_DESCRIBE_NESTED_ENUM(Pivot, FirePivot, HitPivot)

    virtual ~IBattleTarget() = default;

    virtual int Uid() const = 0;
    virtual IUnitFacade* Facade() = 0;
    virtual Battle::StateController& StateController() = 0;
    virtual Engine::Node& GetTransform() = 0;
    // In the main camera's world, where the HUD is.
    virtual glm::vec3 GetWorldPosition(Pivot pivot) = 0;
    // The force only shapes the death's animation.
    virtual void Damage(int amount, float force) = 0;
    virtual void Heal(int amount) = 0;
    virtual bool GetStat(StatType statType, int& stat) const = 0;
    virtual bool GetStat(StatType statType, float& stat) const = 0;
    virtual void AddOperation(float delay, std::shared_ptr<OperationExecuteBase> operation) = 0;
};

}
