#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace Bench {

double Median(std::vector<double> values);
// CPU time of the calling thread alone: other threads, such as the driver's that draw the batches, are left out.
double ThreadCpuSeconds();

// The CPU seconds per frame of `frames` calls of `frame`, on this thread, as the table's CPU column counts them.
double CpuSecondsPerFrame(int frames, const std::function<void()>& frame);

// The CPU seconds per frame of a fresh `Work` made from `size`, over `frames` calls of its Frame.
template <class Work>
std::function<double()> PerFrameOf(auto size, int frames) {
    return [=] {
        Work work(size);
        return CpuSecondsPerFrame(frames, [&] { work.Frame(); });
    };
}

// For a benchmark that runs once and is timed by hand: times a small and a large case of one piece of work one right
// after the other, in 7 rounds, each going first in every other round. A busy machine slows both cases of a round
// alike, where two figures taken apart may meet a quiet moment and a busy one. Time is the large case's median per
// frame, and the counters are the small case's (`hundredMs`) and the median ratio of the rounds (`times`).
void TimeAgainst(benchmark::State& state, const std::function<double()>& small, const std::function<double()>& large);

} // namespace Bench
