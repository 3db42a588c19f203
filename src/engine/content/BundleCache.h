#pragma once

#include "engine/content/Catalog.h"

#include <string>
#include <string_view>

namespace Engine {

class DataFolder;

// Downloaded bundles, by name and hash. Failures throw.
class BundleCache {
public:
    explicit BundleCache(DataFolder& folder) : _folder(folder) {}

    std::string FileOf(const BundleOptions& bundle) const;
    bool Contains(const BundleOptions& bundle) const;

    // Takes only bytes whose size and hash are the catalog's, and takes them whole or not at all.
    void Store(const BundleOptions& bundle, std::string_view bytes);

    void Remove(const BundleOptions& bundle);
    void RemoveOtherVersions(const BundleOptions& bundle);
    void Clear();

private:
    DataFolder& _folder;
};

} // namespace Engine
