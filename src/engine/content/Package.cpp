/*
 * Turns a list of assets into bundle bytes and a JSON catalog that refers to them. Build groups
 * the assets by bundle and names each bundle file by its hash. It lists the assets last, because
 * they refer to bundles by position in the finished bundle list.
 */
#include "engine/content/Package.h"

#include "engine/content/Bundle.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Json.h"

namespace Engine {

std::filesystem::path DefaultPackageFolder() {
    // A program at /opt/game/run gives /opt/game/content.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("content");
}

std::filesystem::path TestPackageFolder() {
    return DefaultPackageFolder().replace_filename("test-content");
}

Package Package::Build(std::span<const PackedAsset> assets, std::span<const AddressRule> rules) {
    std::map<std::string, std::vector<Bundle::Entry>> entries;
    for (const PackedAsset& asset : assets) {
        const bool compressedAlready = asset.Kind == "Texture" || asset.Kind == "Sound";
        entries[asset.Bundle].push_back({asset.Address + "." + asset.Kind, asset.Bytes, !compressedAlready});
    }

    Json ruleList = Json::object();
    for (const AddressRule& rule : rules)
        ruleList[rule.Prefix] = rule.Replacement;

    Package package;
    Json bundleList = Json::array();
    std::map<std::string, std::size_t> indices;
    for (const auto& [name, members] : entries) {
        std::string bytes = Bundle::Build(members);
        const std::string hash = ContentHash(bytes);
        std::string file = name + "_";
        file += hash;
        file += ".bundle";
        // Read before the push, so the size is the position this bundle is about to take. The map
        // is walked by name, so positions do not depend on the order of the assets.
        indices[name] = bundleList.size();
        bundleList.push_back({{"Key", file}, {"Id", file}, {"Name", name}, {"Hash", hash}, {"Size", bytes.size()}});
        package.Bundles[file] = std::move(bytes);
    }

    Json assetList = Json::array();
    for (const PackedAsset& asset : assets) {
        // The asset's own bundle comes first. With bundles a at 0 and b at 1, an asset in b that
        // needs a gets [1, 0]. A needed bundle that no asset was put in is left out.
        std::vector<std::size_t> bundles{indices[asset.Bundle]};
        for (const std::string& needed : asset.Needs) {
            if (needed != asset.Bundle && indices.contains(needed))
                bundles.push_back(indices[needed]);
        }
        assetList.push_back(Json::array({asset.Address, asset.Kind, asset.TypeName, bundles}));
    }

    Json catalog{{"Format", Catalog::Format}, {"Rules", ruleList}, {"Bundles", bundleList}};
    catalog["Assets"] = std::move(assetList);
    package.CatalogText = catalog.dump();
    return package;
}

void Package::Write(const std::filesystem::path& folder, const std::string& catalogName) const {
    for (const auto& [file, bytes] : Bundles) {
        if (!std::filesystem::exists(folder / file))
            WriteContentFile(folder / file, bytes);
    }
    // Written last: if a bundle fails to be written, the exception leaves the folder's earlier
    // catalog in place.
    WriteContentFile(folder / catalogName, CatalogText);
}

} // namespace Engine
