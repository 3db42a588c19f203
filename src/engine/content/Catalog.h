#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

struct BundleOptions {
    // The same in every version of the bundle.
    std::string Name;
    std::string Hash;
    std::int64_t Size = 0;
};

struct ResourceLocation;
using LocationPtr = std::shared_ptr<const ResourceLocation>;

// Where an asset or a bundle is found.
struct ResourceLocation {
    // An asset's address, or a bundle's file name.
    std::string PrimaryKey;
    // An asset's entry in its bundle; a bundle's URL, or its path from the package folder.
    std::string InternalId;
    // Picks the loader.
    std::string Kind;
    // The described type of an asset of kind "Settings".
    std::string TypeName;
    // The bundles that an asset needs, its own first.
    std::vector<LocationPtr> Dependencies;
    std::optional<BundleOptions> Bundle;
    // A bundle's local id may not lead out of this folder.
    std::filesystem::path PackageFolder;

    bool IsBundle() const { return Bundle.has_value(); }
};

// Turns the keys that code spells out into addresses: the prefix is replaced and the extension dropped.
struct AddressRule {
    std::string Prefix;
    std::string Replacement;
};

// The longest matching prefix wins. A key that no rule matches is an address already.
std::string AddressOf(std::string_view key, std::span<const AddressRule> rules);

// Maps keys to locations.
class Catalog {
public:
    static constexpr int Format = 1;

    // Throws ContentError, naming `source`.
    Catalog(std::string_view text, std::string_view source, const std::filesystem::path& packageFolder);

    std::span<const LocationPtr> Find(std::string_view key) const;
    // Bundles, then assets, as the catalog lists them.
    const std::vector<LocationPtr>& Locations() const { return _locations; }

private:
    void Add(ResourceLocation location);

    std::vector<AddressRule> _rules;
    std::vector<LocationPtr> _locations;
    std::unordered_map<std::string, std::vector<LocationPtr>> _byKey;
};

} // namespace Engine
