/*
 * Turns the source folders into packages and puts them where they are wanted. Build stages shipped
 * and test sources into one list, checks it as a whole and then splits it at the number of shipped
 * assets. Install mirrors a package into a folder, and Publish writes only the bundles whose names
 * the shipped catalog does not know.
 */
#include "pack/Packer.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Json.h"
#include "pack/Check.h"
#include "pack/Staging.h"

namespace Pack {

using namespace Engine;
namespace fs = std::filesystem;

namespace {
constexpr std::size_t SizeBudget = 25 << 20;
}

Packages Build(const Folders& folders, Problems& problems) {
    WorkCache cache(folders.Cache);
    KeyIndex index;
    const std::vector<SourceFile> sources = ListSources(folders.Content);
    const std::vector<AddressRule> rules = ReadAddressRules(sources, problems);
    Stage stage = StageSources(sources, cache, index, problems);

    const std::size_t shippedCount = stage.size();
    if (fs::exists(folders.TestContent)) {
        // The key index is the one that the shipped sources filled, so a test row or text cannot
        // reuse a shipped key unnoticed. Test assets go behind the shipped ones, because
        // shippedCount is all that tells them apart later.
        for (StagedAsset& asset : StageSources(ListSources(folders.TestContent), cache, index, problems)) {
            asset.Bundle = "test-" + asset.Bundle;
            stage.push_back(std::move(asset));
        }
    }
    cache.Prune();
    Check(stage, shippedCount, rules, index, problems);

    // This moves the assets out of the stage and drops their File, so Check has to come first.
    const std::vector<PackedAsset> assets(std::move_iterator(stage.begin()), std::move_iterator(stage.end()));
    Packages packages{Package::Build(std::span(assets).first(shippedCount), rules),
                      Package::Build(std::span(assets).subspan(shippedCount), rules)};

    std::size_t size = packages.Shipped.CatalogText.size();
    for (const auto& [name, bytes] : packages.Shipped.Bundles)
        size += bytes.size();
    // Only the shipped package counts, catalog included. Exactly 25 MiB, or 26214400 bytes, still
    // passes.
    if (size > SizeBudget)
        problems.Add(folders.Content.native(), fmt::format("it packs to more than {} MiB", SizeBudget >> 20));
    return packages;
}

void Install(const Package& package, const fs::path& folder) {
    package.Write(folder);
    // Old bundles go only after the new package is written. Files with other extensions are left
    // alone.
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".bundle" && !package.Bundles.contains(entry.path().filename()))
            fs::remove(entry);
    }
}

fs::path Publish(Package package, const fs::path& content, const fs::path& shipped, const fs::path& root,
                 const std::string& bundleVersion) {
    const fs::path shippedCatalog = shipped / BuiltInCatalogName;
    const Catalog catalog(ReadContentFile(shippedCatalog), shippedCatalog.native(), shipped);
    // Bundles are compared by name alone: one whose contents changed under the same name would not
    // be written.
    std::erase_if(package.Bundles, [&](const auto& bundle) { return !catalog.Find(bundle.first).empty(); });

    const fs::path configFile = content / "settings/AppConfig.json";
    const Json config = ParseJson(ReadContentFile(configFile));
    const auto setting = [&](const char* name) {
        std::string value = config.value(name, "");
        if (!IsPlainName(value))
            throw ContentError("{}: {}: \"{}\" cannot name a folder", configFile.native(), name, value);
        return value;
    };
    if (!IsPlainName(bundleVersion))
        throw ContentError("The bundle version \"{}\" cannot name a folder", bundleVersion);

    // With appVersion 1.2 and bundle version 5, the last folders are 1.2.5/AssetBundles and the
    // catalog is catalog_1.2.json. A bad name throws before anything is written.
    const fs::path folder = root / setting("gameCode") / setting("buildType") / setting("buildTarget") /
                            (setting("appVersion") + "." + bundleVersion) / "AssetBundles";
    package.Write(folder, "catalog_" + setting("appVersion") + ".json");
    return folder;
}

} // namespace Pack
