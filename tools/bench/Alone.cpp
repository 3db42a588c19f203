#include "bench/Alone.h"

#include "allocations/Allocations.h"
#include "bench/Bars.h"
#include "bench/StartUp.h"
#include "engine/content/Package.h"
#include "engine/platform/headless/OffscreenDisplay.h"
#include "engine/platform/headless/TemporaryFolder.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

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
    if (const std::optional<double> peak = Tools::PeakResidentKiB())
        return *peak;
    throw std::runtime_error("This system does not tell a process's peak memory");
}

struct AloneResult {
    // From before the process was made until it reported.
    double Milliseconds;
    double PeakMiB;
};

// Runs a program with these arguments, and answers what it wrote on standard output. Throws unless it ended well.
std::string Run(const char* program, std::vector<std::string> arguments, double* firstWordMs = nullptr) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0)
        throw std::runtime_error("Cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    const auto began = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int failed = posix_spawn(&child, program, &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    std::string written;
    std::array<char, 4096> chunk{};
    for (ssize_t count = 0; !failed && (count = read(pipe[0], chunk.data(), chunk.size())) > 0;) {
        if (written.empty() && firstWordMs)
            *firstWordMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
        written.append(chunk.data(), static_cast<std::size_t>(count));
    }
    close(pipe[0]);
    int status = 0;
    if (failed || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        written.empty())
        throw std::runtime_error(std::string("The run of ") + program + " failed");
    return written;
}

AloneResult Alone(const char* name) {
    AloneResult result{};
    const std::string written =
        Run("/proc/self/exe", {"brimlet-bench", std::string(AloneOption), name}, &result.Milliseconds);
    result.PeakMiB = std::stod(written) / KiBPerMiB;
    return result;
}

// What a new player does in a first session, drawn every frame as on a window: the title, the terms, the first stage
// with its tutorial, then four stages more, each to its end popup and back to the lobby, with the store and the
// settings opened once between the third and the fourth. A `stats` follows each step. The back end is the game's own,
// inside the process, as with no options, since the store opens only with one.
constexpr std::array<std::pair<const char*, const char*>, 7> SessionSteps{{
    {"title", "until UITitleWindow 5\nwait 2"},
    {"lobby1", "lobby"},
    {"lobby2", "tap LobbyRoot/Play\nuntil GameUI 10\nbot 8\nwait 1\nlobby"},
    {"lobby3", "tap LobbyRoot/Play\nuntil GameUI 10\nbot 1 0.5\nwait 1\nlobby\n"
               "tap OnClickStore\nuntil UIStorePopup 5\nwait 1\nlobby\ntap OnClickSettings\nwait 1\nlobby"},
    {"lobby4", "tap LobbyRoot/Play\nuntil GameUI 10\nbot 8\nwait 1\nlobby"},
    {"lobby5", "tap LobbyRoot/Play\nuntil GameUI 10\nbot 8\nwait 1\nlobby"},
    {"end", "wait 5"},
}};

// Runs playtest, drawing every frame, on those steps. Answers each step's resident MiB and, last, the peak.
std::vector<double> PlaySession() {
    const std::filesystem::path playtest = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "playtest";
    std::string script;
    for (const auto& [name, commands] : SessionSteps)
        script += std::string(commands) + "\nstats\n";
    const Engine::TemporaryFolder folder;
    const std::string file = folder.Path() + "/session";
    std::ofstream(file) << script;
    const std::string answers = Run(playtest.c_str(), {"playtest", "--draw", file});

    std::vector<double> figures;
    std::istringstream lines(answers);
    double peak = 0;
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json answer = nlohmann::json::parse(line);
        if (answer.contains("rssMiB")) {
            figures.push_back(answer["rssMiB"].get<double>());
            peak = answer["peakMiB"].get<double>();
        }
    }
    if (figures.size() != SessionSteps.size())
        throw std::runtime_error("The session ended early");
    figures.push_back(peak);
    return figures;
}

// That session against a bare GL context: the peak, and the resident size after each step.
void PeakMemoryInAWindow(benchmark::State& state) {
    for (auto _ : state) {
        try {
            const double bare = Alone("bare").PeakMiB;
            const std::vector<double> session = PlaySession();
            state.counters["bareMiB"] = bare;
            for (std::size_t step = 0; step < SessionSteps.size(); ++step)
                state.counters[std::string(SessionSteps[step].first) + "MiB"] = session[step];
            state.counters["peakMiB"] = session.back();
            state.counters["aboveBareMiB"] = session.back() - bare;
            state.counters["grownMiB"] = state.counters["lobby5MiB"] - state.counters["lobby3MiB"];
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    }
}
BENCHMARK(PeakMemoryInAWindow)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
const Bar PeakMemoryBar("PeakMemoryInAWindow", "bar: aboveBareMiB ≤ 120, grownMiB ≤ 1 (a bare GL window about 90 MiB)",
                        [](const Figures& row) {
                            return row.Counter("aboveBareMiB") <= 120 && row.Counter("grownMiB") <= 1;
                        });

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
