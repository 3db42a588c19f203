#include "bench/Alone.h"

#include "bench/Bars.h"
#include "bench/Play.h"
#include "bench/StartUp.h"
#include "engine/content/Package.h"
#include "engine/platform/headless/OffscreenDisplay.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

extern char** environ;

namespace Bench {
namespace {

constexpr double KiBPerMiB = 1024;

// A GL context that has drawn one frame, and nothing else.
void DrawBareFrame() {
    Engine::OffscreenDisplay display({540, 960});
    display.MakeContextCurrent();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
}

double PeakResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6));
    }
    throw std::runtime_error("This system does not tell a process's peak memory");
}

struct AloneResult {
    // From before the process was made until it reported.
    double Milliseconds;
    double PeakMiB;
};

AloneResult Alone(const char* name) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0)
        throw std::runtime_error("Cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    std::string option(AloneOption);
    std::array<char*, 4> arguments{const_cast<char*>("brimlet-bench"), option.data(), const_cast<char*>(name), nullptr};
    const auto began = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int failed = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    std::string written;
    std::array<char, 64> chunk{};
    double milliseconds = 0;
    for (ssize_t count = 0; !failed && (count = read(pipe[0], chunk.data(), chunk.size())) > 0;) {
        if (written.empty())
            milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
        written.append(chunk.data(), static_cast<std::size_t>(count));
    }
    close(pipe[0]);
    int status = 0;
    if (failed || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        written.empty())
        throw std::runtime_error(std::string("The measurement ") + name + " failed");
    return {milliseconds, std::stod(written) / KiBPerMiB};
}

// The game played on screen, against a bare GL context.
void PeakMemoryInAWindow(benchmark::State& state) {
    for (auto _ : state) {
        try {
            const double bare = Alone("bare").PeakMiB;
            const double game = Alone("game").PeakMiB;
            state.counters["bareMiB"] = bare;
            state.counters["gameMiB"] = game;
            state.counters["aboveBareMiB"] = game - bare;
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    }
}
BENCHMARK(PeakMemoryInAWindow)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
const Bar PeakMemoryBar("PeakMemoryInAWindow", "bar: aboveBareMiB ≤ 120 (a bare GL window about 90 MiB)",
                        [](const Figures& row) { return row.Counter("aboveBareMiB") <= 120; });

// From the making of the process to the title's first drawn frame, against the same for a bare GL context. A real
// window's making comes on top of both.
void TitleInAFreshProcess(benchmark::State& state) {
    for (auto _ : state) {
        try {
            const double bare = Alone("bare").Milliseconds;
            const double title = Alone("title").Milliseconds;
            state.counters["bareMs"] = bare;
            state.counters["titleMs"] = title;
            state.counters["beyondBareMs"] = title - bare;
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    }
}
BENCHMARK(TitleInAFreshProcess)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
const Bar TitleBar("TitleInAFreshProcess", "bar: beyondBareMs ≤ 200 (400 ms less a bare GL window's 200)",
                   [](const Figures& row) { return row.Counter("beyondBareMs") <= 200; });

void PackedContent(benchmark::State& state) {
    for (auto _ : state) {
        std::uintmax_t bytes = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Engine::DefaultPackageFolder())) {
            if (entry.is_regular_file())
                bytes += entry.file_size();
        }
        state.counters["MiB"] = static_cast<double>(bytes) / (1024 * 1024);
    }
}
BENCHMARK(PackedContent)->Iterations(1)->Unit(benchmark::kMillisecond);
const Bar PackedContentBar("PackedContent", "bar: MiB ≤ 25",
                           [](const Figures& row) { return row.Counter("MiB") <= 25; });

} // namespace

int RunAlone(std::string_view name, std::ostream& out) {
    try {
        if (name == "bare")
            DrawBareFrame();
        else if (name == "game")
            PlayDrawnRankStage();
        else if (name == "title")
            ShowTitle();
        else
            throw std::invalid_argument("No such measurement: " + std::string(name));
        out << static_cast<long long>(PeakResidentKiB()) << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

} // namespace Bench
