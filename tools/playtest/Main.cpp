/*
 * Launches the game on a headless platform and plays it by commands from a script or from standard
 * input. Options are parsed first, then standard output is set aside for the answers, and the
 * platform, the application and the driver are built in turn, each needing those before it. After
 * the launch, Play passes each line to Execute and prints its answer. At the end of the input the
 * program returns 0; a failed command in a script, or an exception, makes it 1.
 */
#include "engine/platform/SimulatedFaults.h"
#include "engine/platform/headless/TemporaryFolder.h"
#include "launch/Launch.h"
#include "playtest/Command.h"
#include "playtest/Driver.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>

namespace {

using namespace Engine;

void AddHeadlessOptions(CLI::App& program, HeadlessOptions& options) {
    // Both readers hold a reference to options, which must therefore live until the program has
    // been parsed.
    const auto readNow = [&options](const std::string& text) {
        const std::optional<Timestamp> now = ParseIso8601(text);
        if (!now)
            throw CLI::ValidationError("--now takes a time such as 2027-01-04T12:00:00+09:00");
        options.Now = *now;
    };
    const auto readSize = [&options](const std::pair<int, int>& size) {
        options.ScreenSize = {size.first, size.second};
    };

    program.add_option("--seed", options.Seed, "Of everything random")->capture_default_str();
    program.add_option_function<std::string>("--now", readNow, "The wall clock and its offset at the start");
    program.add_option_function<std::pair<int, int>>("--size", readSize, "Of the screen, in pixels: 540x960")
        ->delimiter('x')
        ->check(CLI::Range(16, 8192));
}

// Standard output is for answers alone, so whatever the game prints there is sent to standard error.
std::FILE* TakeStandardOutput() {
    // The duplicate still leads to the real standard output after the next line points that
    // descriptor at standard error.
    std::FILE* answers = fdopen(dup(STDOUT_FILENO), "w");
    dup2(STDERR_FILENO, STDOUT_FILENO);
    // By lines, so that the game's output does not wait in a large buffer.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    return answers;
}

// False only when a command failed and stopOnFailure is set. Otherwise a failure is just answered
// and the next line is read.
bool Play(Playtest::Driver& driver, std::istream& commands, std::FILE* answers, bool stopOnFailure) {
    for (std::string line; std::getline(commands, line);) {
        const std::string_view command = Playtest::StripComment(line);
        if (command.empty())
            continue;
        const Json answer = Playtest::Execute(driver, command);
        // Text that is not valid UTF-8 gets replacement characters; by default dump would throw
        // and end the run. The -1 keeps the answer on one line.
        fmt::print(answers, "{}\n", answer.dump(-1, ' ', false, Json::error_handler_t::replace));
        // Whoever writes the commands may wait for this answer before sending the next one.
        std::fflush(answers);
        if (stopOnFailure && answer["ok"] == false) {
            fmt::print(stderr, "The script failed at '{}'.\n", command);
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) try {
    Launch::Options options;
    HeadlessOptions headless;
    std::string scriptPath;
    std::string fault;
    std::pair<int, int> notch;
    CLI::App program("Plays Brimlet without a window: one command a line in, one line of JSON out.");
    AddHeadlessOptions(program, headless);
    program.add_option("--fault", fault, "The arguments of a fault command that holds from the launch: 'write 1 once'");
    program.add_option("--notch", notch, "Pixels that are covered at the top and at the bottom: 60,30")
        ->delimiter(',')
        ->check(CLI::Range(0, 8192));
    program.add_flag("--draw", headless.DrawsEveryFrame, "Draw every frame, as a window does, and not only for a shot");
    program.add_option("script", scriptPath, "Read in place of standard input")->check(CLI::ExistingFile);
    if (const std::optional<int> exitCode = Launch::ParseOptions(program, options, argc, argv))
        return *exitCode;

    // Writing to a closed pipe then gives an error instead of killing the process.
    std::signal(SIGPIPE, SIG_IGN);
    std::FILE* answers = TakeStandardOutput();
    std::ifstream script(scriptPath);
    // Without a script the stream is not open, which is no error here and selects standard input
    // at the end.
    if (!scriptPath.empty() && !script)
        throw std::runtime_error(fmt::format("Cannot read {}.", scriptPath));

    // Declared before the platform, so that the folder outlives it. It is made only when the
    // options name no data folder.
    std::optional<TemporaryFolder> temporary;
    headless.DataFolderPath = options.DataFolderPath.empty() ? temporary.emplace().Path() : options.DataFolderPath;
    headless.SystemLanguage = options.Language.value_or(Language::English);
    headless.WaitForTransfers = options.ServerUrl.empty();

    // Before the platform, so that damaged saved data counts too.
    Playtest::ErrorCounter errors;
    HeadlessPlatform platform(headless);
    platform.GetDisplay().SetSafeInsets({.Bottom = notch.second, .Top = notch.first});
    Application application(platform);
    Playtest::Driver driver(platform, application, errors);
    // Made first, so that it outlives every thread that asks it.
    Provide(std::make_shared<SimulatedFaults>());
    // Set before the launch, so that what the launch itself requests or writes can fail too. The
    // service provided above must exist by now.
    if (!fault.empty() && Playtest::Execute(driver, "fault " + fault)["ok"] == false)
        throw std::runtime_error("--fault takes request, answer or write, then a number, then once or always.");
    Launch::Start(options);
    // These two run before the first command of the input, and their answers are not printed.
    Playtest::Execute(driver, "ads watch");
    Playtest::Execute(driver, "store pay");
    return Play(driver, script.is_open() ? script : std::cin, answers, script.is_open()) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
