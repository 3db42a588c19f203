/*
 * Drives a play from set-up to its reported result. The opening state builds the areas and picks
 * the run by stage mode; the run polls the castle, the spawns or the clock until the outcome is
 * settled, then hands its findings to the end state, which waits, grants and reports. States reach
 * shared data through their updater: the game, the cache with the time limit, and the statistics.
 * Event listening follows the updater's record of the listening run, not the current state, so a
 * run can outlive its turn.
 */
#include "game/play/states/GameStates.h"

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "game/data/tables/TableDataManager.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/network/ActionInfo.h"
#include "game/network/VantelServiceManager.h"
#include "game/play/GameInstance.h"
#include "game/play/battle/BattleArea.h"
#include "game/play/battle/BattleUnit.h"
#include "game/play/battle/BattleUnitController.h"
#include "game/play/battle/Castle.h"
#include "game/play/battle/EnemyGenerator.h"
#include "game/play/monsters/VoppyArea.h"
#include "game/play/settings/GameSettings.h"
#include "game/tutorial/EventTriggerManager.h"

#include <algorithm>

namespace Game {
namespace {

// False for a reward that is neither coins nor an item.
bool ApplyReward(const StageRewardDataTableRecord& reward, ITEMTYPE type) {
    ClientInfoManager& player = ClientInfoManager::Instance();
    if (type == ITEMTYPE::COIN) {
        player.CurrencyInfo().Apply(0, reward.Amount, 0);
        return true;
    }
    // A type whose table row is missing is treated like no item: nothing is granted and the caller
    // gets false.
    const auto item = type == ITEMTYPE::NONE ? nullptr : TableDataManager::Instance().ItemDataTable->GetItemData(type);
    if (item)
        player.InventoryInfo().Apply(item->Id, reward.Amount);
    return item != nullptr;
}

}

GameInstance& GameState::GameIns() const {
    return Updater.GameInstance;
}

const StageDataTableRecord& GameState::StageData() const {
    return *GameIns().Stage;
}

GameStateUpdater::GameStateUpdater(Game::GameInstance& ins)
    : GameInstance(ins), GameCache(EventRouter::GetCache<Game::GameCache>()), GameStatistics(ins) {}

bool GameStateUpdater::TryContinueGame() {
    // Of the states here only EndState can be continued, and it refuses after a win. The flag is
    // set on success alone and stays set, so later end reports carry it.
    auto* state = dynamic_cast<GameState::IContinueState*>(CurrentState().get());
    if (!state || !state->TryContinue())
        return false;
    _hasContinue = true;
    return true;
}

void InitState::OnEnter() {
    // The monkey's ledger reads this line: keep its wording.
    Engine::Log::Info("[Play] Stage {} begins", StageData().Index);
    GameInstance& game = GameIns();
    game.BattleArea->Init(game, game.Stage);
    game.VoppyArea->Init(game, game.Stage);
    Event::EventTriggerManager::Instance().RaiseEvent(Event::EnterStage(StageData().Index));
    // The log reads this stage's enter count for its first-entry flag, so it goes out before
    // EnterStage is called.
    SendStartLog();
    ClientInfoManager::Instance().StageInfo().EnterStage(StageData().Index);
}

void InitState::SendStartLog() const {
    using namespace Network;
    ClientInfoManager& player = ClientInfoManager::Instance();
    const bool isRank = StageData().Mode == STAGE_TYPE::RANK;
    ActionInfo info;
    if (isRank) {
        info.Add(ActionInfoType::entertype, player.RankInfo().RankAdsPlayCount() <= 0 ? 1 : 0);
    } else {
        info.Add(ActionInfoType::stage, StageData().Index);
        info.Add(ActionInfoType::first, player.StageInfo().EnterCount(StageData().Index) == 0 ? 1 : 0);
    }
    VantelServiceManager::Instance()->SendActionLog(isRank ? CatetoryType::RANKINGAME : CatetoryType::INGAME,
                                                    ActionType::START, info);
}

void InitState::OnUpdate(float deltaTime) {
    // The time is checked before it is added: with a delay of 1 and steps of 0.5, two updates fill
    // the timer and the third switches state.
    if (_timer < GameSettings::Get().Config.StartDelay) {
        _timer += deltaTime;
        return;
    }
    if (StageData().Mode == STAGE_TYPE::RANK)
        Updater.SetNext(std::make_shared<RankModeState>(Updater));
    else
        Updater.SetNext(std::make_shared<NormalModeState>(Updater));
    Event::EventTriggerManager::Instance().RaiseEvent(Event::StartStage(StageData().Index));
}

void InitState::OnExit() {
    GameIns().SetInitialized(true);
}

void RunStateBase::OnEnter() {
    // The former run must let go first, or one drop would be granted by both runs. Holding the new
    // run in the updater also keeps alive the object that the two lambdas capture by raw pointer.
    if (Updater._listeningRun)
        Updater._listeningRun->RemoveListener();
    Updater._listeningRun = std::static_pointer_cast<RunStateBase>(shared_from_this());
    _onDropReward = Event::OnDropReward::AddListener([this](const auto& e) { OnDropReward(e); });
    _onHitEnemy = Event::OnHitEnemy::AddListener([this](const auto& e) { OnHitEnemy(e); });
}

void RunStateBase::RemoveListener() {
    _onDropReward.Disconnect();
    _onHitEnemy.Disconnect();
}

void RunStateBase::OnHitEnemy(const Event::OnHitEnemy& e) const {
    if (e.IsDead && (e.UnitType == UNITTYPE::ELITE || e.UnitType == UNITTYPE::BOSS)) {
        const GameSettings::BossWarningSetting& warning = GameSettings::Get().BossWarning;
        GameIns().Time.AddTimeScaler(warning.Duration, warning.TimeScaleCurve);
    }
}

void RunStateBase::OnDropReward(const Event::OnDropReward& e) {
    const ITEMTYPE type = e.RewardData->GetItemType();
    // Granted at once, whatever the outcome; the list merely feeds the end report.
    ApplyReward(*e.RewardData, type);
    if (type != ITEMTYPE::NONE)
        DropItemList->push_back(e.RewardData);
}

bool RunStateBase::IsCastleDestroyed() const {
    return GameIns().BattleArea->BattleUnitController->Castle->IsDead();
}

int RunStateBase::AliveEnemyCount() const {
    // Beaten units can still be in the list, so its size would not do.
    return static_cast<int>(std::ranges::count_if(GameIns().BattleArea->BattleUnitController->GetUnitList(),
                                                  [](const auto& unit) { return !unit->StatController.IsDead(); }));
}

bool RunStateBase::IsAllSpawned() const {
    const auto& generator = *GameIns().BattleArea->EnemyGenerator;
    return generator.WaveSpawn.IsLastWave && generator.GetReservedCount(StageData().Mode) == 0;
}

void RunStateBase::SetNextEndState(bool isWin) {
    // The enemy count and the whole seconds left are fixed now, 12.9 becoming 12, while the drop
    // list is shared and can still grow.
    Updater.SetNext(std::make_shared<EndState>(Updater, isWin, DropItemList, AliveEnemyCount(),
                                               Engine::TruncateToInt(Updater.GameCache->GetRemainTimeSec())));
}

void NormalModeState::OnUpdate(float) {
    // If the castle falls as the last enemy dies, the play is lost.
    if (IsDecided())
        SetNextEndState(!IsCastleDestroyed());
}

bool NormalModeState::IsDecided() const {
    // An empty field alone is not a win, as more enemies may be due between waves.
    return IsCastleDestroyed() || (IsAllSpawned() && AliveEnemyCount() == 0);
}

void RankModeState::OnEnter() {
    RunStateBase::OnEnter();
    Updater.GameCache->StageTime = StageTime;
}

void RankModeState::OnUpdate(float) {
    Battle::BattleArea& battle = *GameIns().BattleArea;
    // Checked first, so that a settled run does not restart its waves. A rank run also stops
    // listening here, whereas a normal one hears drops until the next run.
    if (IsDecided()) {
        SetNextEndState(true);
        RemoveListener();
    } else if (IsAllSpawned() && battle.EnemyGenerator->WaveSpawn.IsOnTime()) {
        // Living enemies do not hold the next round back.
        battle.EnemyGenerator->ResetWave();
    }
}

bool RankModeState::IsDecided() const {
    const GameCache& cache = *Updater.GameCache;
    // The limit itself still belongs to the run: 60 seconds plus two drops of 5 ends it once the
    // timer is past 70.
    return IsCastleDestroyed() || GameIns().BattleArea->GameTimer > cache.StageTime + cache.AddtionalTime;
}

void RankModeState::OnDropReward(const Event::OnDropReward& e) {
    RunStateBase::OnDropReward(e);
    if (e.RewardData->StageRewardType == STAGE_REWARD_TYPE::TIME_INC)
        Updater.GameCache->AddtionalTime += static_cast<float>(e.RewardData->Amount);
}

EndState::EndState(GameStateUpdater& updater, bool isWin, std::shared_ptr<const Event::RewardRows> dropList,
                   int leftEnemyCount, int leftTimeSec)
    : GameState(updater), _isWin(isWin), DropList(std::move(dropList)), _leftEnemyCount(leftEnemyCount),
      _leftTimeSec(leftTimeSec) {}

void EndState::OnEnter() {
    // The monkey's ledger reads this line: keep its wording.
    Engine::Log::Info("[Play] Stage {} is {}", StageData().Index, _isWin ? "won" : "lost");
    const GameSettings::GameConfig& config = GameSettings::Get().Config;
    _endDelayTime = _isWin ? config.WinEndDelay : config.LoseEndDelay;
    _endCurve = config.EndTimeScaleCurve;
}

void EndState::OnUpdate(float deltaTime) {
    // The exchange gives false on the first update of a win and true afterwards, so the scaler is
    // added once.
    if (_isWin && !std::exchange(_addScaler, true))
        GameIns().Time.AddTimeScaler(_endDelayTime, _endCurve);
    _endDelayTimer += deltaTime;
    if (_endDelayTimer < _endDelayTime)
        return;
    CheckGameEnd();
    if (Engine::Service<Engine::Input>().KeyPressed(Engine::Key::F5))
        TryContinue();
}

void EndState::CheckGameEnd() {
    // OnUpdate comes here in each update after the delay, but rewards must be granted and the end
    // announced once.
    if (std::exchange(_checkEndGame, true))
        return;
    auto& end = EventRouter::Schedule<Event::OnGameEnd>();
    end.StageData = GameIns().Stage;
    end.IsClear = _isWin;
    end.HasContinue = Updater.HasContinue();
    end.LeftEnemyCount = _leftEnemyCount;
    end.LeftTimeSec = _leftTimeSec;
    end.RewardList = _isWin ? GetStageRewards() : Event::RewardRows();
    // Copied after the delay, so drops from that time are included. A loss reports none, though
    // they were granted as they fell.
    end.DropList = _isWin ? *DropList : Event::RewardRows();
    end.StageScore = Updater.GameStatistics.GetStageScore();
    for (const ITEMTYPE item : {ITEMTYPE::INGAMEITEM_1, ITEMTYPE::INGAMEITEM_2, ITEMTYPE::INGAMEITEM_3})
        end.ItemUseCounts[item] = Updater.GameCache->ActionLogCache.GetUseCount(item);
}

// The clear is saved with its reward, by this frame's commit: the popup that shows them comes a Tick later, and a kill
// in between must find both or neither.
Event::RewardRows EndState::GetStageRewards() const {
    if (StageData().Mode != STAGE_TYPE::RANK) {
        ClientInfoManager& player = ClientInfoManager::Instance();
        player.StageInfo().SetStageClear(StageData().Index, true);
        player.SetClearStageIndex(StageData().Index);
    }
    const auto reward = TableDataManager::Instance().StageRewardDataTable->GetValue(StageData().StageRewardIndex);
    // A reward that could not be granted is left out of the report.
    if (reward && ApplyReward(*reward, reward->GetItemType()))
        return {reward};
    return {};
}

bool EndState::TryContinue() {
    if (_isWin)
        return false;
    // The monkey's ledger reads this line: keep its wording.
    Engine::Log::Info("[Play] Stage {} goes on", StageData().Index);
    EventRouter::Schedule<Event::OnGameContinue>();
    // Must happen before the new run updates, as a dead castle would settle it as lost straight
    // away.
    GameIns().BattleArea->BattleUnitController->Castle->Revival();
    // A rank run ends solely as a win, refused above, so a normal run is the one to resume.
    Updater.SetNext(std::make_shared<NormalModeState>(Updater));
    return true;
}

}
