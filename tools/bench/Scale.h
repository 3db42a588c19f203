#pragma once

#include <functional>

namespace Bench {

// What a small and a large case of one piece of work cost, each per frame, and the large against the small.
struct Scale {
    double SmallMs = 0;
    double LargeMs = 0;
    double Times = 0;
};

// Times the two cases one right after the other, `rounds` times, and answers the medians. A busy machine slows both
// cases of a round alike, where two figures taken apart may meet a quiet moment and a busy one. Each case answers its
// CPU seconds per frame, and goes first in every other round.
Scale Compare(int rounds, const std::function<double()>& small, const std::function<double()>& large);

// The CPU seconds per frame of `frames` calls of `frame`, on this thread, as the table's CPU column counts them.
double CpuSecondsPerFrame(int frames, const std::function<void()>& frame);

} // namespace Bench
