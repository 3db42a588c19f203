/*
 * Declares a monster that is a scene component, a touch target and a battle target at once, so
 * taps and skills reach the same stats and states. Its owner calls Open, then OnUpdate with the
 * frame time, and Release at the end. Stat and touch logic sit in two helper objects that hold on
 * to the monster and call back into it to animate.
 */
#pragma once

#include "game/play/ITouch.h"
#include "game/play/battle/StateController.h"
#include "game/play/battle/operations/OperationController.h"
#include "game/play/events/GameEvents.h"
#include "game/play/monsters/MonsterStatController.h"
#include "game/play/monsters/MonsterStates.h"
#include "game/play/monsters/VoppyMonsterFacade.h"

namespace Game {
class PositionBouncer;
}

namespace Game::Voppy {

class VoppyUnitController;

// A monster on the shelf. Tapping it squeezes its colour into the bucket; skills can hurt, heal and stun it.
class VoppyMonster final : public Engine::Component, public ITouch, public Battle::IBattleTarget {
public:
    ENGINE_OBJECT(VoppyMonster);

    // A locked monster is only shown. False, with a logged error, when it has no setting or no visual.
    bool Open(VoppyUnitController& controller, bool isLock, std::shared_ptr<const VoppyMonsterSetting> setting);
    // Needs a successful Open, as the visual is used without a check.
    void OnUpdate(float deltaTime);
    // Drops the setting and the visual but keeps the uid, the stats and the controller.
    void Release();

    // The uid should be set before the first squeeze, since it tells this monster's event from the
    // others'.
    void SetUid(int uid) { _uid = uid; }
    bool IsLock() const { return _isLock; }
    const std::shared_ptr<const VoppyMonsterSetting>& MonsterSetting() const { return _monsterSetting; }

    void OnPress(glm::vec2 touchPos) override;
    void OnRelease(glm::vec2) override {}

    int Uid() const override { return _uid; }
    IUnitFacade* Facade() override { return _facade.Get(); }
    Battle::StateController& StateController() override { return _stateController; }
    Engine::Node& GetTransform() override { return GetNode(); }
    glm::vec3 GetWorldPosition(Pivot) override { return GetNode().WorldPosition(); }
    void Damage(int amount, float force) override;
    void Heal(int amount) override { StatController.Heal(amount); }
    bool GetStat(Battle::StatType statType, int& stat) const override { return StatController.GetStat(statType, stat); }
    bool GetStat(Battle::StatType statType, float& stat) const override;
    void AddOperation(float delay, std::shared_ptr<Battle::OperationExecuteBase> operation) override;

    // For its states and stats.
    void OnSqueeze(glm::vec2 touchPos);
    void OnDead() { PlayIdle(); }
    // Also clears the juice, so it is the way back to rest after a press, a hit or death.
    void PlayIdle();
    void PlayFx(const Engine::AssetRef& effect);
    void ShowDebugText(std::string text);

    Engine::Ref<PositionBouncer> Bouncer;
    // The visual and the effects go under it.
    Engine::Ref<Engine::Node> Root;
    // Both helpers receive the monster while it is still being built. The private members below
    // are initialised after them, so their constructors must not read those.
    MonsterStatController StatController{*this};
    MonsterStateUpdater StateUpdater{*this};

private:
    bool InitVisual();
    void InitController();
    // Called for squeezes of other monsters too, which end this one's press animation.
    void OnSqueezeMonsterCallback(const Event::OnSqueezeMonster& e);
    void Play(StateName sequence, bool restart, bool stopOthers, std::function<void()> onComplete = {});
    void PlayJuiceFx();
    void ReleaseVoppyFx();

    int _uid = 0;
    bool _isLock = false;
    // Set when a battle state is added or removed, and cleared by the next OnUpdate.
    bool _isDirtyState = false;
    Engine::Ref<VoppyUnitController> _controller;
    // Null until Open and again after Release. OnSqueeze and the juice effect read it unchecked.
    std::shared_ptr<const VoppyMonsterSetting> _monsterSetting;
    Battle::StateController _stateController{*this};
    Battle::OperationController _operationController;
    // Null until InitVisual has made the prefab, which is what OnPress tests.
    Engine::Ref<VoppyMonsterFacade> _facade;
    // The juice effect now showing, at most one. It is replaced on a squeeze and destroyed on
    // return to idle.
    Engine::Ref<Engine::Node> VoppyFxGo;
};

}
