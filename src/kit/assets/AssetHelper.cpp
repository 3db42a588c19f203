/*
 * Loads assets for a scope and caches one handle for each pair of key and type. A lookup asks the
 * parents first, and a new handle is stored in the scope that was asked. Disposing passes down to
 * the children through a signal, then cancels and releases the scope's own loads.
 */
#include "kit/assets/AssetHelper.h"

#include "kit/assets/AssetService.h"

namespace Ostrel {

using Engine::TaskStatus;

std::shared_ptr<AssetHelper> AssetHelper::Create(std::shared_ptr<AssetHelper> parent,
                                                 std::optional<Engine::CancellationToken> cancelToken) {
    std::shared_ptr<AssetHelper> scope(new AssetHelper());
    // A source of its own exists only without an outside token, and Dispose cancels nothing else.
    scope->_cancellationToken = cancelToken ? *cancelToken : scope->_cancellationTokenSource.emplace().Token();
    if (parent)
        scope->_parentDisposed = parent->_onDisposed.Connect([child = scope.get()] { child->OnParentDisposed(); });
    scope->_parent = std::move(parent);
    return scope;
}

std::shared_ptr<AssetHelper> AssetHelper::CreateSubAssetHelper(std::optional<Engine::CancellationToken> cancelToken) {
    CheckDisposed();
    return Create(shared_from_this(), std::move(cancelToken));
}

void AssetHelper::SetAssetDownloader(std::shared_ptr<IAssetDownloader> assetDownloader) {
    CheckDisposed();
    _assetDownloader = std::move(assetDownloader);
}

void AssetHelper::AddHandle(const Engine::LoadHandle& handle) {
    CheckDisposed();
    _asyncOperationHandles.push_back(handle);
}

void AssetHelper::Dispose() {
    if (std::exchange(_isDisposed, true))
        return;
    // Releasing the manual scope may drop the last outside owner, and the steps below still need
    // this object.
    const auto self = shared_from_this();
    if (_manualKey)
        AssetService::ReleaseManualAssetScope(*_manualKey);
    _parentDisposed.Disconnect();
    // Children go first, while this scope's handles are still held, since they may be using its
    // loads.
    _onDisposed.Emit();
    if (_cancellationTokenSource)
        _cancellationTokenSource->Cancel();
    // The list is emptied before the handles are released, so none is released twice.
    for (const Engine::LoadHandle& handle : std::exchange(_asyncOperationHandles, {}))
        handle.Release();
}

std::shared_ptr<Engine::Asset> AssetHelper::Load(AssetKey key, const Engine::Type& type) {
    CheckDisposed();
    HandlePtr handle = TryGetSingleAssetHandle(key, type);
    if (!handle)
        handle = AddSingleAssetHandle(key, type);
    // A faulted handle stays cached, so each later request for it is reported again instead of
    // loading anew.
    if (handle->GetStatus() == TaskStatus::Faulted)
        Report(InvalidKeyException(key, type));
    return handle->IsDone() ? handle->Result() : handle->WaitForCompletion();
}

AssetHelper::HandlePtr AssetHelper::LoadAsync(AssetKey key, const Engine::Type& type) {
    CheckDisposed();
    HandlePtr handle = TryGetSingleAssetHandle(key, type);
    if (!handle) {
        handle = AddSingleAssetHandle(key, type);
        // Only a new handle is started; a cached one is already loading or finished.
        handle->TaskFunc().Forget();
    } else if (handle->GetStatus() == TaskStatus::Faulted) {
        Report(InvalidKeyException(key, type));
    }
    return handle;
}

AssetHelper::HandlePtr AssetHelper::TryGetSingleAssetHandle(AssetKey key, const Engine::Type& resourceType) const {
    CheckDisposed();
    // Recursion makes the outermost scope win, so a child does not load again what a parent has.
    if (HandlePtr outer = _parent ? _parent->TryGetSingleAssetHandle(key, resourceType) : nullptr)
        return outer;
    const auto found = _singleAssetHandles.find({key, &resourceType});
    return found == _singleAssetHandles.end() ? nullptr : found->second;
}

AssetHelper::HandlePtr AssetHelper::AddSingleAssetHandle(AssetKey key, const Engine::Type& resourceType) {
    // The map owns the handle, so the handle gets only a weak pointer to this scope; a shared one
    // would form a cycle.
    return _singleAssetHandles[{key, &resourceType}] = std::make_shared<AssetOperationHandle>(
               key, resourceType, weak_from_this(), _assetDownloader, _cancellationToken);
}

void AssetHelper::CheckDisposed() const {
    if (_isDisposed)
        Report(AssetScopeDisposedException(_manualKey));
}

} // namespace Ostrel
