/*
 * Declares interchangeable ways to animate a state, chosen in data and run through one Play call.
 * The proxies hold settings and no playback state, so Play is const and what is playing lives in
 * the facade passed in. A spine proxy leaves the choice of skeleton to an ISpineName.
 */
#pragma once

#include "engine/core/Object.h"

#include <string>
#include <vector>

// What an enemy's state can play in place of one named sequence.
namespace Game::Battle {

class BattleFacade;
class BattleUnitStatController;

// Inline, so callers can write these names with or without Unit.
inline namespace Unit {

struct IAnimationProxy : Engine::Object {
    ENGINE_OBJECT(IAnimationProxy);
    virtual void Play(BattleFacade& battleFacade, const BattleUnitStatController& statController) const = 0;
};

// Which of an enemy's skeletons.
struct ISpineName : Engine::Object {
    ENGINE_OBJECT(ISpineName);
    // Returns a reference, so an implementation must return a string that outlives the call.
    virtual const std::string& GetName() const = 0;
};

struct SpineBase final : ISpineName {
    ENGINE_OBJECT(SpineBase);
    const std::string& GetName() const override;
};

struct SpineVehicle final : ISpineName {
    ENGINE_OBJECT(SpineVehicle);
    const std::string& GetName() const override;
};

// Stops the other sequences.
struct AnimProxySequancer final : IAnimationProxy {
    ENGINE_OBJECT(AnimProxySequancer);
    void Play(BattleFacade& battleFacade, const BattleUnitStatController& statController) const override;

    std::string Name;
};

struct AnimProxySpine final : IAnimationProxy {
    ENGINE_OBJECT(AnimProxySpine);
    void Play(BattleFacade& battleFacade, const BattleUnitStatController& statController) const override;

    std::shared_ptr<ISpineName> SpineName = std::make_shared<SpineBase>();
    std::string AnimName;
    bool IsLoop = false;
    bool Restart = false;
    // The speed is read when Play runs; a later change of MoveSpeed reaches the animation only
    // through another Play.
    bool MultiplyWithMoveSpeed = false;
    float TimeScale = 1;
};

struct AnimationHolder final : IAnimationProxy {
    ENGINE_OBJECT(AnimationHolder);
    void Play(BattleFacade& battleFacade, const BattleUnitStatController& statController) const override;

    // Children play in this order within one call. Entries may be null or holders themselves.
    std::vector<std::shared_ptr<IAnimationProxy>> Holder;
};

}

}
