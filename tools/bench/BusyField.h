#pragma once

#include "game/data/tables/Records.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

namespace Bench {

// The field of the busiest frames of play: twenty enemies, brought one a frame as the game's own spawner brings them,
// the castle kept standing, and every fifteenth frame a potion thrown that the front enemy needs. The bosses take
// turns, each for a like share of the row's frames: its boss comes first, as soon as the field takes it, and at its
// turn's end passes the castle, as a boss that nobody stops does, and the castle is mended at once: a pass would end
// the play, and the rest of the row would be its end. The field takes no elite beside a boss, so no elite comes. A row
// whose play ends all the same is reported as failed.
class BusyField {
public:
    // For a row of that many frames, the first of them played while the game is in its play.
    explicit BusyField(int frames);

    // Before each of the game's frames.
    void Frame();
    // After each frame's batches are made.
    void Count(int drawCalls);
    // `bosses`, the most that stood at once; `mostDrawCalls`; and the most draw calls while each boss stood, as
    // `kingDrawCalls` and so on.
    void Report(benchmark::State& state) const;

private:
    // Of the boss whose turn holds that frame.
    std::size_t TurnOf(int frame) const;
    // While the boss is on the field and has not passed.
    bool Stands(const Row<EnemyDataTableRecord>& boss) const;
    void Replenish() const;

    int _frames;
    int _frame = 0;
    std::vector<Row<EnemyDataTableRecord>> _bosses;
    std::vector<Row<EnemyDataTableRecord>> _others;
    std::vector<int> _mostWithBoss;
    int _mostDrawCalls = 0;
    int _mostBosses = 0;
    std::optional<int> _endedAt;
};

} // namespace Bench
