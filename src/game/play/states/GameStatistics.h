#pragma once

#include "game/play/events/GameEvents.h"

namespace Game {

class GameInstance;

// Counts the play's kills and what they score.
class GameStatistics final : public Engine::Object {
public:
    explicit GameStatistics(GameInstance& ins);

    // The kills' scores in the order first earned, then the bonuses for living monsters and a standing castle.
    Event::StageScores GetStageScore() const;
    // 0, with a logged error, for a type that has no row.
    static int GetScore(RANK_SCORE_TYPE type);
    static RANK_SCORE_TYPE ConvertType(UNITTYPE unitType);

    void AddKillCount(UNITTYPE unitType, int count) { KillCounter[unitType] += count; }
    void AddKillScore(RANK_SCORE_TYPE type, int score) { ScoreDict[type] += score; }

    Engine::OrderedMap<UNITTYPE, int> KillCounter;
    Event::StageScores ScoreDict;

private:
    void OnHitEnemy(const Event::OnHitEnemy& e);

    GameInstance& _gameInstance;
};

}
