/*
 * Declares the shared command line options, reads them into Options and turns the outcome into an
 * exit code or none. The two reader callbacks reject bad values by throwing, which ends in the
 * same handlers as the parser's own errors.
 */
#include "launch/Options.h"

#include "engine/platform/Device.h"

#include <CLI/CLI.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include <algorithm>

namespace Launch {

std::optional<int> ParseOptions(CLI::App& program, Options& options, int argc, char** argv) {
    constexpr int UsageError = 2;
    const auto readServer = [&](const std::string& url) {
        // The scheme is compared as typed, so it must be in lower case.
        if (!Engine::IsAbsoluteUri(url) || !(url.starts_with("http:") || url.starts_with("https:")))
            throw CLI::ValidationError("--server takes an http or https address");
        options.ServerUrl = url;
    };
    // Builds "English and Korean" for the help and the error text. The language callback refers to
    // this local, so parsing has to happen before the function returns.
    std::string spoken;
    for (const Engine::Language language : SpokenLanguages)
        spoken += fmt::format("{}{}", spoken.empty() ? "" : " and ", boost::describe::enum_to_string(language, ""));
    const auto readLanguage = [&](const std::string& name) {
        options.Language = Engine::ParseLanguage(name);
        // Any other would quietly give way to the system's.
        if (std::ranges::find(SpokenLanguages, *options.Language) == SpokenLanguages.end())
            throw CLI::ValidationError(fmt::format("There is no language called {}: there are {}", name, spoken));
    };

    program.add_option("--data-dir", options.DataFolderPath, "Where the saved game is kept")->type_name("DIR");
    CLI::Option* server =
        program.add_option_function<std::string>("--server", readServer, "A back end in place of the embedded one");
    server->type_name("URL");
    // Giving both --offline and --server is an error, so ServerUrl is empty whenever Offline is
    // set by this parser.
    program.add_flag("--offline", options.Offline, "Play with no back end")->excludes(server);
    program.add_option_function<std::string>("--language", readLanguage, "In place of the system's: " + spoken);
    program.add_option("--scene", options.Scene, "The first scene")->type_name("ADDRESS")->capture_default_str();
    program.add_flag("--test-content", options.TestContent, "Lay what tests/content/ holds over the game's content");

    try {
        program.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& help) {
        // Success and ExtrasError are both kinds of ParseError, so they have to be caught before
        // it. For --help this prints the text and returns 0.
        return program.exit(help);
    } catch (const CLI::ExtrasError&) {
        // ExtrasError means that something was left over, so there is a first one to name.
        fmt::print(stderr, "There is no option {}; --help lists them.\n", program.remaining().front());
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}; --help lists the options.\n", error.what());
    }
    return UsageError;
}

} // namespace Launch
