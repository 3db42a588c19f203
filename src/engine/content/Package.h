#pragma once

#include "engine/content/Catalog.h"

#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>

namespace Engine {

inline constexpr const char* BuiltInCatalogName = "catalog.json";

// "content" beside the running program.
std::filesystem::path DefaultPackageFolder();
// "test-content" beside the running program. It is not shipped; see Content::Mount.
std::filesystem::path TestPackageFolder();

struct PackedAsset {
    std::string Address;
    std::string Kind;
    std::string Bytes;
    std::string Bundle;
    // For kind "Settings".
    std::string TypeName;
    // Other bundles that loading it reads.
    std::set<std::string> Needs;
};

// A catalog and its bundles, ready to be written.
struct Package {
    std::string CatalogText;
    // By file name, which holds the hash: a changed bundle has a new name.
    std::map<std::string, std::string> Bundles;

    static Package Build(std::span<const PackedAsset> assets, std::span<const AddressRule> rules = {});

    // Writes the bundles that the folder lacks, then the catalog.
    void Write(const std::filesystem::path& folder, const std::string& catalogName = BuiltInCatalogName) const;
};

} // namespace Engine
