/*
 * Sets up one play of a stage and drives it frame by frame. Waking empties the event router, Init
 * then stores the stage row, the shared cache, the UI and the first state, and OnUpdate moves the
 * clock, the locks, the state machine and the two areas. A missing stage leaves StateUpdater null,
 * which OnUpdate takes as the sign to return to the lobby.
 */
#include "game/play/GameInstance.h"

#include "engine/animation/Tween.h"
#include "engine/async/Time.h"
#include "engine/core/Describe.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "game/app/GameScene.h"
#include "game/data/tables/TableDataManager.h"
#include "game/play/GameContext.h"
#include "game/play/battle/BattleArea.h"
#include "game/play/commands/CommandExecutor.h"
#include "game/play/hud/GameHud.h"
#include "game/play/hud/GameUI.h"
#include "game/play/monsters/VoppyArea.h"
#include "game/play/settings/GameSettings.h"
#include "game/play/states/GameStates.h"

namespace Game {
namespace {

std::shared_ptr<GameCache> GetInitializeCache(Row<StageDataTableRecord> stage) {
    auto cache = std::make_shared<GameCache>();
    cache->StageData = std::move(stage);
    cache->ComboCache = ComboCache(0, 0, GameSettings::Get().Combo.RequireCombo);
    return cache;
}

}

ENGINE_DESCRIBE(Game::GameInstance, Engine::Component) {}

// Both are defined here because the unique_ptr member needs the full GameStateUpdater, which the
// header only declares.
GameInstance::GameInstance() = default;
GameInstance::~GameInstance() = default;

GameInstance& GameInstance::Current() {
    // Tested first, because Instance would make a play where there is none.
    if (!IsValidInstance())
        throw Engine::EmptyRefError();
    return *Instance();
}

template <class T>
T GameInstance::GetValue(std::span<const std::string> values, int index) {
    // An empty list gives the default for any index, but a list that has texts throws for an index
    // outside it. With the texts "3" and "5", index 1 as an int gives 5 and index 2 throws.
    if (values.empty())
        return {};
    if (index < 0 || index >= std::ssize(values))
        throw std::out_of_range(fmt::format("There is no value {}", index));
    // A string is returned as it stands; parsing it as JSON would demand quotes around it.
    if constexpr (std::is_same_v<T, std::string>)
        return values[index];
    else
        return Engine::ReadJson<T>(Engine::ParseJson(values[index]));
}

// The template's body is in this source file, so a further type needs its own line here to link.
template int GameInstance::GetValue(std::span<const std::string>, int);
template float GameInstance::GetValue(std::span<const std::string>, int);
template std::string GameInstance::GetValue(std::span<const std::string>, int);

void GameInstance::InitRouter() {
    EventRouter::Clear();
    EventRouter::ClearAllListeners();
    // The last play's cache goes too, so GameCache::Current throws until InitStageData sets a new
    // one.
    EventRouter::DestroyModel<GameCache>();
}

// Only the play's update ends a slow-down, and the lobby must not inherit one.
void GameInstance::OnDestroy() {
    SceneSingletonMono::OnDestroy();
    Engine::Time::SetScale(1);
}

GameInstance& GameInstance::Init(UI::GameUI& gameUI, UI::GameHud& gameHud, Battle::BattleArea& battleArea,
                                 Voppy::VoppyArea& voppyArea) {
    GameUI = gameUI;
    GameHud = gameHud;
    BattleArea = battleArea;
    VoppyArea = voppyArea;
    Engine::Tween::SetCapacity(200, 125);
    // The executor may ask for the time after this play has gone, so the lambda holds a Ref and
    // then answers 0. While the play lives, commands follow its own clock.
    Command::CommandExecutorManager::Instance()->SetTimer(
        [self = Engine::Ref(this)] { return self ? self->Time.GetDeltaTime() : 0; });

    // The order matters: the UI and the first state may read the row and the cache that
    // InitStageData sets.
    if (InitStageData(GameContext::Instance().Stage.StageIndex)) {
        InitUI();
        CreateStateUpdater();
    }
    return *this;
}

bool GameInstance::InitStageData(int index) {
    // 0 is what GameContext holds before a stage is chosen, and it plays stage 1.
    index = index == 0 ? 1 : index;
    Stage = TableDataManager::Instance().StageDataTable->GetValue(index);
    if (!Stage) {
        Engine::Log::Error("[GameInstance] StageDataTable has no row {}.", index);
        return false;
    }
    EventRouter::SetCache(GetInitializeCache(Stage));
    return true;
}

void GameInstance::InitUI() {
    // Needs the areas and the UI that Init has just stored, and a battle area that already has its
    // camera controller.
    GameUI->Init(*this, *BattleArea->CameraController);
    GameHud->Init(*this);
}

void GameInstance::CreateStateUpdater() {
    StateUpdater = std::make_unique<GameStateUpdater>(*this);
    const auto state = std::make_shared<InitState>(*StateUpdater);
    // Made current before it is entered, so the machine already holds the state while OnEnter
    // runs.
    StateUpdater->SetCurrentState(state);
    state->OnEnter();
}

void GameInstance::OnUpdate(float unscaledDeltaTime, float deltaTime) {
    // Not from Init: the scene's controller does not hear of state changes until its first frame is over.
    if (!StateUpdater)
        return OnClickBackButton(true);
    // Comes before the clock moves, so a pause toggled by F1 counts in this same frame.
    CheckPause();
    EventRouter::Tick();
    // Has to precede the two updates below, which read their times from this clock.
    Time.OnUpdate(unscaledDeltaTime, deltaTime);
    // Gets the frame's own times rather than those of Time, so a pause doesn't hold up the timed
    // lock.
    Input.OnUpdate(unscaledDeltaTime, deltaTime);
    // The state machine runs on unscaled time and the areas on the play's own, so a slow-down of
    // the areas doesn't stretch the states.
    UpdateState(Time.GetUnscaledDeltaTime());
    UpdateGame(Time.GetDeltaTime());
}

void GameInstance::CheckPause() {
    const auto& keys = Engine::Service<Engine::Input>();
    if (keys.KeyReleased(Engine::Key::F1))
        Time.SetPause(!Time.IsPause());
    if (keys.KeyReleased(Engine::Key::F4))
        OnClickBackButton(false);
}

void GameInstance::UpdateState(float deltaTime) {
    StateUpdater->OnUpdate(deltaTime);
}

void GameInstance::UpdateGame(float deltaTime) {
    // The state machine has already run in this frame, so if it sets the flag there, the areas
    // move at once.
    if (!_initialized)
        return;
    BattleArea->OnUpdate(deltaTime);
    VoppyArea->OnUpdate(deltaTime);
}

bool GameInstance::IsDecided() const {
    // Before Init, or after one that found no stage, there is no state and the play counts as
    // undecided.
    return StateUpdater && StateUpdater->CurrentState() && StateUpdater->CurrentState()->IsDecided();
}

bool GameInstance::TryContinue() {
    return StateUpdater && StateUpdater->TryContinueGame();
}

void GameInstance::OnClickBackButton(bool toLobby) {
    const Engine::Ref<GameScene> scene = Engine::Service<Engine::World>().Find<GameScene>();
    if (toLobby)
        scene->ToLobby();
    else
        scene->Restart();
}

}
