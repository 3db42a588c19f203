/*
 * Decides where a bundle's bytes come from and reads entries out of them. The transformed id makes
 * the choice: a remote one goes through the cache, with a download first if the file is missing,
 * and any other is a path below the package folder. Archives stay open between reads, keyed by
 * file path.
 */
#include "engine/content/BundleStore.h"

#include "engine/async/Runtime.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Download.h"
#include "engine/platform/Platform.h"

namespace Engine {

namespace {

std::string PackageFile(const ResourceLocation& bundle, const std::string& id) {
    if (id.starts_with('/') || id.find("..") != std::string::npos)
        throw ContentError("the bundle {} lies outside the package", id);
    return bundle.PackageFolder.native() + "/" + id;
}

} // namespace

std::string BundleStore::TransformedId(const ResourceLocation& location) const {
    return _transform && !_exempt.contains(location.PackageFolder) ? _transform(location) : location.InternalId;
}

BundleCache BundleStore::Cache() const {
    return BundleCache(Service<Platform>().GetDataFolder());
}

std::int64_t BundleStore::RemainingSize(const ResourceLocation& bundle) const {
    // The order matters: IsBundle guards the access to the options, and a local id never reaches
    // the cache.
    const bool missing = bundle.IsBundle() && IsRemotePath(TransformedId(bundle)) && !Cache().Contains(*bundle.Bundle);
    return missing ? bundle.Bundle->Size : 0;
}

std::shared_ptr<Download> BundleStore::Fetch(const ResourceLocation& bundle) {
    if (RemainingSize(bundle) == 0)
        return nullptr;
    std::weak_ptr<Download>& shared = _downloads[Cache().FileOf(*bundle.Bundle)];
    std::shared_ptr<Download> download = shared.lock();
    // The map holds downloads weakly, so one lives only while somebody else holds it. One that is
    // done while its bundle is still missing is of no use, and a new one replaces it.
    if (!download || download->IsDone()) {
        // The callback owns copies of the cache object and the options, so it does not depend on
        // the location passed in.
        shared = download =
            std::make_shared<Download>(TransformedId(bundle), bundle.Bundle->Size,
                                       [cache = Cache(), options = *bundle.Bundle](const std::string& body) mutable {
                                           cache.Store(options, body);
                                       });
    }
    return download;
}

std::string BundleStore::Read(const ResourceLocation& bundle, const std::string& entry) {
    if (const std::string id = TransformedId(bundle); !IsRemotePath(id))
        return ReadFile(PackageFile(bundle, id), entry);

    if (const auto download = Fetch(bundle)) {
        download->Wait();
        if (!download->Error().empty())
            throw ContentError("{}", download->Error());
    }
    const std::string file = Cache().FileOf(*bundle.Bundle);
    try {
        return ReadFile(file, entry);
    } catch (const ContentError&) {
        // It has rotted since it was stored. The next load fetches it again.
        _open.erase(file);
        Cache().Remove(*bundle.Bundle);
        throw;
    }
}

std::string BundleStore::ReadLocal(const ResourceLocation& bundle, const std::string& entry) {
    return ReadFile(PackageFile(bundle, bundle.InternalId), entry);
}

std::string BundleStore::ReadFile(const std::string& file, const std::string& entry) {
    // The archive is opened only when the path is new. If that throws, nothing is added to the map
    // and the next read tries again.
    return _open.try_emplace(file, file).first->second.Read(entry);
}

} // namespace Engine
