/*
 * Registers the animation proxies for reflection and turns their settings into calls on an enemy's
 * BattleFacade. A sequence proxy goes through the facade's sequencer, a spine proxy drives one
 * named skeleton directly, and a holder passes the call on to its children. The stat controller is
 * only read, for the move speed.
 */
#include "game/play/battle/units/AnimationProxies.h"

#include "engine/core/Describe.h"
#include "game/play/battle/units/BattleFacade.h"
#include "game/play/battle/units/BattleUnitStat.h"

namespace Game::Battle::inline Unit {

ENGINE_DESCRIBE(Game::Battle::Unit::IAnimationProxy, Engine::Object) {}
ENGINE_DESCRIBE(Game::Battle::Unit::ISpineName, Engine::Object) {}
ENGINE_DESCRIBE(Game::Battle::Unit::SpineBase, ISpineName) {}
ENGINE_DESCRIBE(Game::Battle::Unit::SpineVehicle, ISpineName) {}

ENGINE_DESCRIBE(Game::Battle::Unit::AnimProxySequancer, IAnimationProxy) {
    ENGINE_FIELDS(Name);
}

ENGINE_DESCRIBE(Game::Battle::Unit::AnimProxySpine, IAnimationProxy) {
    ENGINE_FIELDS(SpineName, AnimName, IsLoop, Restart, MultiplyWithMoveSpeed, TimeScale);
}

ENGINE_DESCRIBE(Game::Battle::Unit::AnimationHolder, IAnimationProxy) {
    ENGINE_FIELDS(Holder);
}

const std::string& SpineBase::GetName() const {
    return SpineAnim::GetBaseName();
}

const std::string& SpineVehicle::GetName() const {
    return SpineAnim::GetVehicleName();
}

void AnimProxySequancer::Play(BattleFacade& battleFacade, const BattleUnitStatController&) const {
    // Does not ask for a restart, leaves no completion callback, and stops the others.
    battleFacade.PlaySequencer(Name, false, {}, true);
}

void AnimProxySpine::Play(BattleFacade& battleFacade, const BattleUnitStatController& statController) const {
    // A TimeScale of 1.5 at a MoveSpeed of 2 plays at 3. GetStatF keeps the fraction; GetStat
    // would turn a speed of 0.8 into 0 and freeze the animation.
    const float speed = TimeScale * (MultiplyWithMoveSpeed ? statController.GetStatF(StatType::MoveSpeed) : 1);
    if (SpineName)
        battleFacade.SpineFacade.Play(SpineName->GetName(), AnimName, IsLoop, Restart, speed);
}

void AnimationHolder::Play(BattleFacade& battleFacade, const BattleUnitStatController& statController) const {
    for (const auto& proxy : Holder) {
        // Empty entries are skipped. A holder must not contain itself, directly or through another
        // holder, or this would never return.
        if (proxy)
            proxy->Play(battleFacade, statController);
    }
}

}
