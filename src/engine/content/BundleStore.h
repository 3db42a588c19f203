#pragma once

#include "engine/content/Bundle.h"
#include "engine/content/BundleCache.h"
#include "engine/content/Catalog.h"

#include <functional>
#include <map>
#include <set>

namespace Engine {

class Download;

// Gets at bundles, whether they are in the package, in the cache or still on a server.
class BundleStore {
public:
    // Gives the path or URL that a location is really loaded from.
    using IdTransform = std::function<std::string(const ResourceLocation&)>;

    void SetIdTransform(IdTransform transform) { _transform = std::move(transform); }
    void ExemptFromTransform(std::filesystem::path package) { _exempt.insert(std::move(package)); }
    std::string TransformedId(const ResourceLocation& location) const;

    BundleCache Cache() const;
    // 0 for a bundle that is local or cached.
    std::int64_t RemainingSize(const ResourceLocation& bundle) const;
    // Null when there is nothing to fetch. Overlapping requests for one bundle share one download.
    std::shared_ptr<Download> Fetch(const ResourceLocation& bundle);

    // Blocks to fetch a bundle that is missing. Throws ContentError.
    std::string Read(const ResourceLocation& bundle, const std::string& entry);
    // From the package, whatever the transform says.
    std::string ReadLocal(const ResourceLocation& bundle, const std::string& entry);

private:
    std::string ReadFile(const std::string& file, const std::string& entry);

    IdTransform _transform;
    std::set<std::filesystem::path> _exempt;
    std::map<std::string, std::weak_ptr<Download>> _downloads;
    std::map<std::string, Bundle> _open;
};

} // namespace Engine
