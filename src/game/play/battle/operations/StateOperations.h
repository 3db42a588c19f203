#pragma once

#include "engine/core/Curve.h"
#include "game/play/battle/StateController.h"
#include "game/play/battle/operations/OperationExecute.h"

namespace Game::Battle {
class BattleUnit;
}

// Operations that keep a status on their target for a time.
namespace Game::Battle::Operation {

struct StateOperationData : IOperationData {
    ENGINE_OBJECT(StateOperationData);

    float Duration = 0;
    // May be missing: the operation still takes its time.
    std::shared_ptr<StateData> State;

protected:
    StateOperationData() = default;
};

// Also plays the status's own visual.
struct AddState final : StateOperationData {
    ENGINE_OBJECT(AddState);
};

// Also pushes an enemy along x.
struct Knockback final : StateOperationData {
    ENGINE_OBJECT(Knockback);

    Engine::Curve PushCurve;
    // Positive is towards the castle.
    float Push = 0;
};

template <class T>
class StateOpertaionBase : public OperationExecute<T>, public IState {
public:
    const Battle::StateData* StateData() const final { return this->Data->State.get(); }

    void Begin() override {
        _holder = StateData() ? this->Target() : nullptr;
        if (_holder)
            _holder->StateController().Add(*this);
    }
    void Update(float delta) override { Timer += delta; }
    bool IsEnd() const final { return Timer > this->Data->Duration; }
    void End() override {
        OperationExecute<T>::End();
        if (_holder)
            _holder->StateController().Remove(*this);
    }

protected:
    float Timer = 0;

private:
    Engine::Ref<IBattleTarget> _holder;
};

class AddStateExecute final : public StateOpertaionBase<AddState> {
    void Begin() override;
    void End() override;

    Command::ExecutorHandle _Executor;
};

class KnockbackExecute final : public StateOpertaionBase<Knockback> {
    void Begin() override;
    void Update(float delta) override;

    Engine::Ref<BattleUnit> _owner;
    // In the battle field's view.
    glm::vec3 _initPos{0};
    glm::vec3 _targetPos{0};
};

}
