/*
 * Keeps the life scopes, the downloader and the queue of loads that wait for download consent
 * behind the static calls. Initialize builds the scopes from the outside in and starts a loop that
 * looks at the queue once a frame. Scene events then replace the scene scope, and Cleanup takes
 * everything down when the application quits. A load that needs consent enters the queue through
 * RegisterBundleDownloadConfirm and gets its answer from the loop through Confirm.
 */
#include "kit/assets/AssetService.h"

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "kit/assets/AssetDownloader.h"
#include "kit/assets/AssetServiceState.h"

namespace Ostrel {

using Engine::Content;
using Engine::Task;

namespace {

constexpr const char* NotInitialized = "Asset Service not initialized";

template <class Key>
[[noreturn]] void ThrowMissingParent(const Key& parentKey) {
    throw std::runtime_error(fmt::format("Create Manual AssetHelper Failed!. Parent Key not found : {0}", parentKey));
}

// The field is emptied first, because loads that are cancelled resume their waiters inside Dispose.
void DisposeScope(std::shared_ptr<AssetHelper>& scope) {
    if (const auto old = std::exchange(scope, nullptr))
        old->Dispose();
}

} // namespace

decltype(AssetService::OnLoadIncompleteDownloadedAssetAsync) AssetService::OnLoadIncompleteDownloadedAssetAsync;
DownloadRetryHooks AssetService::OnDownloadRetry;
decltype(AssetService::OnAssetLoadFailed) AssetService::OnAssetLoadFailed;
decltype(AssetService::OnAssetServiceException) AssetService::OnAssetServiceException = DefaultExceptionHandler;

AssetService::State& AssetService::GetState() {
    return Engine::Service<State>();
}

void AssetService::DefaultExceptionHandler(const AssetServiceException& exception) {
    Engine::Log::Error("{}", exception.what());
}

// A second call before Cleanup returns at once and ignores its argument.
Task<> AssetService::Initialize(Engine::BundleStore::IdTransform internalIdTransformFunc) {
    State& state = GetState();
    if (state._initialized)
        co_return;
    // CreateHelper hands this downloader to the scopes it makes, so it must exist before the
    // global scope does.
    state._serviceBundleDownloader = std::make_shared<AssetDownloader>();
    // Cleanup cancels the source, so a new start needs a new one: with a cancelled token the
    // consent loop would end at its first test.
    state._cancellationTokenSource = {};

    const BundleList bundles = GetCurrentCatalogBundleList();
    state._builtinBundles.insert(bundles.localBundles.begin(), bundles.localBundles.end());
    Content::Get().Bundles().SetIdTransform(internalIdTransformFunc ? internalIdTransformFunc
                                                                    : InternalIdTransformFunc);

    state._globalAssetHelper = CreateHelper(nullptr);
    UpdateBundleDownloadConfirmations(state._cancellationTokenSource.Token()).Forget();
    state._quitting = Engine::Runtime::Quitting().Connect(OnApplicationQuitting);
    GameScopeReset();
    state._initialized = true;
}

// The global scope is fetched first, so a call before Initialize throws before anything has
// changed.
void AssetService::GameScopeReset() {
    State& state = GetState();
    const Helper global = GetAssetHelper(AssetLifeScope::Global);
    auto& world = Engine::Service<Engine::World>();
    state._sceneLoaded = world.SceneLoaded.Connect(OnSceneLoaded);
    state._sceneUnloaded = world.SceneUnloaded.Connect(OnSceneUnloaded);

    if (const Helper old = state._gameAssetHelper)
        old->Dispose();
    state._gameAssetHelper = CreateHelper(global);
    // The active scene is loaded already and raises no event for this, so the handler is called by
    // hand. Single makes it replace the scene scope, which was a child of the old game scope.
    OnSceneLoaded(world.ActiveScene(), Engine::SceneMode::Single);
}

// An additive scene shares the scene scope that is there, so what it loads stays until the next
// single load or until the active scene is unloaded.
void AssetService::OnSceneLoaded(const Engine::Scene&, Engine::SceneMode mode) {
    if (mode == Engine::SceneMode::Additive)
        return;
    State& state = GetState();
    DisposeScope(state._sceneAssetHelper);
    state._sceneAssetHelper = CreateHelper(state._gameAssetHelper);
}

// From here until OnSceneLoaded runs for a single load the scene scope is null, and scene loads
// give empty results.
void AssetService::OnSceneUnloaded(const Engine::Scene& scene) {
    if (scene == Engine::Service<Engine::World>().ActiveScene())
        DisposeScope(GetState()._sceneAssetHelper);
}

// The scene events are cut off first, so that none can make a new scope during the teardown.
// Scopes then go from the inside out: scene, game, global.
void AssetService::Cleanup() {
    State& state = GetState();
    state._quitting.Disconnect();
    state._sceneLoaded.Disconnect();
    state._sceneUnloaded.Disconnect();
    state._cancellationTokenSource.Cancel();
    state._initialized = false;

    DisposeScope(state._sceneAssetHelper);
    DisposeScope(state._gameAssetHelper);
    DisposeScope(state._globalAssetHelper);
    state._remotePath.clear();
    state._builtinBundles.clear();
    // A manual scope made without a parent belongs to none of the three scopes above, so it is
    // disposed here. The map is emptied before the loop, because waiters resumed by Dispose may
    // look into it.
    for (const auto& [key, scope] : std::exchange(state._manualHelpers, {}))
        scope->Dispose();
    // This needs a downloader. Initialize makes it before it connects Cleanup to the quit signal,
    // and Cleanup disconnects itself first.
    std::exchange(state._serviceBundleDownloader, nullptr)->Dispose();
    state._bundleDownloadConfirmations.clear();

    OnAssetLoadFailed = nullptr;
    OnDownloadRetry.Clear();
    OnLoadIncompleteDownloadedAssetAsync = nullptr;
    OnAssetServiceException = DefaultExceptionHandler;
}

void AssetService::SetAssetDataMode(int mode) {
    GetState()._assetDataMode = mode;
}

// An absent global or game scope throws, but an absent scene scope is a normal state between
// scenes: it logs a warning and gives null, which callers must check.
AssetService::Helper AssetService::GetAssetHelper(AssetLifeScope assetLifeScope) {
    const State& state = GetState();
    switch (assetLifeScope) {
    case AssetLifeScope::Global:
        return state._globalAssetHelper ? state._globalAssetHelper : throw std::runtime_error(NotInitialized);
    case AssetLifeScope::Game:
    case AssetLifeScope::Scene:
        if (!state._gameAssetHelper)
            throw std::runtime_error("asset Service not GameStart");
        if (assetLifeScope == AssetLifeScope::Game)
            return state._gameAssetHelper;
        if (!state._sceneAssetHelper)
            Engine::Log::Warning("[AssetService] Nothing loads into the scene scope while scenes are being switched");
        return state._sceneAssetHelper;
    }
    return nullptr;
}

AssetService::Helper AssetService::CreateHelper(const Helper& parent) {
    Helper scope = parent ? parent->CreateSubAssetHelper() : AssetHelper::Create();
    scope->SetAssetDownloader(GetState()._serviceBundleDownloader);
    return scope;
}

// Unlike GetAssetHelper, these three give null for an absent scope and neither throw nor log.
AssetService::Container AssetService::GetSceneScopeAsyncOperationContainer() {
    return GetState()._sceneAssetHelper;
}

AssetService::Container AssetService::GetGameScopeAsyncOperationContainer() {
    return GetState()._gameAssetHelper;
}

AssetService::Container AssetService::GetGlobalScopeAsyncOperationContainer() {
    return GetState()._globalAssetHelper;
}

// It uses find, not the index operator, so that asking for an unknown key does not leave an empty
// entry behind.
AssetService::Helper AssetService::FindManualHelper(AssetKey key) {
    const auto& scopes = GetState()._manualHelpers;
    const auto found = scopes.find(key);
    return found == scopes.end() ? nullptr : found->second;
}

AssetService::Container AssetService::CreateManualAssetScope(AssetKey key, AssetKey parentKey) {
    const Helper parent = FindManualHelper(parentKey);
    if (!parent)
        ThrowMissingParent(parentKey.RuntimeKey());
    return CreateManualAssetScopeInternal(key, parent);
}

AssetService::Container AssetService::CreateManualAssetScope(AssetKey key, AssetLifeScope lifeScope) {
    const Helper parent = GetAssetHelper(lifeScope);
    // GetAssetHelper throws for an absent global or game scope, so of the named values only Scene
    // can get here. A number outside the enum, such as 3, is printed as its digits.
    if (!parent)
        ThrowMissingParent(lifeScope == AssetLifeScope::Scene ? "Scene" : std::to_string(static_cast<int>(lifeScope)));
    return CreateManualAssetScopeInternal(key, parent);
}

AssetService::Container AssetService::CreateManualAssetScope(AssetKey key) {
    return CreateManualAssetScopeInternal(key, nullptr);
}

// The same key under the same parent gives the existing scope; under another parent the old scope
// is disposed and replaced. For example, asking twice for "a" under Game gives one scope, but
// after GameScopeReset the game scope is a new object, so the same request makes a new one.
AssetService::Helper AssetService::CreateManualAssetScopeInternal(AssetKey key, const Helper& parentHelper) {
    if (Helper existing = FindManualHelper(key); existing && existing->Parent() == parentHelper)
        return existing;
    ReleaseManualAssetScope(key);
    const Helper scope = CreateHelper(parentHelper);
    scope->SetManualKey(key);
    return GetState()._manualHelpers[key] = scope;
}

// The entry leaves the map before Dispose runs, so a waiter that resumes inside it no longer finds
// the key. The extracted node keeps the scope alive until the return. False means that the key had
// no scope.
bool AssetService::ReleaseManualAssetScope(AssetKey key) {
    const auto entry = GetState()._manualHelpers.extract(key);
    if (entry)
        entry.mapped()->Dispose();
    return !entry.empty();
}

// No scope records this load, so its release is up to the caller.
Engine::LoadHandle AssetService::LoadSceneAsync(AssetKey key, Engine::SceneMode mode, bool activateOnLoad,
                                                int priority) {
    return Content::Get().LoadSceneAsync(key.RuntimeKey(), mode, activateOnLoad, priority);
}

bool AssetService::CheckAddressesExist(AssetKey address) {
    return !Content::Get().Locate(address.RuntimeKey()).empty();
}

bool AssetService::CheckAddressesExist(AssetKey address, const Engine::Type& objectType) {
    return !Content::Get().Locate(address.RuntimeKey(), &objectType).empty();
}

// The lookup runs inside the call and the task is already complete when it is returned.
Task<bool> AssetService::CheckAddressesExistAsync(AssetKey address) {
    return Task<bool>::Completed(CheckAddressesExist(address));
}

Task<bool> AssetService::CheckAddressesExistAsync(AssetKey address, const Engine::Type& objectType) {
    return Task<bool>::Completed(CheckAddressesExist(address, objectType));
}

// Two runs of one load may both get here; the search keeps that load in the queue once, and one
// Confirm serves both.
void AssetService::RegisterBundleDownloadConfirm(
    std::shared_ptr<IBundleDownloadConfirmation> bundleDownloadConfirmation) {
    auto& waiting = GetState()._bundleDownloadConfirmations;
    if (!OnLoadIncompleteDownloadedAssetAsync)
        bundleDownloadConfirmation->Confirm(true);
    else if (std::ranges::find(waiting, bundleDownloadConfirmation) == waiting.end())
        waiting.push_back(std::move(bundleDownloadConfirmation));
}

// It asks one question for the whole queue and gives the same answer to the loads in it.
Task<> AssetService::UpdateBundleDownloadConfirmations(Engine::CancellationToken cancelToken) {
    auto& waiting = GetState()._bundleDownloadConfirmations;
    while (!cancelToken.IsCancelled()) {
        if (!waiting.empty()) {
            std::vector<DownloadHandlePtr> downloads;
            downloads.reserve(waiting.size());
            for (const auto& load : waiting)
                downloads.push_back(load->BundleDownloadHandle());

            // A hook that throws counts as a refusal, and the load's TaskFunc then returns null.
            bool answer = false;
            try {
                // The copy keeps the hook's captures alive while its task is awaited, even if the
                // field is replaced or cleared meanwhile.
                const auto ask = OnLoadIncompleteDownloadedAssetAsync;
                answer = !ask || co_await ask(std::move(downloads), cancelToken);
            } catch (...) {
                // Cancellation is how Cleanup ends this loop, so an exception that comes with it
                // is not logged.
                if (!cancelToken.IsCancelled())
                    Engine::Log::Exception(std::current_exception());
            }
            // The queue is emptied before the answers go out, so a load that registers during this
            // loop waits for the next round and does not disturb the iteration.
            for (const auto& load : std::exchange(waiting, {}))
                load->Confirm(answer);
        }
        // This also runs when the queue is empty; without it the loop would never give the main
        // thread back.
        co_await Engine::Yield(Engine::Phase::LateFrame);
    }
}

IAssetDownloader& AssetService::GetDownloader() {
    const auto& downloader = GetState()._serviceBundleDownloader;
    return downloader ? *downloader : throw std::runtime_error(NotInitialized);
}

void AssetService::ClearDownloadQueue() {
    GetDownloader().ClearBundleDownloadQueue();
}

DownloadHandlePtr AssetService::GetAllAssetDownloadHandle() {
    return GetDownloader().GetAssetBundleDownloadHandle();
}

// The null type asks for the key's bundles whatever the asset type, where
// AssetOperationHandle::Locate passes its own.
DownloadHandlePtr AssetService::GetDownloadHandle(AssetKey key) {
    return GetDownloader().GetAssetBundleDownloadHandle(key, nullptr);
}

DownloadHandlePtr AssetService::GetDownloadHandle(const std::vector<std::string>& keys) {
    return GetDownloader().GetAssetBundleDownloadHandle(keys);
}

// This is a plain function, so the exception for a missing downloader comes from the call itself
// and not from the task.
Task<DownloadHandlePtr> AssetService::GetDownloadHandleAsync(std::vector<std::string> keys) {
    return GetDownloader().GetAssetBundleDownloadHandleAsync(std::move(keys));
}

} // namespace Ostrel
