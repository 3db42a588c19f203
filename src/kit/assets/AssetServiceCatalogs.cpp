#include "engine/content/ContentFiles.h"
#include "engine/content/Package.h"
#include "kit/assets/AssetServiceState.h"

namespace Ostrel {

using Engine::Content;
using Engine::IsRemotePath;
using Engine::Task;

namespace {

Task<bool> ReplaceCatalogs(std::string source) {
    Content::Get().ClearCatalogs();
    const Engine::LoadHandle load = Content::Get().LoadCatalogAsync(std::move(source));
    co_await load.Completion();
    co_return load.Succeeded();
}

} // namespace

Task<bool> AssetService::UpdateNewRemoteCatalogAsync(std::string newRemotePath, std::string catalogName) {
    if (!IsRemotePath(newRemotePath))
        co_return false;
    if (co_await ReplaceCatalogs(newRemotePath + "/" + catalogName))
        co_return RedirectionRemotePath(newRemotePath);

    co_await LoadLocalCatalog(Engine::BuiltInCatalogName);
    Report(CatalogUpdateFailedException(newRemotePath, catalogName));
    co_return false;
}

bool AssetService::RedirectionRemotePath(const std::string& newRemotePath) {
    if (!IsRemotePath(newRemotePath))
        return false;
    GetState()._remotePath = newRemotePath;
    Content::Get().Bundles().SetIdTransform(InternalIdTransformRedirection);
    return true;
}

std::string AssetService::GetRemotePath() {
    return GetState()._remotePath;
}

Task<bool> AssetService::LoadLocalCatalog(std::string localCatalogName) {
    return LoadLocalCatalogInternal(Content::Get().PackageFolder(), std::move(localCatalogName));
}

Task<bool> AssetService::LoadCachedRemoteCatalogAsync(std::string catalogName) {
    return LoadLocalCatalogInternal(Content::Get().CatalogCacheFolder(), std::move(catalogName));
}

Task<bool> AssetService::LoadLocalCatalogInternal(std::string path, std::string catalogName) {
    const bool loaded = co_await ReplaceCatalogs(path + "/" + catalogName);
    if (loaded)
        Content::Get().Bundles().SetIdTransform(InternalIdTransformFunc);
    else
        Report(CatalogUpdateFailedException(path, catalogName));
    co_return loaded;
}

std::string AssetService::InternalIdTransformFunc(const Engine::ResourceLocation& location) {
    return location.InternalId;
}

// The catalog has refused every primary key that could lead away from the base path.
std::string AssetService::InternalIdTransformRedirection(const Engine::ResourceLocation& location) {
    const State& state = GetState();
    const bool isShipped = !IsRemotePath(location.InternalId) && state._builtinBundles.contains(location.PrimaryKey);
    return !location.IsBundle() || isShipped ? location.InternalId : state._remotePath + "/" + location.PrimaryKey;
}

std::vector<Engine::LocationPtr> AssetService::GetAllBundleResourceLocation() {
    std::vector<Engine::LocationPtr> bundles;
    for (const auto& catalog : Content::Get().Catalogs())
        std::ranges::copy_if(catalog->Locations(), std::back_inserter(bundles), &Engine::ResourceLocation::IsBundle);
    return bundles;
}

AssetService::BundleList AssetService::GetCurrentCatalogBundleList() {
    BundleList list;
    for (const auto& bundle : GetAllBundleResourceLocation()) {
        auto& keys = IsRemotePath(bundle->InternalId) ? list.remoteBundles : list.localBundles;
        if (std::ranges::find(keys, bundle->PrimaryKey) == keys.end())
            keys.push_back(bundle->PrimaryKey);
    }
    return list;
}

void AssetService::RemoveCachedBundlesNotInCurrentCatalog() {
    for (const auto& bundle : GetAllBundleResourceLocation())
        Content::Get().Bundles().Cache().RemoveOtherVersions(*bundle->Bundle);
}

void AssetService::RemoveCachedBundlesInCurrentCatalog() {
    for (const auto& bundle : GetAllBundleResourceLocation())
        Content::Get().Bundles().Cache().Remove(*bundle->Bundle);
}

void AssetService::RemoveAllCachedBundles() {
    Content::Get().Bundles().Cache().Clear();
}

} // namespace Ostrel
