/*
 * Sets up a monster's skeleton and juice nodes and moves the juice target to the right height. The
 * skeleton is updated by hand, so it advances through OnUpdate.
 */
#include "game/play/monsters/VoppyMonsterFacade.h"

#include "engine/core/Describe.h"
#include "game/play/settings/GameSettings.h"

namespace Game::Voppy {

ENGINE_DESCRIBE(Game::Voppy::VoppyMonsterFacade, SpineSequencer) {}

void VoppyMonsterFacade::Open(const OpenData& openData) {
    Initialize(Engine::SkeletonUpdate::Manual);
    if (!openData.SkinName.empty())
        SpineSequencer::SetSkin(openData.SkinName);
    SequencerFacade.SetStopExcludeSeqNames(openData.StopExcludeSeqNames);
    // Inactive nodes are searched too, because the juice is switched off at rest. Either result
    // may be null.
    JuiceSpineGo = GetNode().FindNamed("FX_Juice", Engine::Inactive::Include);
    JuiceTatgetPivot = GetNode().FindNamed("FX_Juice_Target", Engine::Inactive::Include);
}

void VoppyMonsterFacade::SetJuiceTargetPosition(glm::vec3 pos) {
    if (JuiceTatgetPivot) {
        // With a position at height 2 and an offset of 0.5 the target goes to 2.5, keeping its own
        // x.
        const float height = pos.y + GameSettings::Get().VisualSettings.BucketYOffset;
        JuiceTatgetPivot->SetWorldPosition({JuiceTatgetPivot->WorldPosition().x, height, 0});
    }
}

}
