/*
 * Fetches missing bundles through one endless worker coroutine. A manager handle collects the
 * missing bundles of a request and puts them into the normal or the emergency queue. The worker
 * takes one download at a time, starts it and waits until it is done, retries included. Cancelling
 * only sets flags on a download, which the worker and other waiters read when they next look. A
 * blocking download goes past the queues altogether.
 */
#include "kit/assets/AssetDownloader.h"

#include "engine/async/Wait.h"
#include "engine/content/Content.h"
#include "kit/assets/AssetService.h"

#include <cmath>

namespace Ostrel {

using Engine::Content;
using Engine::LocationPtr;

namespace {

// The worker polls, so a request made while it is idle may wait this long before it starts.
constexpr int IdleMilliseconds = 100;
// The pause before each retry doubles, so that a bundle that the server has lost is asked for once a minute at most.
constexpr float FirstRetrySeconds = 1;
constexpr float LongestRetrySeconds = 60;

void AddDependencies(const std::vector<LocationPtr>& locations, std::vector<LocationPtr>& bundles) {
    for (const LocationPtr& location : locations) {
        for (const LocationPtr& bundle : location->Dependencies) {
            // Many assets share a bundle; without this check its size would be counted and its
            // download queued more than once.
            if (std::ranges::find(bundles, bundle) == bundles.end())
                bundles.push_back(bundle);
        }
    }
}

auto FindBundle(auto& queue, const std::string& bundleName) {
    // The projection is applied through the shared pointers, so the queue must hold no null ones.
    return std::ranges::find(queue, bundleName, &DownloadOperationHandleInternal::BundleName);
}

} // namespace

AssetDownloader::AssetDownloader() {
    // The worker gets a token and no shared pointer, so it does not keep the downloader alive. The
    // destructor cancels that token.
    DownloadBundle(_cancellationTokenSource.Token()).Forget();
}

// The downloader may be gone after any wait, but then the token says so.
Engine::Task<> AssetDownloader::DownloadBundle(Engine::CancellationToken token) {
    while (!token.IsCancelled()) {
        Queue& emergencies = _emergencyDownloadOperationHandlesQueue;
        // Chosen anew on each turn. An emergency does not interrupt the running bundle but goes
        // before all the normal ones that still wait.
        Queue& queue = emergencies.empty() ? _downloadOperationHandlesQueue : emergencies;
        if (queue.empty()) {
            co_await Engine::DelayMs(IdleMilliseconds);
            continue;
        }
        // Taken out of the queue before the wait, so clearing or cancelling by name no longer
        // reaches it. This local pointer keeps it alive meanwhile.
        const Download download = std::move(queue.front());
        queue.pop_front();
        // For a download cancelled in the queue this does nothing, and the wait below ends at
        // once.
        download->StartDownload();
        co_await download->Task(token);
    }
}

void AssetDownloader::ClearBundleDownloadQueue() {
    for (Queue* queue : {&_downloadOperationHandlesQueue, &_emergencyDownloadOperationHandlesQueue}) {
        // The queue is emptied first, then its former content is cancelled, which releases those
        // who wait for it.
        for (const Download& download : std::exchange(*queue, {}))
            download->Cancel();
    }
}

void AssetDownloader::CancelDownload(const std::string& bundleName) {
    for (Queue* queue : {&_downloadOperationHandlesQueue, &_emergencyDownloadOperationHandlesQueue}) {
        // It stays in the queue, marked as done, until the worker takes it out and passes on.
        if (const auto found = FindBundle(*queue, bundleName); found != queue->end())
            (*found)->Cancel();
    }
}

DownloadHandlePtr AssetDownloader::GetAssetBundleDownloadHandle(AssetKey key, const Engine::Type* type) {
    return CreateBundleDownloadHandle(Content::Get().Locate(key.RuntimeKey(), type));
}

DownloadHandlePtr AssetDownloader::GetAssetBundleDownloadHandle(const std::vector<std::string>& keys) {
    std::vector<LocationPtr> locations;
    for (const std::string& key : keys)
        std::ranges::copy(Content::Get().Locate(key), std::back_inserter(locations));
    return CreateBundleDownloadHandle(locations);
}

DownloadHandlePtr AssetDownloader::GetAssetBundleDownloadHandle() {
    std::vector<LocationPtr> bundles;
    for (const auto& catalog : Content::Get().Catalogs())
        AddDependencies(catalog->Locations(), bundles);
    // Unlike the other overloads, this returns a handle of its own even when nothing is missing.
    return std::make_shared<DownloadOperationManagerHandle>(shared_from_this(), bundles);
}

DownloadHandlePtr AssetDownloader::CreateBundleDownloadHandle(const std::vector<LocationPtr>& locations) {
    std::vector<LocationPtr> bundles;
    AddDependencies(locations, bundles);
    auto handle = std::make_shared<DownloadOperationManagerHandle>(shared_from_this(), bundles);
    // A new handle is done only if it found no missing bundle. The shared completed handle then
    // stands in for it.
    return handle->IsDone() ? _completedDownloadHandle : handle;
}

void AssetDownloader::StartDownloadAsync(const std::vector<Download>& handles, bool priority) {
    Queue& normal = _downloadOperationHandlesQueue;
    Queue& emergencies = _emergencyDownloadOperationHandlesQueue;
    for (const Download& download : handles) {
        const auto queued = FindBundle(normal, download->BundleName());
        bool isDuplicate = queued != normal.end();
        // A priority request takes over a bundle that waits in the normal queue: the older entry
        // is cancelled and removed, and the flag is reset so that the new one goes to the
        // emergency queue.
        if (priority && std::exchange(isDuplicate, false)) {
            (*queued)->Cancel();
            normal.erase(queued);
        }
        // An emergency entry is never replaced. The newcomer is cancelled instead and so counts as
        // done at once.
        if (isDuplicate || FindBundle(emergencies, download->BundleName()) != emergencies.end())
            download->Cancel();
        else
            (priority ? emergencies : normal).push_back(download);
    }
}

std::int64_t DownloadOperationHandleInternal::DownloadedBytes() const {
    // Without a valid engine handle, progress is what storage already holds: a bundle of 10 MB
    // with 4 MB remaining counts as 6 MB.
    return _engineOperationHandle.IsValid() ? _engineOperationHandle.DownloadedBytes() : BundleSize() - ComputeSize();
}

std::int64_t DownloadOperationHandleInternal::ComputeSize() const {
    return Content::Get().Bundles().RemainingSize(*_resourceLocation);
}

void DownloadOperationHandleInternal::StartDownload() {
    // Cancel sets the same flag, so a cancelled download cannot be started later.
    if (!std::exchange(_start, true))
        Attempt();
}

void DownloadOperationHandleInternal::Attempt() {
    _engineOperationHandle = Content::Get().DownloadAsync(_resourceLocation);
    // A weak pointer, so that a pending request does not keep a dropped download alive.
    _engineOperationHandle.OnCompleted([weak = weak_from_this()](const Engine::LoadHandle& handle) {
        if (const auto self = weak.lock())
            self->OnCompleted(handle);
    });
}

void DownloadOperationHandleInternal::OnCompleted(const Engine::LoadHandle& handle) {
    handle.Release();
    if (handle.Succeeded())
        _isDone = true;
    else
        RetryDownload().Forget();
}

Engine::Task<> DownloadOperationHandleInternal::RetryDownload() {
    // The service hook is awaited before the pause, so its time comes on top of it.
    if (!IsAbandoned())
        co_await AssetService::OnDownloadRetry(BundleName());
    // The count is raised after use: 0 failures before this one give 1 second, then 2, 4, 8, 16
    // and 32. The seventh would give 64 and is cut to 60.
    const float pause = std::min(std::ldexp(FirstRetrySeconds, _failures++), LongestRetrySeconds);
    // Ends early once the downloader is gone or disposed. Unscaled time keeps the pause
    // independent of the game's time scale.
    co_await Engine::WaitUntil([this] { return IsAbandoned(); }, pause, Engine::TimeBase::Unscaled);
    if (IsAbandoned())
        Cancel();
    else
        Attempt();
}

bool DownloadOperationHandleInternal::IsAbandoned() const {
    const auto downloader = _assetDownloader.lock();
    return !downloader || downloader->IsDisposed();
}

void DownloadOperationHandleInternal::DownloadWaitForCompletion() {
    // Keeps a later StartDownload from making a second request.
    _start = true;
    if (const auto downloader = _assetDownloader.lock())
        downloader->CancelDownload(BundleName());
    // No completion callback is attached, so a failure here leads to no retry.
    _engineOperationHandle = Content::Get().DownloadAsync(_resourceLocation);
    _engineOperationHandle.Wait();
    _engineOperationHandle.Release();
    _isDone = true;
}

Engine::Task<> DownloadOperationHandleInternal::Task(Engine::CancellationToken cancellationToken) {
    // Cancelling the token ends this wait only; the download itself goes on.
    while (!_isDone && !cancellationToken.IsCancelled())
        co_await Engine::NextFrame();
}

DownloadOperationManagerHandle::DownloadOperationManagerHandle(std::shared_ptr<AssetDownloader> assetDownloader,
                                                               const std::vector<LocationPtr>& locations)
    : _assetDownloader(std::move(assetDownloader)) {
    for (const LocationPtr& location : locations) {
        // Decided once, here. A bundle that is partly stored is included, and counts with its full
        // size in TotalSize.
        if (Content::Get().Bundles().RemainingSize(*location) > 0)
            _downloadOperationHandles.push_back(
                std::make_shared<DownloadOperationHandleInternal>(location, _assetDownloader));
    }
}

float DownloadOperationManagerHandle::PercentComplete() const {
    // Nothing missing means complete, and the sizes below would divide zero by zero.
    if (_downloadOperationHandles.empty())
        return 1.0f;
    return static_cast<float>(DownloadedSize()) / static_cast<float>(TotalSize());
}

std::int64_t DownloadOperationManagerHandle::TotalSize() const {
    std::int64_t size = 0;
    for (const auto& download : _downloadOperationHandles)
        size += download->BundleSize();
    return size;
}

std::int64_t DownloadOperationManagerHandle::DownloadedSize() const {
    std::int64_t size = 0;
    for (const auto& download : _downloadOperationHandles)
        size += download->DownloadedBytes();
    return size;
}

bool DownloadOperationManagerHandle::IsDone() const {
    return std::ranges::all_of(_downloadOperationHandles, &DownloadOperationHandleInternal::IsDone);
}

Engine::Task<> DownloadOperationManagerHandle::Task(Engine::CancellationToken token) {
    std::vector<Engine::Task<>> tasks;
    tasks.reserve(_downloadOperationHandles.size());
    for (const auto& download : _downloadOperationHandles)
        tasks.push_back(download->Task(token));
    return Engine::WhenAll(std::move(tasks));
}

void DownloadOperationManagerHandle::Enqueue(bool priority) {
    // Only the first start counts, whichever kind it is. Asking for priority later does not move
    // bundles that are already queued.
    if (!std::exchange(_isStart, true))
        _assetDownloader->StartDownloadAsync(_downloadOperationHandles, priority);
}

void DownloadOperationManagerHandle::StartDownloadWaitForCompletion() {
    if (std::exchange(_isStart, true))
        return;
    for (const auto& download : _downloadOperationHandles)
        download->DownloadWaitForCompletion();
}

std::vector<std::string> DownloadOperationManagerHandle::GetBundleNames() const {
    std::vector<std::string> names;
    names.reserve(_downloadOperationHandles.size());
    for (const auto& download : _downloadOperationHandles)
        names.push_back(download->BundleName());
    return names;
}

} // namespace Ostrel
