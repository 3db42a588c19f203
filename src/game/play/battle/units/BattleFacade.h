/*
 * Joins the sequencer that plays an enemy's skeletons to the IUnitFacade interface, mostly by
 * forwarding one to the other.
 */
#pragma once

#include "game/play/visuals/IUnitFacade.h"
#include "game/play/visuals/SpineSequencer.h"

namespace Game::Battle {

// At the root of an enemy's picture. Its skeletons move only by OnUpdate.
class BattleFacade final : public SpineSequencer, public IUnitFacade {
public:
    ENGINE_OBJECT(BattleFacade);

    void Open(const OpenData& openData) override;
    void PlayAnimation(std::string_view name, bool restart, std::function<void()> onComplete, bool stopOthers) override;
    bool IsPlaying(std::string_view name) const override { return IsSequencerPlaying(name); }
    // The base is named in full here and in OnUpdate, because the bare name would find this
    // override and call itself without end.
    void SetSkin(std::string_view objName, std::string_view skin) override { SpineSequencer::SetSkin(objName, skin); }
    std::string GetSkinName() const override { return SkinName; }
    Engine::Node* GetPivot(std::string_view name) override { return GetBoneTransform(name); }
    void OnUpdate(float deltaTime) override { SpineSequencer::OnUpdate(deltaTime); }
};

}
