/*
 * Sets up a battle area and a voppy area in a running engine, with a camera and a view to show the
 * battle in, and drives both frame by frame. The constructor fills the shared GameInstance, then
 * calls Init on the areas, and last connects Update to the Frame phase. After that, Step runs one
 * engine frame, and Update passes it on to the events and both areas. The static accessors go
 * through the current GameInstance, so they need a rig to have been built.
 */
#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/data/tables/TableDataManager.h"
#include "game/play/GameCache.h"
#include "game/play/GameInstance.h"
#include "game/play/battle/BattleArea.h"
#include "game/play/battle/BattleUnit.h"
#include "game/play/battle/BattleUnitController.h"
#include "game/play/battle/CameraController.h"
#include "game/play/battle/Castle.h"
#include "game/play/battle/EnemyGenerator.h"
#include "game/play/battle/ProjectileController.h"
#include "game/play/battle/skills/SkillController.h"
#include "game/play/commands/CommandExecutor.h"
#include "game/play/hud/GameUI.h"
#include "game/play/monsters/VoppyArea.h"
#include "kit/assets/AssetService.h"

namespace Testing {

// The two real play areas without the play's states and HUD, so that a test or a benchmark decides who spawns and how
// long a frame is. The engine must be running, with the asset service and the tables.
class BattleRig final : public Engine::Object {
public:
    // Changes a copy of the table's record, so the table itself stays as loaded for other users.
    static StageDataTableRecord FourColourStage() {
        StageDataTableRecord stage = *TableDataManager::Instance().StageDataTable->GetValue(2);
        stage.MonsterPositions = "[Blue:1][Green:1][Red:1][Yellow:1]";
        stage.MoveSpeedScale = 1;
        stage.RegenTimeSec = 100;
        stage.Hp = 5;
        return stage;
    }

    // No wave starts until StartWaves.
    explicit BattleRig(StageDataTableRecord stage = FourColourStage()) {
        using Ostrel::AssetService;
        Game::GameInstance& game = *Game::GameInstance::Instance();
        game.Stage = std::make_shared<const StageDataTableRecord>(std::move(stage));
        game.BattleArea = AssetService::Instantiate<Game::Battle::BattleArea>("templates/play/BattleArea");
        game.VoppyArea = AssetService::Instantiate<Game::Voppy::VoppyArea>("templates/play/monsters/VoppyArea");
        // Each rig gets a new cache, so nothing gathered under an earlier one carries over. It is
        // set before the stage is written to the current cache.
        Game::EventRouter::SetCache(std::make_shared<Game::GameCache>());
        Game::GameCache::Current().StageData = game.Stage;
        // Needs the battle area's CameraController, so it has to follow the Instantiate calls.
        ShowBattle(game);

        game.BattleArea->Init(game, game.Stage);
        game.VoppyArea->Init(game, game.Stage);
        // With its last wave marked as reached, the generator starts no other until Reset is
        // called.
        Generator().WaveSpawn.IsLastWave = true;
        // The executor manager is shared and can outlive the rig. Holding a Ref instead of `this`,
        // the timer gives 0 once the rig is gone.
        Game::Command::CommandExecutorManager::Instance()->SetTimer([self = Engine::Ref(this)] { //
            return self ? self->Delta() : 0;
        });
        // Connected only now, so that Update does not reach an area before its Init.
        Engine::Runtime::On(Engine::Phase::Frame).Connect(*this, &BattleRig::Update);
        // One frame is run here, so a caller gets areas that have been updated once.
        Step();
    }

    static Game::Battle::BattleArea& Area() { return *Game::GameInstance::Current().BattleArea; }
    static Game::Battle::BattleUnitController& Units() { return *Area().BattleUnitController; }
    static Game::Battle::Castle& Castle() { return *Units().Castle; }
    static Game::Battle::EnemyGenerator& Generator() { return *Area().EnemyGenerator; }
    static Game::Battle::ProjectileController& Thrower() { return *Area().ProjectileController; }
    static Game::Battle::SkillController& Skills() { return *Area().SkillController; }
    static Row<EnemyDataTableRecord> Enemy(int index) {
        return TableDataManager::Instance().EnemyDataTable->GetValue(index);
    }

    static void StartWaves() { Generator().WaveSpawn.Reset(); }
    // Without an argument a frame lasts a sixtieth of a second; a test may pass any other length.
    static void Step(float seconds = 1.0f / 60) { Engine::Runtime::Current().RunFrame(seconds); }

    static Engine::Ref<Game::Battle::BattleUnit> Spawn(const Row<EnemyDataTableRecord>& row, float x) {
        // The generator may give no unit, and then the Ref returned is empty; callers have to
        // check it. Otherwise only `x` is the caller's choice: the height stays as the generator
        // set it.
        Game::Battle::BattleUnit* unit = Generator().TryGenEnemy(row, false);
        if (unit)
            unit->SetPosition({x, unit->GetNode().WorldPosition().y, 0});
        return unit;
    }

    bool Paused = false;

private:
    // Pausing stops time for both areas and for the command timer. Engine frames and event ticks
    // go on.
    float Delta() const { return Paused ? 0 : Engine::Time::Delta(); }

    void Update() const {
        Game::EventRouter::Tick();
        Area().OnUpdate(Delta());
        Game::GameInstance::Current().VoppyArea->OnUpdate(Delta());
    }

    static void ShowBattle(Game::GameInstance& game) {
        auto& camera = Engine::Node::Create("Camera").Add<Engine::Camera>();
        camera.IsMain = true;
        // The main camera draws every layer but Battle, which is shown through the texture below
        // instead.
        camera.Layers.Bits = ~Engine::Layer("Battle").Bit();

        Engine::Node& page = Engine::Node::Create("Page");
        page.Add<Engine::Canvas>();
        Engine::UiRect& view = Engine::UiRect::Of(Engine::Node::Create("View", &page));
        view.SetAnchor(Engine::Anchor::Top);
        // The texture takes its size from the view, here 720 by 630 pixels, so this has to be set
        // before it is made.
        view.SetSize({720, 630});
        const auto texture = std::make_shared<Engine::RenderTexture>(glm::ivec2(view.Size()));
        view.GetNode().Add<Engine::Image>().Sprite = std::make_shared<Engine::Sprite>(texture);
        game.BattleArea->CameraController->SetRenderTexture(texture, view);

        // Commands only ask the page where its effects go.
        game.GameUI = Engine::Node::CreateDormant("GameUI").Add<Game::UI::GameUI>();
        game.GameUI->FxRoot = Engine::UiRect::Of(Engine::Node::Create("FxRoot", &page)).GetNode();
    }
};

}
