#include "game/play/hud/GameHud.h"

#include "engine/core/Describe.h"
#include "game/play/hud/ComboHud.h"
#include "game/play/hud/MonsterGauge.h"
#include "game/play/hud/UIBossWarning.h"

namespace Game::inline UI {

ENGINE_DESCRIBE(Game::GameHud, Mox::UI::UIBase) {
    ENGINE_FIELDS(UI_Monster_GaugeController, ComboHudController, Warning);
}

void GameHud::Init(GameInstance& gameInstance) {
    UI_Monster_GaugeController->Init();
    ComboHudController->Init();
    Warning->Init(gameInstance);
}

}
