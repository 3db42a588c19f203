/*
 * Parses a JSON catalog into shared locations and finds them by key. The constructor reads the
 * rules, then the bundles, then the assets, since assets name their bundles by index; one bad part
 * makes the whole construction fail. After that nothing changes, and Find turns a key into an
 * address before looking it up.
 */
#include "engine/content/Catalog.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Json.h"

namespace Engine {

namespace {

// A download is held in memory, and the sizes of many are added up.
constexpr std::int64_t MaxBundleSize = std::int64_t{1} << 30;

// A catalog may come from the network, and these texts become URLs and paths.
ResourceLocation ReadBundle(const Json& json, const std::filesystem::path& packageFolder) {
    BundleOptions options{json.at("Name"), json.at("Hash"), WholeNumber<std::int64_t>(json.at("Size"))};
    const std::string key = json.at("Key");
    if (!IsPlainName(key) || !IsPlainName(options.Name) || !IsContentHash(options.Hash) || options.Size <= 0 ||
        options.Size > MaxBundleSize)
        throw ContentError("the bundle \"{}\" has an unsafe name, hash or size", key);
    return {.PrimaryKey = key,
            .InternalId = json.at("Id"),
            .Kind = "Bundle",
            .Bundle = std::move(options),
            .PackageFolder = packageFolder};
}

ResourceLocation ReadAsset(const Json& json, const std::vector<LocationPtr>& bundles) {
    ResourceLocation asset{.PrimaryKey = json.at(0), .Kind = json.at(1), .TypeName = json.at(2)};
    // For example, "ui/menu" of kind "Scene" is the entry "ui/menu.Scene".
    asset.InternalId = asset.PrimaryKey + "." + asset.Kind;
    for (const Json& index : json.at(3)) {
        // The unsigned test refuses negative and fractional indexes before the conversion could
        // turn them into some other number.
        if (!index.is_number_unsigned() || index.get<std::size_t>() >= bundles.size())
            throw ContentError("\"{}\" needs a bundle that is not listed", asset.PrimaryKey);
        asset.Dependencies.push_back(bundles[index.get<std::size_t>()]);
    }
    // Loading takes the first dependency as the bundle that holds the asset, so the list may not
    // be empty.
    if (asset.Dependencies.empty())
        throw ContentError("\"{}\" is in no bundle", asset.PrimaryKey);
    return asset;
}

} // namespace

std::string AddressOf(std::string_view key, std::span<const AddressRule> rules) {
    const AddressRule* best = nullptr;
    for (const AddressRule& rule : rules) {
        if (key.starts_with(rule.Prefix) && (!best || rule.Prefix.size() > best->Prefix.size()))
            best = &rule;
    }
    if (!best)
        return std::string(key);
    key.remove_prefix(best->Prefix.size());
    // With the rules "Assets/" to "base/" and "Assets/UI/" to "ui/", the key
    // "Assets/UI/Menu.prefab" becomes "ui/Menu". Without a dot, rfind gives npos and the rest is
    // kept whole.
    return best->Replacement + std::string(key.substr(0, key.rfind('.')));
}

Catalog::Catalog(std::string_view text, std::string_view source, const std::filesystem::path& packageFolder) {
    try {
        const Json json = ParseJson(text);
        if (json.at("Format") != Format)
            throw ContentError("its format is unknown");
        for (const auto& [prefix, replacement] : json.at("Rules").items())
            _rules.push_back({prefix, replacement});
        for (const Json& bundle : json.at("Bundles"))
            Add(ReadBundle(bundle, packageFolder));
        // A copy, because Add grows _locations while the assets are read; it also limits their
        // indexes to bundles.
        const std::vector<LocationPtr> bundles = _locations;
        for (const Json& asset : json.at("Assets"))
            Add(ReadAsset(asset, bundles));
    } catch (const std::exception& error) {
        throw ContentError("The catalog {} is malformed: {}", source, error.what());
    }
}

void Catalog::Add(ResourceLocation location) {
    const LocationPtr& added = _locations.emplace_back(std::make_shared<ResourceLocation>(std::move(location)));
    // Locations that share a key are all kept, in catalog order.
    _byKey[added->PrimaryKey].push_back(added);
}

std::span<const LocationPtr> Catalog::Find(std::string_view key) const {
    const auto found = _byKey.find(AddressOf(key, _rules));
    return found == _byKey.end() ? std::span<const LocationPtr>() : found->second;
}

} // namespace Engine
