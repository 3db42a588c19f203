/*
 * Prepares an enemy's sequencer for manual updates and guards it against empty animation names.
 */
#include "game/play/battle/units/BattleFacade.h"

#include "engine/core/Describe.h"

namespace Game::Battle {

ENGINE_DESCRIBE(Game::Battle::BattleFacade, SpineSequencer) {}

void BattleFacade::Open(const OpenData& openData) {
    Initialize(Engine::SkeletonUpdate::Manual);
    if (!openData.SkinName.empty())
        SpineSequencer::SetSkin(openData.SkinName);
}

void BattleFacade::PlayAnimation(std::string_view name, bool restart, std::function<void()> onComplete,
                                 bool stopOthers) {
    // With an empty name nothing starts and onComplete is dropped, so no caller may wait for it.
    if (!name.empty())
        PlaySequencer(name, restart, std::move(onComplete), stopOthers);
}

}
