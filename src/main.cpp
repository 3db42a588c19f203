/*
 * Reads the options, builds the platform and the application on it, starts the first scene and
 * runs frames until the application has quit. An exception on the way is printed, shown to the
 * player and turned into exit code 1.
 */
#include "engine/app/Application.h"
#include "engine/content/Content.h"
#include "engine/content/PackedArt.h"
#include "engine/platform/LargePages.h"
#include "engine/platform/desktop/DesktopPlatform.h"
#include "launch/Launch.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <cstdio>

namespace {

// A failure after this is no failure to start.
bool isRunning = false;

// The picture has a page to itself.
void ShowIcon(Engine::Window& window) {
    Engine::Content& content = Engine::Content::Get();
    // An address may have several locations, of which only textures can be decoded here. If there
    // are several textures, the last one stays.
    for (const Engine::LocationPtr& location : content.Locate("art/lobby/app_icon")) {
        if (location->Kind != "Texture")
            continue;
        const auto icon = Engine::PackedImage::Decode(
            content.Bundles().ReadLocal(*location->Dependencies.front(), location->InternalId));
        window.SetIcon({icon.Width, icon.Height}, icon.Pixels);
    }
}

}

// The handler belongs to the whole function, so the locals are already destroyed when it runs.
// That is why isRunning lives outside main.
int main(int argc, char** argv) try {
    Engine::StartWithLargePages(argv);
    Launch::Options options;
    bool developer = false;
    CLI::App program("Brimlet: squeeze the monsters, mix the potion, hold the castle.");
    // Added before ParseOptions, which parses this option along with its own.
    program.add_flag("--dev", developer, "Turn the developer's keys on, F1 to F7");
    if (const std::optional<int> exitCode = Launch::ParseOptions(program, options, argc, argv))
        return *exitCode;
    // Covers both a missing option and an empty one.
    if (options.DataFolderPath.empty())
        options.DataFolderPath = Engine::DataFolder::DefaultPath("brimlet");

    // A peer that hangs up is an error to handle, not a reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    // The log stays current when it goes to a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    Engine::DesktopPlatform platform({.Title = "Brimlet",
                                      .DataFolderPath = options.DataFolderPath,
                                      .SystemLanguage = options.Language,
                                      .FunctionKeys = developer});
    // Declared after the platform it refers to, and so destroyed before it.
    Engine::Application application(platform);
    ShowIcon(platform.GetDisplay());
    Launch::Start(options);
    // Set only once Start has returned: a failure to open the first scene there reads "cannot
    // start", while one thrown by a later frame reads "stopped".
    isRunning = true;
    while (!application.HasQuit())
        application.RunFrame();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    Engine::DesktopPlatform::ShowFailure(isRunning ? "Brimlet stopped" : "Brimlet cannot start", error.what());
    return 1;
}
