#pragma once

#include "engine/content/Package.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Pack {

struct SourceFile {
    std::filesystem::path Path;
    // The path under the content folder, without its extension.
    std::string Address;

    std::string Extension() const { return Path.extension().string(); }
    // The folder of the address at that depth; empty where there is none.
    std::string Folder(int depth = 0) const;
};

// In path order.
std::vector<SourceFile> ListSources(const std::filesystem::path& contentFolder);

// A packed asset, with the file to blame for it.
struct StagedAsset : Engine::PackedAsset {
    std::string File;
};

using Stage = std::vector<StagedAsset>;

} // namespace Pack
