/*
 * Declares the downloader with its two queues, the download of a single bundle, and the handle
 * that callers hold for a group of them. Callers get a handle from the downloader, start it once
 * and then poll it or await its task. The handle owns its downloads and shares the downloader,
 * while a download knows the downloader only weakly.
 */
#pragma once

#include "engine/content/Catalog.h"
#include "engine/content/LoadHandle.h"
#include "kit/assets/BundleDownload.h"

#include <deque>

namespace Ostrel {

class DownloadOperationHandleInternal;

// Downloads one bundle at a time, the emergency queue first. It must be owned by a shared_ptr.
class AssetDownloader final : public IAssetDownloader, public std::enable_shared_from_this<AssetDownloader> {
public:
    AssetDownloader();
    ~AssetDownloader() override { Dispose(); }

    // Reaches only what still waits; the bundle being fetched goes on.
    void ClearBundleDownloadQueue() override;
    DownloadHandlePtr GetAssetBundleDownloadHandle(AssetKey key, const Engine::Type* type) override;
    DownloadHandlePtr GetAssetBundleDownloadHandle(const std::vector<std::string>& keys) override;
    DownloadHandlePtr GetAssetBundleDownloadHandle() override;
    void CancelDownload(const std::string& bundleName) override;
    // Stops the worker and the retries.
    void Dispose() override { _cancellationTokenSource.Cancel(); }

    // Downloads ask this during a retry pause, to give up instead of trying again.
    bool IsDisposed() const { return _cancellationTokenSource.IsCancelled(); }

private:
    // The manager handle hands its downloads to the private StartDownloadAsync.
    friend class DownloadOperationManagerHandle;
    using Download = std::shared_ptr<DownloadOperationHandleInternal>;
    using Queue = std::deque<Download>;

    DownloadHandlePtr CreateBundleDownloadHandle(const std::vector<Engine::LocationPtr>& locations);
    void StartDownloadAsync(const std::vector<Download>& handles, bool priority);
    Engine::Task<> DownloadBundle(Engine::CancellationToken token);

    // Has no state of its own request, so every request with nothing to fetch can share it.
    static inline const DownloadHandlePtr _completedDownloadHandle = std::make_shared<CompletedDownloadHandle>();
    Engine::CancellationSource _cancellationTokenSource;
    // Neither queue holds the download that the worker is waiting for.
    Queue _downloadOperationHandlesQueue;
    Queue _emergencyDownloadOperationHandlesQueue;
};

// The download of one bundle, tried again until it succeeds, after a pause that doubles with each failure. A cancelled
// one counts as done.
class DownloadOperationHandleInternal final : public std::enable_shared_from_this<DownloadOperationHandleInternal> {
public:
    DownloadOperationHandleInternal(Engine::LocationPtr resourceLocation,
                                    std::weak_ptr<AssetDownloader> assetDownloader)
        : _assetDownloader(std::move(assetDownloader)), _resourceLocation(std::move(resourceLocation)) {}

    // The primary key of the bundle's location. Queues recognise duplicates by it, not by object.
    const std::string& BundleName() const { return _resourceLocation->PrimaryKey; }
    std::int64_t BundleSize() const { return _resourceLocation->Bundle->Size; }
    std::int64_t DownloadedBytes() const;
    // The bytes still to be fetched, in contrast to BundleSize, which is the whole bundle.
    std::int64_t ComputeSize() const;
    const Engine::LoadHandle& EngineOperationHandle() const { return _engineOperationHandle; }
    bool IsStart() const { return _start; }
    bool IsDone() const { return _isDone; }

    void StartDownload();
    // One attempt, blocking. It is done afterwards, whatever came of it.
    void DownloadWaitForCompletion();
    // Sets flags and leaves a running engine request alone. Setting _start as well keeps the
    // worker from starting it.
    void Cancel() { _start = _isDone = true; }
    Engine::Task<> Task(Engine::CancellationToken cancellationToken);

private:
    void Attempt();
    void OnCompleted(const Engine::LoadHandle& handle);
    Engine::Task<> RetryDownload();
    bool IsAbandoned() const;

    // Weak, because the downloader's queues own the downloads and a shared pointer would close a
    // cycle.
    std::weak_ptr<AssetDownloader> _assetDownloader;
    Engine::LocationPtr _resourceLocation;
    // Set by success, by cancelling and by a blocking attempt, so it does not prove that the
    // bundle is there.
    bool _isDone = false;
    bool _start = false;
    // Counts failed attempts and sets the length of the next pause. It is not reset.
    int _failures = 0;
    Engine::LoadHandle _engineOperationHandle;
};

// Those of the given bundles that are missing when it is made.
class DownloadOperationManagerHandle final : public IBundleDownloadHandle {
public:
    DownloadOperationManagerHandle(std::shared_ptr<AssetDownloader> assetDownloader,
                                   const std::vector<Engine::LocationPtr>& locations);

    float PercentComplete() const override;
    std::int64_t TotalSize() const override;
    std::int64_t DownloadedSize() const override;
    // Free space that cannot be determined is reported as 0, the same as a full disk.
    std::int64_t EmptyStorageSize() const override { return DiskSpace::FreeSpece().value_or(0); }
    bool IsDone() const override;
    bool IsStart() const override { return _isStart; }
    // The pointer belongs to this handle and must not outlive it. Cancelling the source ends waits
    // begun with the plain Task(), not the downloads.
    const Engine::CancellationSource* CancellationTokenSource() const override { return &_cancellationTokenSource; }
    Engine::Task<> Task() override { return Task(_cancellationTokenSource.Token()); }
    Engine::Task<> Task(Engine::CancellationToken token) override;
    void StartDownloadAsync() override { Enqueue(false); }
    void StartDownloadPriorityAsync() override { Enqueue(true); }
    void StartDownloadWaitForCompletion() override;
    std::vector<std::string> GetBundleNames() const override;

private:
    void Enqueue(bool priority);

    // Shared, so the downloader lives at least as long as a handle that may still have to queue
    // its bundles.
    std::shared_ptr<AssetDownloader> _assetDownloader;
    // Fixed at construction and empty if nothing was missing, which makes the handle done from the
    // start.
    std::vector<AssetDownloader::Download> _downloadOperationHandles;
    Engine::CancellationSource _cancellationTokenSource;
    // Shared by all three ways to start, so that the first one wins.
    bool _isStart = false;
};

} // namespace Ostrel
