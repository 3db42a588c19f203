/*
 * Takes one asset load through its stages: look the key up, get its bundles downloaded, start the
 * engine load once, and pass a failure on. TaskFunc does this as a coroutine and asks before a
 * download that has not begun; WaitForCompletion blocks and does not ask. Both use the same
 * progress fields, so a later run continues from what an earlier one has done.
 */
#include "kit/assets/AssetOperation.h"

#include "engine/async/Wait.h"
#include "kit/assets/AssetService.h"

namespace Ostrel {

using Engine::TaskStatus;

AssetOperationHandle::AssetOperationHandle(AssetKey key, const Engine::Type& type,
                                           std::weak_ptr<IAsyncOperationContainer> container,
                                           std::shared_ptr<IAssetDownloader> downloader,
                                           Engine::CancellationToken token)
    : _key(key), _resourceType(type), _assetDownloader(std::move(downloader)),
      _asyncOperationContainer(std::move(container)), _cancellationToken(std::move(token)) {}

TaskStatus AssetOperationHandle::GetStatus() const {
    // An empty optional is not equal to false, so a key that has not been looked up yet falls
    // through to Pending.
    if (_checkExistsKey == false)
        return TaskStatus::Faulted;
    if (!_loadInit || !_asyncOperationHandle.IsDone())
        return TaskStatus::Pending;
    return _asyncOperationHandle.Succeeded() ? TaskStatus::Succeeded : TaskStatus::Faulted;
}

void AssetOperationHandle::Confirm(bool confirm) {
    _downloadConfirmResult = confirm;
    _isDownloadConfirmWaiting = false;
}

std::shared_ptr<Engine::Asset> AssetOperationHandle::WaitForCompletion() {
    if (!Locate())
        return nullptr;
    if (_bundleDownloadHandle && !_bundleDownloadHandle->IsDone())
        _bundleDownloadHandle->StartDownloadWaitForCompletion();
    StartEngineLoad();
    _asyncOperationHandle.Wait();
    OnCompleted(_asyncOperationHandle);
    return Result();
}

// The coroutine uses this without owning it; IAssetOperationHandle::Run holds the shared pointer
// that keeps it alive across the waits.
Engine::Task<std::shared_ptr<Engine::Asset>> AssetOperationHandle::TaskFunc() {
    if (!Locate())
        co_return nullptr;
    if (_bundleDownloadHandle && !_bundleDownloadHandle->IsDone()) {
        if (!_bundleDownloadHandle->IsStart()) {
            // Without a consent hook this calls Confirm(true) at once, so the wait below finds its
            // condition already met.
            AssetService::RegisterBundleDownloadConfirm(shared_from_this());
            co_await Engine::WaitUntil([this] { return !IsDownloadConfirmWaiting(); }, _cancellationToken);
            if (!_downloadConfirmResult)
                co_return nullptr;
            _bundleDownloadHandle->StartDownloadPriorityAsync();
        }
        co_await _bundleDownloadHandle->Task(_cancellationToken);
    }
    // A disposed scope would never release a load begun now.
    _cancellationToken.ThrowIfCancelled();
    StartEngineLoad();
    if (!_asyncOperationHandle.IsDone())
        co_await Engine::WithCancellation(_asyncOperationHandle.Completion(), _cancellationToken);
    OnCompleted(_asyncOperationHandle);
    co_return Result();
}

bool AssetOperationHandle::Locate() {
    // This asks whether the lookup was made, the next test what it found. A missing key is looked
    // up once but reported on each call.
    if (!_checkExistsKey)
        _checkExistsKey = AssetService::CheckAddressesExist(_key, _resourceType);
    if (!*_checkExistsKey) {
        Report(InvalidKeyException(_key, _resourceType));
        return false;
    }
    if (!_bundleDownloadHandle && _assetDownloader)
        _bundleDownloadHandle = _assetDownloader->GetAssetBundleDownloadHandle(_key, &_resourceType);
    return true;
}

// It is recorded from the start, so that the scope also releases one that fails or is still under way.
void AssetOperationHandle::StartEngineLoad() {
    // The flag is set in the same step as the test, so later runs share the first handle and the
    // scope records it once.
    if (std::exchange(_loadInit, true))
        return;
    _asyncOperationHandle = Engine::Content::Get().LoadAsync(_key.RuntimeKey(), _resourceType);
    if (const auto container = _asyncOperationContainer.lock())
        container->AddHandle(_asyncOperationHandle);
}

void AssetOperationHandle::OnCompleted(const Engine::LoadHandle& handle) const {
    // The hook is copied, so it may be replaced while it runs. Two runs that await one failed load
    // each call it.
    if (const auto callback = AssetService::OnAssetLoadFailed; callback && !handle.Succeeded())
        callback(handle);
}

} // namespace Ostrel
