#pragma once

namespace Bench {

// Starts the game, draws the lobby, and plays a busy rank stage on screen for five seconds.
void PlayDrawnRankStage();

} // namespace Bench
