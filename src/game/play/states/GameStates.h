#pragma once

#include "engine/core/Curve.h"
#include "game/play/GameCache.h"
#include "game/play/states/GameStatistics.h"
#include "kit/common/StateUpdater.h"

// A play goes from Init through a normal or a rank run to End; a continue leads from End to a new normal run. The
// states run on unscaled time, so slow-downs do not stretch their delays.
namespace Game {

class GameStateUpdater;
class RunStateBase;

class GameState : public StateBase {
public:
    class IContinueState {
    public:
        virtual ~IContinueState() = default;
        virtual bool TryContinue() = 0;
    };

    explicit GameState(GameStateUpdater& updater) : Updater(updater) {}

    virtual std::string_view Name() const = 0;
    void OnExit() override {}
    // The outcome is settled: the castle has fallen, or the last enemy is beaten, also in the frames before the end
    // state takes over.
    virtual bool IsDecided() const { return false; }

protected:
    GameInstance& GameIns() const;
    const StageDataTableRecord& StageData() const;

    GameStateUpdater& Updater;
};

class GameStateUpdater final : public StateUpdater<GameState> {
public:
    explicit GameStateUpdater(Game::GameInstance& ins);

    bool TryContinueGame();
    bool HasContinue() const { return _hasContinue; }

    Game::GameInstance& GameInstance;
    const std::shared_ptr<Game::GameCache> GameCache;
    Game::GameStatistics GameStatistics;

private:
    friend class RunStateBase;

    bool _hasContinue = false;
    // The run that hears drops. It goes on hearing them through the end delay, until the next run takes over.
    std::shared_ptr<RunStateBase> _listeningRun;
};

// Builds both areas, then waits out the start delay.
class InitState final : public GameState {
public:
    using GameState::GameState;

    std::string_view Name() const override { return "InitState"; }
    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    void OnExit() override;

private:
    void SendStartLog() const;

    float _timer = 0;
};

class RunStateBase : public GameState {
public:
    using GameState::GameState;

    void OnEnter() override;

protected:
    virtual void OnDropReward(const Event::OnDropReward& e);
    void RemoveListener();
    bool IsCastleDestroyed() const;
    int AliveEnemyCount() const;
    // The last wave has begun and nobody waits to spawn.
    bool IsAllSpawned() const;
    void SetNextEndState(bool isWin);

private:
    void OnHitEnemy(const Event::OnHitEnemy& e) const;

    // Shared with the end state, so that late drops are listed too.
    std::shared_ptr<Event::RewardRows> DropItemList = std::make_shared<Event::RewardRows>();
    Engine::Connection _onDropReward;
    Engine::Connection _onHitEnemy;
};

// Won when every enemy is beaten, lost when the castle falls.
class NormalModeState final : public RunStateBase {
public:
    using RunStateBase::RunStateBase;

    std::string_view Name() const override { return "NormalModeState"; }
    void OnUpdate(float deltaTime) override;
    bool IsDecided() const override;
};

// The waves repeat, ever faster, until the time is up or the castle falls. Either counts as a win.
class RankModeState final : public RunStateBase {
public:
    using RunStateBase::RunStateBase;

    static constexpr float StageTime = 60;

    std::string_view Name() const override { return "RankModeState"; }
    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    bool IsDecided() const override;

private:
    void OnDropReward(const Event::OnDropReward& e) override;
};

// After a delay, grants a win's reward and records its clear, and announces the end.
class EndState final : public GameState, public GameState::IContinueState {
public:
    EndState(GameStateUpdater& updater, bool isWin, std::shared_ptr<const Event::RewardRows> dropList,
             int leftEnemyCount, int leftTimeSec);

    std::string_view Name() const override { return "EndState"; }
    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    bool IsDecided() const override { return true; }
    bool TryContinue() override;

private:
    void CheckGameEnd();
    // Grants them, and records a stage's clear with them.
    Event::RewardRows GetStageRewards() const;

    bool _isWin;
    bool _checkEndGame = false;
    float _endDelayTimer = 0;
    float _endDelayTime = 0;
    Engine::Curve _endCurve;
    bool _addScaler = false;
    std::shared_ptr<const Event::RewardRows> DropList;
    int _leftEnemyCount;
    int _leftTimeSec;
};

}
