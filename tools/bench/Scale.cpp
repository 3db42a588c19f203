#include "bench/Scale.h"

#include <algorithm>
#include <ctime>
#include <vector>

namespace Bench {

namespace {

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

} // namespace

Scale Compare(int rounds, const std::function<double()>& small, const std::function<double()>& large) {
    std::vector<double> smalls;
    std::vector<double> larges;
    std::vector<double> times;
    for (int round = 0; round < std::max(rounds, 1); ++round) {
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
    return {1000 * Median(smalls), 1000 * Median(larges), Median(times)};
}

double CpuSecondsPerFrame(int frames, const std::function<void()>& frame) {
    const double start = ThreadCpuSeconds();
    for (int i = 0; i < frames; ++i)
        frame();
    return (ThreadCpuSeconds() - start) / frames;
}

} // namespace Bench
