#pragma once

#include "engine/core/Asset.h"

#include <functional>
#include <vector>

namespace Game::Command {
class CommandDataSet;
}

namespace Game::Battle {

class IBattleTarget;

// One kind of status, such as a stun or a shield.
class StateData final : public Engine::Asset {
public:
    ENGINE_OBJECT(StateData);

    bool UnableMove = false;
    bool UnableSkill = false;
    bool UnableAttack = false;
    bool UnableTarget = false;
    bool UnableRegen = false;
    bool ImmuneDamage = false;
    // Plays for as long as the status lasts.
    std::shared_ptr<Command::CommandDataSet> Visual;
};

// A status that an operation has put on a target.
class IState {
public:
    virtual ~IState() = default;
    virtual const Battle::StateData* StateData() const = 0;
};

// The statuses on one target. It does not own them: each removes itself before it goes.
class StateController {
public:
    explicit StateController(IBattleTarget& owner) : _owner(&owner) {}

    IBattleTarget& Owner() const { return *_owner; }

    void Add(const IState& state);
    // Only one of them, if it was added twice.
    void Remove(const IState& state);
    void OnAddState(const IState& state) const;
    void OnRemoveState(const IState& state) const;

    bool UnableMove() const { return Any(&StateData::UnableMove); }
    bool UnableSkill() const { return Any(&StateData::UnableSkill); }
    bool UnableAttack() const { return Any(&StateData::UnableAttack); }
    bool UnableTarget() const { return Any(&StateData::UnableTarget); }
    bool UnableRegen() const { return Any(&StateData::UnableRegen); }
    bool ImmuneDamage() const { return Any(&StateData::ImmuneDamage); }

    std::function<void(const IState&)> OnAddStateCallback;
    std::function<void(const IState&)> OnRemoveStateCallback;

private:
    bool Any(bool StateData::* flag) const;

    IBattleTarget* _owner;
    std::vector<const IState*> _container;
};

}
