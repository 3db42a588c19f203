/*
 * Offers loading, instantiation, scope control, catalog and download calls as static functions
 * over one shared state. A load first finds its scope, by life scope or by manual key, and hands
 * the work to that AssetHelper. When there is no scope the result is empty, so the templates here
 * check for null before they delegate. The Instantiate overloads differ in how they find the scope
 * and place the copy; they meet in InstantiateIn and InstantiateAsyncIn. The hooks are plain
 * static fields that Cleanup sets back to their defaults.
 */
#pragma once

#include "engine/content/Content.h"
#include "kit/assets/AssetHelper.h"

namespace Ostrel {

// Initialize makes Global, GameScopeReset makes Game under it, and OnSceneLoaded makes Scene under
// Game. Replacing one therefore means replacing those after it.
enum class AssetLifeScope { Global = 0, Game = 1, Scene = 2 };

// Loads and instantiates content by key. What it loads belongs to a life scope and is released with it: the global
// scope holds the game scope, which holds the scene scope. Main thread only.
//
// A missing asset or component gives an empty result and goes to OnAssetServiceException. Asking for a scope before
// Initialize throws. While a new scene's components are created there is no scene scope yet: load from OnStart on.
class AssetService {
    using Node = Engine::Node;

public:
    using AssetLifeScope = Ostrel::AssetLifeScope;
    using IBundleDownloadHandle = Ostrel::IBundleDownloadHandle;
    using DiskSpace = Ostrel::DiskSpace;
    using AssetServiceException = Ostrel::AssetServiceException;
    using InvalidKeyException = Ostrel::InvalidKeyException;
    using ComponentNotFoundException = Ostrel::ComponentNotFoundException;
    using CatalogUpdateFailedException = Ostrel::CatalogUpdateFailedException;
    using AssetScopeDisposedException = Ostrel::AssetScopeDisposedException;
    using Container = std::shared_ptr<IAsyncOperationContainer>;

    // Initialize reads this list once and remembers the local names as the built-in bundles.
    struct BundleList {
        std::vector<std::string> localBundles;
        std::vector<std::string> remoteBundles;
    };

    AssetService() = delete;

    // Asked whether the bundles that waiting loads need may be downloaded. Without it they may.
    static std::function<Engine::Task<bool>(std::vector<DownloadHandlePtr>, Engine::CancellationToken)>
        OnLoadIncompleteDownloadedAssetAsync;
    // Cleanup clears it, so it has to be set again for a later Initialize.
    static DownloadRetryHooks OnDownloadRetry;
    // Gets an engine load that ended without success. A key that is not in the catalog never gets
    // this far: it is reported as an InvalidKeyException instead.
    static std::function<void(const Engine::LoadHandle&)> OnAssetLoadFailed;
    // Logs, unless it is replaced.
    static std::function<void(const AssetServiceException&)> OnAssetServiceException;

    static Engine::Task<> Initialize(Engine::BundleStore::IdTransform internalIdTransformFunc = nullptr);
    // Replaces the game scope and the scene scope.
    static void GameScopeReset();
    static void SetAssetDataMode(int mode);

    // The parent must be a manual scope that exists already; otherwise this throws.
    static Container CreateManualAssetScope(AssetKey key, AssetKey parentKey);
    // With Scene this throws while scenes are being switched, because there is no parent to attach
    // to. With Global or Game it throws before Initialize.
    static Container CreateManualAssetScope(AssetKey key, AssetLifeScope lifeScope);
    // Without a parent the scope outlives scene changes and game resets. It stays until
    // ReleaseManualAssetScope, Cleanup, or a request for the same key under a parent.
    static Container CreateManualAssetScope(AssetKey key);
    // Disposes the scope at once, and what was loaded into it goes too. False when there is no
    // such scope.
    static bool ReleaseManualAssetScope(AssetKey key);

    // These may be null, before Initialize or, for the scene scope, between scenes.
    static Container GetSceneScopeAsyncOperationContainer();
    static Container GetGameScopeAsyncOperationContainer();
    static Container GetGlobalScopeAsyncOperationContainer();

    // These have the scope release an engine load that the caller began.
    template <class Handle>
    static Handle SceneScope(Handle handle) {
        return Record(GetSceneScopeAsyncOperationContainer(), handle);
    }
    // The handle comes back as it was given, so the call can be wrapped around the expression that
    // begins the load.
    template <class Handle>
    static Handle GameScope(Handle handle) {
        return Record(GetGameScopeAsyncOperationContainer(), handle);
    }
    template <class Handle>
    static Handle GlobalScope(Handle handle) {
        return Record(GetGlobalScopeAsyncOperationContainer(), handle);
    }

    // The local shared pointer keeps the scope object alive for the whole call, even if the field
    // that held it is replaced meanwhile.
    template <class T>
    static std::shared_ptr<T> LoadAsset(AssetKey key, AssetLifeScope assetLifeScope = AssetLifeScope::Scene) {
        const Helper scope = GetAssetHelper(assetLifeScope);
        return scope ? scope->LoadAsset<T>(key) : nullptr;
    }
    // A text as second argument names a manual scope: LoadAsset<T>("a", "b") loads "a" into scope
    // "b", while LoadAsset<T>("a") uses the scene scope. If "b" does not exist the result is null,
    // with no exception and no log entry from the lookup.
    template <class T>
    static std::shared_ptr<T> LoadAsset(AssetKey key, AssetKey manualKey) {
        const Helper scope = FindManualHelper(manualKey);
        return scope ? scope->LoadAsset<T>(key) : nullptr;
    }
    // Without a scope the handle is empty. Awaiting it gives null, but reaching through its arrow
    // operator throws EmptyRefError, so test it before asking for progress or status.
    template <class T>
    static IAssetOperationHandle<T> LoadAssetAsync(AssetKey assetKey,
                                                   AssetLifeScope assetLifeScope = AssetLifeScope::Scene) {
        const Helper scope = GetAssetHelper(assetLifeScope);
        return scope ? scope->LoadAssetAsync<T>(assetKey) : IAssetOperationHandle<T>();
    }
    // An unknown manual scope gives the same empty handle as an absent scene scope, but without
    // the warning.
    template <class T>
    static IAssetOperationHandle<T> LoadAssetAsync(AssetKey assetKey, AssetKey manualScopeKey) {
        const Helper scope = FindManualHelper(manualScopeKey);
        return scope ? scope->LoadAssetAsync<T>(assetKey) : IAssetOperationHandle<T>();
    }

    // A copy of a template: its root node, or that node's component T. `pos` and `rot` (degrees) are in the world.
    template <class T = Node>
    static Engine::Ref<T> Instantiate(AssetKey key, Node* parent = nullptr, bool instantiateInWorldSpace = false,
                                      AssetLifeScope assetLifeScope = AssetLifeScope::Scene) {
        // AssetObjectPool makes its copies through this overload with the default scope, so pooled
        // templates are loaded into the scene scope and depend on it.
        return InstantiateIn<T>(GetAssetHelper(assetLifeScope), key, Under(parent, instantiateInWorldSpace));
    }
    // Two vectors after the key select this form. There is no world space flag, because the pose
    // is given outright.
    template <class T = Node>
    static Engine::Ref<T> Instantiate(AssetKey key, glm::vec3 pos, glm::vec3 rot, Node* parent = nullptr,
                                      AssetLifeScope assetLifeScope = AssetLifeScope::Scene) {
        return InstantiateIn<T>(GetAssetHelper(assetLifeScope), key, At(pos, rot, parent));
    }
    // The second argument decides between this form and the one with a parent. A text or an asset
    // reference picks the manual scope; a plain nullptr picks the parent, since a pointer
    // conversion is preferred to building an AssetKey.
    template <class T = Node>
    static Engine::Ref<T> Instantiate(AssetKey key, AssetKey manualScopeKey, Node* parent = nullptr,
                                      bool instantiateInWorldSpace = false) {
        return InstantiateIn<T>(FindManualHelper(manualScopeKey), key, Under(parent, instantiateInWorldSpace));
    }
    // The manual scope comes before the pose here, and the parent is last.
    template <class T = Node>
    static Engine::Ref<T> Instantiate(AssetKey key, AssetKey manualScopeKey, glm::vec3 pos, glm::vec3 rot,
                                      Node* parent = nullptr) {
        return InstantiateIn<T>(FindManualHelper(manualScopeKey), key, At(pos, rot, parent));
    }

    // The scope is looked up during the call, not when the handle is awaited, so a scene change in
    // between does not move the load to the new scene scope.
    template <class T = Node>
    static InstanceOperationHandle<T> InstantiateAsync(AssetKey key, Node* parent = nullptr,
                                                       bool instantiateInWorldSpace = false,
                                                       AssetLifeScope assetLifeScope = AssetLifeScope::Scene) {
        return InstantiateAsyncIn<T>(GetAssetHelper(assetLifeScope), key, Under(parent, instantiateInWorldSpace));
    }
    template <class T = Node>
    static InstanceOperationHandle<T> InstantiateAsync(AssetKey key, glm::vec3 pos, glm::vec3 rot,
                                                       Node* parent = nullptr,
                                                       AssetLifeScope assetLifeScope = AssetLifeScope::Scene) {
        return InstantiateAsyncIn<T>(GetAssetHelper(assetLifeScope), key, At(pos, rot, parent));
    }
    // As with the blocking form, an unknown manual scope gives an empty handle and does not throw.
    template <class T = Node>
    static InstanceOperationHandle<T> InstantiateAsync(AssetKey key, AssetKey manualScopeKey, Node* parent = nullptr,
                                                       bool instantiateInWorldSpace = false) {
        return InstantiateAsyncIn<T>(FindManualHelper(manualScopeKey), key, Under(parent, instantiateInWorldSpace));
    }
    template <class T = Node>
    static InstanceOperationHandle<T> InstantiateAsync(AssetKey key, AssetKey manualScopeKey, glm::vec3 pos,
                                                       glm::vec3 rot, Node* parent = nullptr) {
        return InstantiateAsyncIn<T>(FindManualHelper(manualScopeKey), key, At(pos, rot, parent));
    }

    // The default, Single, replaces the scene scope once the scene has loaded, so assets meant to
    // survive the switch belong in the game scope, the global scope or a manual scope that is not
    // under the scene scope.
    static Engine::LoadHandle LoadSceneAsync(AssetKey key, Engine::SceneMode mode = Engine::SceneMode::Single,
                                             bool activateOnLoad = true, int priority = 0);

    // Asks the catalog for locations and loads nothing. A key counts as present when at least one
    // location is found.
    static bool CheckAddressesExist(AssetKey address);
    static bool CheckAddressesExist(AssetKey address, const Engine::Type& objectType);
    template <class T>
    static bool CheckAddressesExist(AssetKey address) {
        return CheckAddressesExist(address, T::StaticType());
    }
    static Engine::Task<bool> CheckAddressesExistAsync(AssetKey address);
    static Engine::Task<bool> CheckAddressesExistAsync(AssetKey address, const Engine::Type& objectType);
    // T must provide StaticType, as for the blocking form.
    template <class T>
    static Engine::Task<bool> CheckAddressesExistAsync(AssetKey address) {
        return CheckAddressesExistAsync(address, T::StaticType());
    }

    // No key resolves while it runs. When it fails, the built-in catalog is back.
    static Engine::Task<bool> UpdateNewRemoteCatalogAsync(std::string newRemotePath, std::string catalogName);
    static bool RedirectionRemotePath(const std::string& newRemotePath);
    // Of the last successful switch; empty before the first.
    static std::string GetRemotePath();
    static Engine::Task<bool> LoadLocalCatalog(std::string localCatalogName);
    static Engine::Task<bool> LoadCachedRemoteCatalogAsync(std::string catalogName);
    static BundleList GetCurrentCatalogBundleList();
    static void RemoveCachedBundlesNotInCurrentCatalog();
    static void RemoveCachedBundlesInCurrentCatalog();
    static void RemoveAllCachedBundles();

    // The calls from here to GetDownloadHandleAsync need the downloader and throw before
    // Initialize.
    static void ClearDownloadQueue();
    static DownloadHandlePtr GetAllAssetDownloadHandle();
    static DownloadHandlePtr GetDownloadHandle(AssetKey key);
    static DownloadHandlePtr GetDownloadHandle(const std::vector<std::string>& keys);
    static Engine::Task<DownloadHandlePtr> GetDownloadHandleAsync(std::vector<std::string> keys);

private:
    // AssetOperationHandle::TaskFunc registers itself for download consent through a private
    // function.
    friend class AssetOperationHandle;
    // It is only declared here, so a change to its fields does not concern the users of this
    // header.
    struct State;
    using Helper = std::shared_ptr<AssetHelper>;

    static State& GetState();
    static bool IsAssetDataMode() { return false; }
    static void DefaultExceptionHandler(const AssetServiceException& exception);
    // Connected to the world's event by GameScopeReset, which also calls it directly for the scene
    // that is already active.
    static void OnSceneLoaded(const Engine::Scene& scene, Engine::SceneMode mode);
    static void OnSceneUnloaded(const Engine::Scene& scene);
    static void OnApplicationQuitting() { Cleanup(); }
    static void Cleanup();

    static Helper GetAssetHelper(AssetLifeScope assetLifeScope);
    static Helper FindManualHelper(AssetKey key);
    // A null parent makes a root scope, as for the global scope and for manual scopes without a
    // parent.
    static Helper CreateHelper(const Helper& parent);
    static Helper CreateManualAssetScopeInternal(AssetKey key, const Helper& parentHelper);
    static IAssetDownloader& GetDownloader();

    // Confirms at once when no hook is set; otherwise the answer comes in a later step of the loop
    // below.
    static void RegisterBundleDownloadConfirm(std::shared_ptr<IBundleDownloadConfirmation> bundleDownloadConfirmation);
    // Initialize starts it and lets it run on its own; cancelling the token is the way to stop it.
    static Engine::Task<> UpdateBundleDownloadConfirmations(Engine::CancellationToken cancelToken);

    static Engine::Task<bool> LoadLocalCatalogInternal(std::string path, std::string catalogName);
    static std::string InternalIdTransformFunc(const Engine::ResourceLocation& location);
    static std::string InternalIdTransformRedirection(const Engine::ResourceLocation& location);
    static std::vector<Engine::LocationPtr> GetAllBundleResourceLocation();

    // The pose is left out, so only the parent and the choice of what to keep are passed on. The
    // public default, false, becomes Keep::Local, and true becomes Keep::World.
    static Engine::Placement Under(Node* parent, bool inWorldSpace) {
        return {parent, inWorldSpace ? Engine::Keep::World : Engine::Keep::Local};
    }
    // The third member is filled here, which is what sets this apart from Under: for position (1,
    // 0, 0) and rotation (0, 90, 0) the placement carries both vectors along with the parent.
    static Engine::Placement At(glm::vec3 pos, glm::vec3 rot, Node* parent) {
        return {parent, Engine::Keep::Local, {{pos, rot}}};
    }
    // The blocking overloads end here, so the check for an absent scope is made in one place. Null
    // becomes an empty Ref.
    template <class T>
    static Engine::Ref<T> InstantiateIn(const Helper& scope, AssetKey key, const Engine::Placement& placement) {
        return scope ? scope->Instantiate<T>(key, placement) : nullptr;
    }
    template <class T>
    static InstanceOperationHandle<T> InstantiateAsyncIn(const Helper& scope, AssetKey key,
                                                         const Engine::Placement& placement) {
        return scope ? scope->InstantiateAsync<T>(key, placement) : InstanceOperationHandle<T>();
    }
    // With no scope the handle is returned unrecorded, and releasing it remains the caller's task.
    template <class Handle>
    static Handle Record(const Container& scope, const Handle& handle) {
        if (scope)
            scope->AddHandle(handle);
        return handle;
    }
};

} // namespace Ostrel
