#pragma once

#include "engine/platform/Language.h"

#include <array>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace Launch {

// What the game and the programs that drive it all take.
struct Options {
    std::string DataFolderPath;
    // Empty: the embedded back end, unless offline.
    std::string ServerUrl;
    bool Offline = false;
    std::optional<Engine::Language> Language;
    std::string Scene = "scenes/LogoScene";
    bool TestContent = false;
};

// Those that the content has texts for. A test holds this to the content's localization settings.
inline constexpr std::array SpokenLanguages{Engine::Language::English, Engine::Language::Korean};

// Adds those options to the program's own and reads them all. Gives an exit code when the program should go no
// further: after --help, or after one sentence on a mistake.
std::optional<int> ParseOptions(CLI::App& program, Options& options, int argc, char** argv);

} // namespace Launch
