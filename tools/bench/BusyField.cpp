/*
 * Keeps a running battle crowded for a benchmark and records how many draw calls that costs. Each
 * round goes Frame, then the game's own frame and its batches, then Count; Report comes once at
 * the end. Frame and Count work on the live units of the current game instance, so a stage must be
 * entered before the first round. One frame counter drives it: it decides whose boss turn it is,
 * which enemy kind is tried first and when Serve is called.
 */
#include "bench/BusyField.h"

#include "bench/RunningGame.h"
#include "game/data/tables/TableDataManager.h"
#include "game/play/GameInstance.h"
#include "game/play/battle/BattleArea.h"
#include "game/play/battle/BattleUnit.h"
#include "game/play/battle/BattleUnitController.h"
#include "game/play/battle/Castle.h"
#include "game/play/battle/EnemyGenerator.h"
#include "game/play/states/GameStates.h"

#include <algorithm>
#include <cctype>

using Game::GameInstance;
using Game::Battle::BattleUnit;

namespace Bench {
namespace {

constexpr std::size_t FieldSize = 20;

Game::Battle::BattleUnitController& Units() {
    return *GameInstance::Current().BattleArea->BattleUnitController;
}

bool IsBoss(const BattleUnit& unit) {
    return unit.EnemyData().UnitType == UNITTYPE::BOSS;
}

} // namespace

BusyField::BusyField(int frames) : _frames(frames) {
    for (const auto& row : TableDataManager::Instance().EnemyDataTable->FindAll([](const auto&) { return true; })) {
        if (row->UnitType == UNITTYPE::BOSS)
            _bosses.push_back(row);
        else if (row->UnitType != UNITTYPE::ELITE)
            _others.push_back(row);
    }
    _mostWithBoss.resize(_bosses.size());
}

// Splits the row evenly by integer division: with 1800 frames and 4 bosses, frame 449 gives 1796 /
// 1800 = 0 and frame 450 gives 1. The clamp maps frame -1 to 0, so the first frame sees no change
// of turn. Without bosses the result is 0, which is then no valid index.
std::size_t BusyField::TurnOf(int frame) const {
    return static_cast<std::size_t>(std::clamp(frame, 0, _frames - 1)) * _bosses.size() / _frames;
}

bool BusyField::Stands(const Row<EnemyDataTableRecord>& boss) const {
    return std::ranges::any_of(Units().GetUnitList(), [&](const BattleUnit* unit) {
        return !unit->Expire && unit->EnemyData().Index == boss->Index;
    });
}

void BusyField::Frame() {
    Game::Battle::Castle& castle = *Units().Castle;
    castle.Hp = castle.MaxHp;
    if (TurnOf(_frame) != TurnOf(_frame - 1)) {
        for (BattleUnit* unit : Units().GetUnitList())
            if (IsBoss(*unit) && !unit->Expire)
                unit->Pass();
        castle.Heal(castle.MaxHp);
    }
    Replenish();
    if (_frame % 15 == 0)
        Serve(_frame / 15);
    ++_frame;
}

// One enemy a frame: the turn's boss while it does not stand, or else the next kind that the field takes.
void BusyField::Replenish() const {
    if (Units().GetUnitList().size() >= FieldSize)
        return;
    Game::Battle::EnemyGenerator& generator = *GameInstance::Current().BattleArea->EnemyGenerator;
    if (!_bosses.empty()) {
        const Row<EnemyDataTableRecord>& boss = _bosses[TurnOf(_frame)];
        if (!Stands(boss) && generator.TryGenEnemy(boss, true))
            return;
    }
    // The starting kind moves on with the frame, and each kind is tried at most once: with 5
    // kinds, frame 7 tries 2, 3, 4, 0, 1.
    for (std::size_t next = 0; next < _others.size(); ++next) {
        if (generator.TryGenEnemy(_others[(static_cast<std::size_t>(_frame) + next) % _others.size()], true))
            return;
    }
}

void BusyField::Count(int drawCalls) {
    // Frame has already advanced the counter, so an end seen after the first frame is stored as 1.
    // Later calls keep the first find.
    if (!_endedAt && dynamic_cast<Game::EndState*>(GameInstance::Current().StateUpdater->CurrentState().get()))
        _endedAt = _frame;
    _mostDrawCalls = std::max(_mostDrawCalls, drawCalls);
    int bosses = 0;
    for (const BattleUnit* unit : Units().GetUnitList()) {
        if (!IsBoss(*unit))
            continue;
        // Includes expired bosses still in the list, unlike the figures per boss below.
        ++bosses;
        for (std::size_t boss = 0; boss < _bosses.size(); ++boss)
            if (!unit->Expire && unit->EnemyData().Index == _bosses[boss]->Index)
                _mostWithBoss[boss] = std::max(_mostWithBoss[boss], drawCalls);
    }
    _mostBosses = std::max(_mostBosses, bosses);
}

void BusyField::Report(benchmark::State& state) const {
    if (_endedAt) {
        state.counters["playEndedInFrame"] = *_endedAt;
        state.SkipWithError("The play ended before the row did, so the row measured its end");
    }
    state.counters["bosses"] = _mostBosses;
    state.counters["mostDrawCalls"] = _mostDrawCalls;
    for (std::size_t boss = 0; boss < _bosses.size(); ++boss) {
        std::string name = _bosses[boss]->Code;
        // The parameter is unsigned because tolower is undefined for negative characters.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        state.counters[name + "DrawCalls"] = _mostWithBoss[boss];
    }
}

} // namespace Bench
