#pragma once

#include "engine/async/Task.h"
#include "engine/core/Asset.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

class LoadOperation;

enum class LoadStatus { Pending, Succeeded, Failed };

// A load of an asset, a scene, a catalog or bundles. Copies share it. It holds its asset until it is released or the
// last copy is gone. A load goes on without its handle.
class LoadHandle {
public:
    LoadHandle() = default;
    explicit LoadHandle(std::shared_ptr<LoadOperation> operation) : _operation(std::move(operation)) {}

    // False when empty or released.
    bool IsValid() const;
    // An empty handle has failed.
    LoadStatus Status() const;
    bool IsDone() const { return Status() != LoadStatus::Pending; }
    bool Succeeded() const { return Status() == LoadStatus::Succeeded; }
    // Names what failed. It has been logged already.
    std::string Error() const;
    std::shared_ptr<Asset> Result() const;

    float PercentComplete() const;
    std::int64_t DownloadedBytes() const;

    // Callbacks and awaiters run from the frame loop, never inside a call that loads or waits; only when that
    // has already happened do they run at once. A failure completes the task too.
    void OnCompleted(std::function<void(const LoadHandle&)> callback) const;
    Task<> Completion() const;
    // Blocks, without the frame loop. A scene is read, but its load ends only when a frame has switched to it.
    void Wait() const;

    // Lets a scene in that was loaded without being activated.
    void Activate() const;
    void Release() const;

    friend bool operator==(const LoadHandle&, const LoadHandle&) = default;

private:
    std::shared_ptr<LoadOperation> _operation;
};

template <class T>
class AssetHandle : public LoadHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(LoadHandle handle) : LoadHandle(std::move(handle)) {}

    std::shared_ptr<T> Result() const { return std::static_pointer_cast<T>(LoadHandle::Result()); }
};

} // namespace Engine
