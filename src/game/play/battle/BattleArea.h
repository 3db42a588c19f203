#pragma once

#include "game/play/Controllers.h"

namespace Game {
struct GameCache;
}

namespace Game::Battle {

class BattleField;
class BattleUnitController;
class CameraController;
class EnemyGenerator;
class ProjectileController;
class SkillController;

// The upper half of the play: the field, the enemies and the castle. Its own camera draws it into a texture.
class BattleArea final : public BaseController {
public:
    ENGINE_OBJECT(BattleArea);

    BattleArea();
    ~BattleArea() override;

    void Init(GameInstance& ins, Row<StageDataTableRecord> stageData) override;
    void OnUpdate(float deltaTime) override;

    // Where a point of the battle shows in the main camera's world.
    glm::vec3 GetWorldPosition(glm::vec3 position) const;

    // Stands still while the enemies are slowed.
    float GameTimer = 0;
    Engine::Ref<Engine::Node> Root;
    Engine::Ref<Engine::Node> BackGroundRoot;
    Engine::Ref<Battle::CameraController> CameraController;
    Engine::Ref<Battle::SkillController> SkillController;
    Engine::Ref<Battle::ProjectileController> ProjectileController;
    Engine::Ref<Battle::BattleUnitController> BattleUnitController;
    Engine::Ref<Battle::BattleField> BattleField;
    std::unique_ptr<Battle::EnemyGenerator> EnemyGenerator;

private:
    void InitBackground();
    void UpdateCache();

    std::shared_ptr<GameCache> _gameCache;
};

}
