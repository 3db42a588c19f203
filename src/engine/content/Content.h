#pragma once

#include "engine/content/BundleStore.h"
#include "engine/content/Catalog.h"
#include "engine/content/LoadHandle.h"
#include "engine/core/Signal.h"
#include "engine/scene/World.h"

#include <unordered_map>

namespace Engine {

class AssetLibrary;

// Loads assets by key. For as long as anything holds an asset, every load gives that same instance.
// It starts on the package's own catalog. Main thread only.
class Content {
public:
    static Content& Get();

    Content();
    ~Content();

    // Blocks, also for a download. Null, with a logged error, when there is no such asset or it is damaged.
    template <class T>
    std::shared_ptr<T> Load(std::string_view key) {
        return std::static_pointer_cast<T>(Load(key, T::StaticType()));
    }
    template <class T>
    AssetHandle<T> LoadAsync(std::string_view key) {
        return AssetHandle<T>(LoadAsync(key, T::StaticType()));
    }
    // From the package, whatever catalog is in use: "AppConfig" is content/settings/AppConfig.json.
    // Null when there is none; that is no error.
    template <class T>
    std::shared_ptr<T> LoadBuiltIn(std::string_view name) {
        return std::static_pointer_cast<T>(LoadBuiltIn(name, T::StaticType()));
    }

    std::shared_ptr<Asset> Load(std::string_view key, const Type& type);
    LoadHandle LoadAsync(std::string_view key, const Type& type);
    std::shared_ptr<Asset> LoadBuiltIn(std::string_view name, const Type& type);
    // Of the loads that are ready in one frame, those of higher priority go first.
    LoadHandle LoadSceneAsync(std::string_view key, SceneMode mode = SceneMode::Single, bool activate = true,
                              int priority = 0);
    // At once, between frames: for the first scene. Throws ContentError.
    void OpenScene(std::string_view key, SceneMode mode = SceneMode::Single);
    // Brings a bundle into the cache. A failure is only a warning: the caller may try again.
    LoadHandle DownloadAsync(const LocationPtr& bundle);

    // With a type, only the assets that are one.
    std::vector<LocationPtr> Locate(std::string_view key, const Type* type = nullptr);
    const std::vector<std::shared_ptr<const Catalog>>& Catalogs();
    // From a path or a URL. A downloaded one is also kept in CatalogCacheFolder.
    LoadHandle LoadCatalogAsync(std::string source);
    // The start waits for a catalog before it shows anything, so a silent server must not hold it for long.
    double CatalogTimeoutSeconds = 10;
    void ClearCatalogs();
    std::string CatalogCacheFolder() const;

    BundleStore& Bundles() { return _bundles; }
    AssetLibrary& Library();

    const std::filesystem::path& PackageFolder() const { return _packageFolder; }
    // Starts over on another package.
    void SetPackageFolder(std::filesystem::path folder);
    // Lays a package over every catalog and the built-in resources, for good. Throws ContentError.
    void Mount(const std::filesystem::path& folder);

private:
    class CatalogLibrary;
    using CatalogList = std::vector<std::shared_ptr<const Catalog>>;

    const CatalogList& BuiltInCatalogs();
    std::vector<LocationPtr> LocateIn(const CatalogList& catalogs, std::string_view key, const Type* type) const;
    LoadHandle Begin(std::string_view key, int priority, FunctionRef<void(LoadOperation&)> prepare);
    void FetchBundles(LoadOperation& operation, const Type& type);
    void Fetch(LoadOperation& operation, const ResourceLocation& bundle);
    void Update();

    std::filesystem::path _packageFolder;
    std::optional<CatalogList> _builtIn;
    std::optional<CatalogList> _catalogs;
    CatalogList _mounted;
    BundleStore _bundles;
    std::unique_ptr<CatalogLibrary> _library;
    std::unique_ptr<CatalogLibrary> _builtInLibrary;
    // By bundle hash and entry, so that a new version of an asset is another asset.
    std::unordered_map<std::string, std::weak_ptr<Asset>> _loaded;
    std::vector<std::shared_ptr<LoadOperation>> _operations;
    Connection _update;
};

} // namespace Engine
