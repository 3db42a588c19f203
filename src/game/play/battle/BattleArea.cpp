/*
 * Sets up the battle half of the play and runs it frame by frame. Init hands the stage to the
 * camera, skill, projectile and unit controllers, then lays out the field from the camera's root
 * and the unit controller's markers, and last builds the enemy generator on top of them. OnUpdate
 * steps the controllers in a fixed order and copies the battle's timer to the shared game cache.
 */
#include "game/play/battle/BattleArea.h"

#include "engine/core/Describe.h"
#include "engine/render/Camera.h"
#include "game/play/GameCache.h"
#include "game/play/GameInstance.h"
#include "game/play/battle/BattleField.h"
#include "game/play/battle/BattleUnitController.h"
#include "game/play/battle/CameraController.h"
#include "game/play/battle/Castle.h"
#include "game/play/battle/EnemyGenerator.h"
#include "game/play/battle/ProjectileController.h"
#include "game/play/battle/skills/SkillController.h"
#include "game/play/battle/units/BattleUnitStock.h"
#include "game/play/monsters/VoppyArea.h"
#include "game/play/settings/ViewSettings.h"
#include "kit/common/EngineExtension.h"

namespace Game::Battle {

ENGINE_DESCRIBE(Game::Battle::BattleArea, Engine::Component) {
    ENGINE_FIELDS(Root, BackGroundRoot, CameraController, SkillController, ProjectileController, BattleUnitController,
                  BattleField);
}

BattleArea::BattleArea() = default;
// Defined here because the unique_ptr needs the full EnemyGenerator type to delete it, and the
// header only declares that class.
BattleArea::~BattleArea() = default;

void BattleArea::Init(GameInstance& ins, Row<StageDataTableRecord> stageData) {
    BaseController::Init(ins, std::move(stageData));
    InitBackground();
    CameraController->Init(*this, StageData);
    SkillController->Init(*this, StageData);
    ProjectileController->Init(*this, StageData);
    BattleUnitController->Init(*this, StageData);

    // The generator's callback captures this Ref by value, so it creates units without holding the
    // area itself.
    const Engine::Ref units = BattleUnitController;
    BattleField->Init(*CameraController->TargetRoot, units->StartPos->WorldPosition(),
                      units->Castle->GetNode().WorldPosition(), units->FieldHeight,
                      units->StartPosBonus->WorldPosition());
    EnemyGenerator = std::make_unique<Battle::EnemyGenerator>(
        [units](BattleUnitStock stock) { return units->CreateUnit(std::move(stock)); },
        *ins.VoppyArea->VoppyUnitController, *SkillController, StageData);
    _gameCache = EventRouter::GetCache<GameCache>();
}

void BattleArea::InitBackground() {
    const VisualSettings::FieldSetting* field = VisualSettings::Get().GetBackground(StageData->Background);
    // A background without a setting leaves the children of BackGroundRoot and the camera's colour
    // as they are.
    if (!field)
        return;
    EngineExtension::DestoryChild(BackGroundRoot);
    Ostrel::AssetService::Instantiate(field->BgPrefab, BackGroundRoot.Get());
    CameraController->Cam->BackgroundColor = field->EnvColor;
}

void BattleArea::OnUpdate(float deltaTime) {
    CameraController->OnUpdate(deltaTime);
    SkillController->OnUpdate(deltaTime);
    ProjectileController->OnUpdate(deltaTime);
    BattleUnitController->OnUpdate(deltaTime);
    EnemyGenerator->OnUpdate(deltaTime);
    // The generator has just been handed the full delta. Only this timer stops while a slow is on
    // the enemies.
    if (!SkillController->IsExistSlowEnemyOperations())
        GameTimer += deltaTime;
    UpdateCache();
}

void BattleArea::UpdateCache() {
    _gameCache->GameTimer = GameTimer;
}

glm::vec3 BattleArea::GetWorldPosition(glm::vec3 position) const {
    return CameraController->RenderTexturePosToWorldPos(position);
}

}
