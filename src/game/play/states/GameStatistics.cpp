/*
 * Listens for enemy hits and turns the deadly ones into kill counts and points by score type. The
 * stored points come from kills; survivors' bonuses are worked out anew whenever the stage score
 * is asked for.
 */
#include "game/play/states/GameStatistics.h"

#include "engine/core/Log.h"
#include "game/data/tables/TableDataManager.h"
#include "game/play/GameInstance.h"
#include "game/play/battle/BattleArea.h"
#include "game/play/battle/BattleUnitController.h"
#include "game/play/battle/Castle.h"
#include "game/play/monsters/VoppyArea.h"
#include "game/play/monsters/VoppyMonster.h"

#include <algorithm>

namespace Game {

GameStatistics::GameStatistics(GameInstance& ins) : _gameInstance(ins) {
    Event::OnHitEnemy::AddListener(*this, &GameStatistics::OnHitEnemy);
}

void GameStatistics::OnHitEnemy(const Event::OnHitEnemy& e) {
    // Hits that do not kill neither count nor score.
    if (!e.IsDead)
        return;
    AddKillCount(e.UnitType, 1);
    const RANK_SCORE_TYPE type = ConvertType(e.UnitType);
    AddKillScore(type, GetScore(type));
}

Event::StageScores GameStatistics::GetStageScore() const {
    const auto livingMonsters =
        std::ranges::count_if(_gameInstance.VoppyArea->VoppyUnitController->MonsterContainer,
                              [](const auto& monster) { return !monster->StatController.IsDead(); });
    const bool castleStands = !_gameInstance.BattleArea->BattleUnitController->Castle->IsDead();

    // Bonuses go into a copy, so the stored scores stay kills only, and a second end after a
    // continue counts the survivors afresh.
    Event::StageScores scores = ScoreDict;
    // Three living monsters at 50 points each give 150; with none alive the entry is still there,
    // as 0.
    scores[RANK_SCORE_TYPE::MONSTER_BONUS] =
        static_cast<int>(livingMonsters) * GetScore(RANK_SCORE_TYPE::MONSTER_BONUS);
    scores[RANK_SCORE_TYPE::CASTLE_BONUS] = castleStands ? GetScore(RANK_SCORE_TYPE::CASTLE_BONUS) : 0;
    return scores;
}

int GameStatistics::GetScore(RANK_SCORE_TYPE type) {
    const auto row = TableDataManager::Instance().RankScoreDataTable->GetValue(type);
    if (!row)
        Engine::Log::Error("[GameStatistics] RankScoreDataTable has no row {}.", Engine::EnumName(type));
    return row ? row->Score : 0;
}

RANK_SCORE_TYPE GameStatistics::ConvertType(UNITTYPE unitType) {
    switch (unitType) {
    case UNITTYPE::ELITE:
        return RANK_SCORE_TYPE::ELITE_KILL;
    case UNITTYPE::BOSS:
        return RANK_SCORE_TYPE::BOSS_KILL;
    // Any other unit type scores as a normal kill.
    default:
        return RANK_SCORE_TYPE::NORMAL_KILL;
    }
}

}
