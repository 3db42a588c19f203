/*
 * Holds the references and counters behind the top of the page. Init must run once the references
 * are set, since it and the frame update use them unchecked. The counters only grow, and the
 * number of enemies left is derived from them, not stored.
 */
#pragma once

#include "engine/animation/SequenceController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/play/GameCache.h"
#include "game/play/events/GameEvents.h"

namespace Game::Battle {
class CameraController;
}

namespace Game::inline UI {
class BossUI;
class CastleHp;
}

// The upper half of the in-game page: the battle's picture, and over it the stage or the clock, the enemies left, the
// castle's hearts and the boss gauges.
class GameTopUI final : public Engine::Component {
public:
    ENGINE_OBJECT(GameTopUI);

    void Init(Game::Battle::CameraController& cameraController);
    // Counts enemies already gone too; the label subtracts _expiredEnemyCount.
    int GetEnemyCount() const { return _spawnEnemyCount + _stageEnemyCount; }

    Engine::Ref<Engine::RawImage> RenderTexture;
    // Its size decides the size of the battle's texture.
    Engine::Ref<Engine::UiRect> renderTarget;
    Engine::Ref<Engine::Node> StageRoot;
    Engine::Ref<Engine::Label> StageTitle;
    Engine::Ref<Engine::Label> StageNum;
    Engine::Ref<Engine::Node> RankRoot;
    Engine::Ref<Engine::Node> EnemyRoot;
    Engine::Ref<Engine::Label> EnemyNum;
    Engine::Ref<Engine::Node> TimeRoot;
    Engine::Ref<Engine::Label> TimeText;
    Engine::Ref<Engine::SequenceController> TimeBlink;
    Engine::Ref<Game::BossUI> BossUI;
    Engine::Ref<Game::CastleHp> CastleHp;

private:
    void OnFrame() override;

    void InitRenderTexture();
    void ShowStage(const StageDataTableRecord& stage);
    void OnCreateEnemy(const Game::Event::OnCreateEnemy& created);
    void OnEnemyExpired();
    void ShowEnemyCount();

    Engine::Ref<Game::Battle::CameraController> _cameraController;
    // Null until Init has nearly finished, and OnFrame does nothing while it is.
    std::shared_ptr<const Game::GameCache> _gameCache;
    int _expiredEnemyCount = 0;
    int _spawnEnemyCount = 0;
    int _stageEnemyCount = 0;
    // In whole seconds, from the constant table.
    int _timeBlinkSecs = 0;
};
