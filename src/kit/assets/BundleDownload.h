#pragma once

#include "engine/async/Task.h"
#include "kit/assets/AssetKey.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Type;
}

namespace Ostrel {

// A download of some bundles. Sizes are in bytes.
class IBundleDownloadHandle {
public:
    virtual ~IBundleDownloadHandle() = default;

    // It may fall after a failed attempt.
    virtual float PercentComplete() const = 0;
    virtual std::int64_t TotalSize() const = 0;
    virtual std::int64_t DownloadedSize() const = 0;
    virtual std::int64_t EmptyStorageSize() const = 0;
    virtual bool IsDone() const = 0;
    virtual bool IsStart() const = 0;
    virtual const Engine::CancellationSource* CancellationTokenSource() const = 0;

    // Cancelling ends the wait without an error, and leaves the download alone.
    virtual Engine::Task<> Task() = 0;
    virtual Engine::Task<> Task(Engine::CancellationToken token) = 0;

    // Only the first of these three that is called does anything.
    virtual void StartDownloadAsync() = 0;
    virtual void StartDownloadPriorityAsync() = 0;
    virtual void StartDownloadWaitForCompletion() = 0;

    virtual std::vector<std::string> GetBundleNames() const = 0;

    auto GetAwaiter() { return Task().operator co_await(); }
    auto operator co_await() { return GetAwaiter(); }
};

using DownloadHandlePtr = std::shared_ptr<IBundleDownloadHandle>;

class IAssetDownloader {
public:
    virtual ~IAssetDownloader() = default;

    virtual void ClearBundleDownloadQueue() = 0;
    // Without a type, for every asset under the key.
    virtual DownloadHandlePtr GetAssetBundleDownloadHandle(AssetKey key, const Engine::Type* type) = 0;
    virtual DownloadHandlePtr GetAssetBundleDownloadHandle(const std::vector<std::string>& keys) = 0;
    // For every bundle of the loaded catalogs.
    virtual DownloadHandlePtr GetAssetBundleDownloadHandle() = 0;
    virtual void CancelDownload(const std::string& bundleName) = 0;
    virtual void Dispose() = 0;

    // Catalogs are in memory, so these never have to wait.
    Engine::Task<DownloadHandlePtr> GetAssetBundleDownloadHandleAsync(AssetKey key, const Engine::Type* type) {
        co_return GetAssetBundleDownloadHandle(key, type);
    }
    Engine::Task<DownloadHandlePtr> GetAssetBundleDownloadHandleAsync(std::vector<std::string> keys) {
        co_return GetAssetBundleDownloadHandle(keys);
    }
};

class CompletedDownloadHandle final : public IBundleDownloadHandle {
public:
    float PercentComplete() const override { return 1.0f; }
    std::int64_t TotalSize() const override { return 0; }
    std::int64_t DownloadedSize() const override { return 0; }
    std::int64_t EmptyStorageSize() const override { return 0; }
    bool IsDone() const override { return true; }
    bool IsStart() const override { return true; }
    const Engine::CancellationSource* CancellationTokenSource() const override { return nullptr; }
    Engine::Task<> Task() override { return {}; }
    Engine::Task<> Task(Engine::CancellationToken) override { return {}; }
    void StartDownloadAsync() override {}
    void StartDownloadPriorityAsync() override {}
    void StartDownloadWaitForCompletion() override {}
    std::vector<std::string> GetBundleNames() const override { return {}; }
};

// Downloads nothing.
class AssetDataBaseAssetDownloader final : public IAssetDownloader {
public:
    void ClearBundleDownloadQueue() override {}
    DownloadHandlePtr GetAssetBundleDownloadHandle(AssetKey, const Engine::Type*) override {
        return _completedDownloadHandle;
    }
    DownloadHandlePtr GetAssetBundleDownloadHandle(const std::vector<std::string>&) override {
        return _completedDownloadHandle;
    }
    DownloadHandlePtr GetAssetBundleDownloadHandle() override { return _completedDownloadHandle; }
    void CancelDownload(const std::string&) override {}
    void Dispose() override {}

private:
    DownloadHandlePtr _completedDownloadHandle = std::make_shared<CompletedDownloadHandle>();
};

struct DiskSpace {
    // The bytes free for the data folder; none when the system cannot tell.
    static std::optional<std::int64_t> FreeSpece();
    static std::int64_t AvailableFileSystemSpace() { return std::numeric_limits<std::int64_t>::max(); }
};

// Those who want a say before a failed download is tried again.
class DownloadRetryHooks {
public:
    using Hook = std::function<Engine::Task<>(std::string bundleName)>;

    // The owner only names the hook, which stays until it is removed.
    void Add(const void* owner, Hook hook) { _hooks.emplace_back(owner, std::move(hook)); }
    void Remove(const void* owner);
    void Clear() { _hooks.clear(); }
    bool IsEmpty() const { return _hooks.empty(); }

    // Awaits each in turn. A failure is logged.
    Engine::Task<> operator()(std::string bundleName) const;

private:
    std::vector<std::pair<const void*, Hook>> _hooks;
};

} // namespace Ostrel
