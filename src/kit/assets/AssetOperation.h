#pragma once

#include "engine/content/LoadHandle.h"
#include "kit/assets/BundleDownload.h"

namespace Ostrel {

// Holds engine loads, to release them together.
class IAsyncOperationContainer {
public:
    virtual ~IAsyncOperationContainer() = default;
    virtual void AddHandle(const Engine::LoadHandle& handle) = 0;
};

// A load that waits to be told whether its bundles may be downloaded.
class IBundleDownloadConfirmation {
public:
    virtual ~IBundleDownloadConfirmation() = default;
    virtual DownloadHandlePtr BundleDownloadHandle() const = 0;
    virtual void Confirm(bool confirm) = 0;
};

// The load of one key as one type. Any number of runs and blocking waits share its steps.
class AssetOperationHandle final : public IBundleDownloadConfirmation,
                                   public std::enable_shared_from_this<AssetOperationHandle> {
public:
    AssetOperationHandle(AssetKey key, const Engine::Type& type, std::weak_ptr<IAsyncOperationContainer> container,
                         std::shared_ptr<IAssetDownloader> downloader, Engine::CancellationToken token);

    AssetKey Key() const { return _key; }
    const Engine::Type& GetResourceType() const { return _resourceType; }
    Engine::TaskStatus GetStatus() const;
    bool IsDone() const { return GetStatus() != Engine::TaskStatus::Pending; }
    std::shared_ptr<Engine::Asset> Result() const { return _asyncOperationHandle.Result(); }
    float PercentComplete() const { return _loadInit ? _asyncOperationHandle.PercentComplete() : 0.0f; }
    Engine::LoadStatus Status() const {
        return _loadInit ? _asyncOperationHandle.Status() : Engine::LoadStatus::Pending;
    }

    DownloadHandlePtr BundleDownloadHandle() const override { return _bundleDownloadHandle; }
    void Confirm(bool confirm) override;

    // Downloads without asking.
    std::shared_ptr<Engine::Asset> WaitForCompletion();
    // Begins another run. It ends as cancelled when the scope is disposed.
    Engine::Task<std::shared_ptr<Engine::Asset>> TaskFunc();

private:
    bool IsDownloadConfirmWaiting() const { return _isDownloadConfirmWaiting; }
    // False, with a report, when there is no such asset.
    bool Locate();
    void StartEngineLoad();
    void OnCompleted(const Engine::LoadHandle& handle) const;

    AssetKey _key;
    const Engine::Type& _resourceType;
    std::shared_ptr<IAssetDownloader> _assetDownloader;
    std::weak_ptr<IAsyncOperationContainer> _asyncOperationContainer;
    Engine::CancellationToken _cancellationToken;
    Engine::LoadHandle _asyncOperationHandle;
    DownloadHandlePtr _bundleDownloadHandle;
    std::optional<bool> _checkExistsKey;
    bool _downloadConfirmResult = true;
    bool _isDownloadConfirmWaiting = true;
    bool _loadInit = false;
};

// A caller's view of such a load; await it for the asset. It is empty when there was no scope to load into.
template <class T>
class IAssetOperationHandle {
public:
    IAssetOperationHandle() = default;
    explicit IAssetOperationHandle(std::shared_ptr<AssetOperationHandle> load) : _load(std::move(load)) {}

    explicit operator bool() const { return _load != nullptr; }
    AssetOperationHandle* operator->() const { return _load ? _load.get() : throw Engine::EmptyRefError(); }

    std::shared_ptr<T> Result() const { return _load ? std::static_pointer_cast<T>(_load->Result()) : nullptr; }
    Engine::Task<std::shared_ptr<T>> Task() const { return Run(_load); }
    auto GetAwaiter() const { return Task().operator co_await(); }
    auto operator co_await() const { return GetAwaiter(); }

    friend bool operator==(const IAssetOperationHandle&, const IAssetOperationHandle&) = default;

private:
    static Engine::Task<std::shared_ptr<T>> Run(std::shared_ptr<AssetOperationHandle> load) {
        if (!load)
            co_return nullptr;
        co_return std::static_pointer_cast<T>(co_await load->TaskFunc());
    }

    std::shared_ptr<AssetOperationHandle> _load;
};

} // namespace Ostrel
