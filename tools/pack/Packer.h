#pragma once

#include "engine/content/Package.h"
#include "pack/Problems.h"

#include <filesystem>

namespace Pack {

struct Folders {
    std::filesystem::path Content;
    // Optional. It may refer to the content, but is packed apart and never shipped.
    std::filesystem::path TestContent;
    std::filesystem::path Cache;
};

struct Packages {
    Engine::Package Shipped;
    Engine::Package Tests;
};

// Packs all that can be packed, and reports the rest.
Packages Build(const Folders& folders, Problems& problems);

// Makes the folder hold the package and no bundle of an earlier one.
void Install(const Engine::Package& package, const std::filesystem::path& folder);

// Writes a later version as a server offers it: the catalog, and the bundles that the shipped package lacks.
// Answers the folder, which lies under `root` where the settings in AppConfig make the game look.
std::filesystem::path Publish(Engine::Package package, const std::filesystem::path& content,
                              const std::filesystem::path& shipped, const std::filesystem::path& root,
                              const std::string& bundleVersion);

} // namespace Pack
