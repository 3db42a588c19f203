#pragma once

#include "kit/assets/InstanceOperationHandle.h"

#include <map>

namespace Ostrel {

class IAssetLoader {
public:
    virtual ~IAssetLoader() = default;

    template <class T>
    std::shared_ptr<T> LoadAsset(AssetKey key) {
        return std::static_pointer_cast<T>(Load(key, T::StaticType()));
    }
    template <class T>
    IAssetOperationHandle<T> LoadAssetAsync(AssetKey key) {
        return IAssetOperationHandle<T>(LoadAsync(key, T::StaticType()));
    }

private:
    virtual std::shared_ptr<Engine::Asset> Load(AssetKey key, const Engine::Type& type) = 0;
    virtual std::shared_ptr<AssetOperationHandle> LoadAsync(AssetKey key, const Engine::Type& type) = 0;
};

// Whatever loads templates can make copies of them.
class IInstanceProvider : public IAssetLoader {
public:
    template <class T = Engine::Node>
    Engine::Ref<T> Instantiate(AssetKey key, const Engine::Placement& placement) {
        return MakeCopy<T>(LoadAsset<Engine::Template>(key), key, placement);
    }
    template <class T = Engine::Node>
    InstanceOperationHandle<T> InstantiateAsync(AssetKey key, const Engine::Placement& placement) {
        return {LoadAssetAsync<Engine::Template>(key), placement};
    }
};

// One life scope. It keeps what was loaded through it until it is disposed, and shares its parents' loads.
// Copies of templates are not its concern: they belong to their scene.
class AssetHelper final : public IInstanceProvider,
                          public IAsyncOperationContainer,
                          public std::enable_shared_from_this<AssetHelper> {
public:
    // With an outside token, disposing the scope does not cancel its loads.
    static std::shared_ptr<AssetHelper> Create(std::shared_ptr<AssetHelper> parent = nullptr,
                                               std::optional<Engine::CancellationToken> cancelToken = {});
    std::shared_ptr<AssetHelper> CreateSubAssetHelper(std::optional<Engine::CancellationToken> cancelToken = {});

    const std::shared_ptr<AssetHelper>& Parent() const { return _parent; }
    const std::optional<AssetKey>& ManualKey() const { return _manualKey; }
    void SetManualKey(AssetKey manualKey) { _manualKey = manualKey; }
    void SetAssetDownloader(std::shared_ptr<IAssetDownloader> assetDownloader);

    void AddHandle(const Engine::LoadHandle& handle) override;
    // Its children first. Using it afterwards is reported, and then goes on as usual.
    void Dispose();

private:
    struct HandleKey {
        AssetKey Key;
        const Engine::Type* ResourceType;

        friend auto operator<=>(const HandleKey&, const HandleKey&) = default;
    };
    using HandlePtr = std::shared_ptr<AssetOperationHandle>;

    AssetHelper() = default;

    std::shared_ptr<Engine::Asset> Load(AssetKey key, const Engine::Type& type) override;
    HandlePtr LoadAsync(AssetKey key, const Engine::Type& type) override;
    HandlePtr TryGetSingleAssetHandle(AssetKey key, const Engine::Type& resourceType) const;
    HandlePtr AddSingleAssetHandle(AssetKey key, const Engine::Type& resourceType);
    void CheckDisposed() const;
    void OnParentDisposed() { Dispose(); }

    std::vector<Engine::LoadHandle> _asyncOperationHandles;
    Engine::CancellationToken _cancellationToken;
    std::optional<Engine::CancellationSource> _cancellationTokenSource;
    std::map<HandleKey, HandlePtr> _singleAssetHandles;
    std::shared_ptr<AssetHelper> _parent;
    std::shared_ptr<IAssetDownloader> _assetDownloader;
    bool _isDisposed = false;
    Engine::Signal<> _onDisposed;
    Engine::Connection _parentDisposed;
    std::optional<AssetKey> _manualKey;
};

} // namespace Ostrel
