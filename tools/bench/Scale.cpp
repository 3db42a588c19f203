/*
 * Measures work by the CPU time of its own thread and compares a small case with a large one. A
 * caller wraps its work in CpuSecondsPerFrame and hands two such functions to TimeAgainst, which
 * reports medians so that a single disturbed round does not decide the result.
 */
#include "bench/Scale.h"

#include <algorithm>
#include <ctime>
#include <vector>

namespace Bench {

namespace {

// An odd number, so the median is a true middle: index 3 of the 7 sorted values.
constexpr int Rounds = 7;

} // namespace

// Takes a copy because nth_element reorders it. The list must not be empty; for an even count the
// upper middle is the answer, so 1, 2, 3, 4 gives 3.
double Median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void TimeAgainst(benchmark::State& state, const std::function<double()>& small, const std::function<double()>& large) {
    for (auto _ : state) {
        std::vector<double> smalls;
        std::vector<double> larges;
        std::vector<double> times;
        for (int round = 0; round < Rounds; ++round) {
            double smallSeconds = 0;
            double largeSeconds = 0;
            if (round % 2 == 0) {
                smallSeconds = small();
                largeSeconds = large();
            } else {
                largeSeconds = large();
                smallSeconds = small();
            }
            smalls.push_back(smallSeconds);
            larges.push_back(largeSeconds);
            times.push_back(largeSeconds / smallSeconds);
        }
        // Seconds are expected here, and they count only for a benchmark registered with manual
        // time.
        state.SetIterationTime(Median(larges));
        state.counters["hundredMs"] = 1000 * Median(smalls);
        state.counters["times"] = Median(times);
    }
}

double CpuSecondsPerFrame(int frames, const std::function<void()>& frame) {
    const double start = ThreadCpuSeconds();
    for (int i = 0; i < frames; ++i)
        frame();
    return (ThreadCpuSeconds() - start) / frames;
}

} // namespace Bench
