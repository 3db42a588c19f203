/*
 * Hands each controller its owner and its stage row before the play updates it. The three versions
 * differ only in the owner, which is held as an Engine::Ref, so an override of Init has to call
 * its base or set both fields itself.
 */
#include "game/play/Controllers.h"

#include "game/play/GameInstance.h"
#include "game/play/battle/BattleArea.h"
#include "game/play/monsters/VoppyArea.h"

namespace Game {

void BaseController::Init(GameInstance& ins, Row<StageDataTableRecord> stageData) {
    GameIns = ins;
    StageData = std::move(stageData);
}

void BattleController::Init(Battle::BattleArea& battleArea, Row<StageDataTableRecord> stageData) {
    BattleArea = battleArea;
    StageData = std::move(stageData);
}

void VoppyController::Init(Voppy::VoppyArea& voppyArea, Row<StageDataTableRecord> stageData) {
    VoppyArea = voppyArea;
    StageData = std::move(stageData);
}

}
