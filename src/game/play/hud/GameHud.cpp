/*
 * Describes the page's parts to the engine and starts them in one call. Init dereferences each
 * reference unchecked, so all must be set beforehand; only the boss warning is handed the game
 * instance.
 */
#include "game/play/hud/GameHud.h"

#include "engine/core/Describe.h"
#include "game/play/hud/ComboHud.h"
#include "game/play/hud/DeveloperHuds.h"
#include "game/play/hud/MonsterGauge.h"
#include "game/play/hud/UIBossWarning.h"

namespace Game::inline UI {

ENGINE_DESCRIBE(Game::GameHud, Mox::UI::UIBase) {
    ENGINE_FIELDS(VoppyMonsterHudController, UI_Monster_GaugeController, BattleUnitHudController, ComboHudController,
                  Warning);
}

void GameHud::Init(GameInstance& gameInstance) {
    VoppyMonsterHudController->Init();
    UI_Monster_GaugeController->Init();
    BattleUnitHudController->Init();
    ComboHudController->Init();
    Warning->Init(gameInstance);
}

}
