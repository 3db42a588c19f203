/*
 * Keeps each bundle's file in the data folder as bundles/name/hash, so versions of one bundle lie
 * side by side. Every path made from a bundle goes through one check of its name and hash first.
 */
#include "engine/content/BundleCache.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentFiles.h"
#include "engine/platform/DataFolder.h"

namespace Engine {

namespace {

constexpr std::string_view CacheFolder = "bundles";

std::string FolderOf(const BundleOptions& bundle) {
    if (!IsPlainName(bundle.Name) || !IsContentHash(bundle.Hash))
        throw ContentError("the bundle \"{}\" has an unsafe name or hash", bundle.Name);
    return fmt::format("{}/{}/", CacheFolder, bundle.Name);
}

} // namespace

std::string BundleCache::FileOf(const BundleOptions& bundle) const {
    return _folder.PathOf(FolderOf(bundle) + bundle.Hash);
}

bool BundleCache::Contains(const BundleOptions& bundle) const {
    std::error_code error;
    // Only the size is compared, not the hash. For a missing file, file_size returns the largest
    // unsigned value, which std::cmp_equal matches to no signed size.
    return std::cmp_equal(std::filesystem::file_size(FileOf(bundle), error), bundle.Size);
}

void BundleCache::Store(const BundleOptions& bundle, std::string_view bytes) {
    // The cheap size test comes first, so bytes of the wrong length are never hashed.
    if (std::ssize(bytes) != bundle.Size || ContentHash(bytes) != bundle.Hash)
        throw ContentError("its size or hash is not the catalog's");
    _folder.Replace(FileOf(bundle), bytes);
}

void BundleCache::Remove(const BundleOptions& bundle) {
    _folder.Remove(FileOf(bundle));
}

void BundleCache::RemoveOtherVersions(const BundleOptions& bundle) {
    const std::string folder = FolderOf(bundle);
    for (const std::string& version : _folder.List(folder)) {
        if (version != bundle.Hash)
            _folder.Remove(folder + version);
    }
}

void BundleCache::Clear() {
    _folder.Remove(CacheFolder);
}

} // namespace Engine
