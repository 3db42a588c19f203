#pragma once

#include "engine/core/ObjectPool.h"
#include "kit/assets/AssetService.h"

namespace Game {

template <class T>
using InstancePool = Engine::ObjectPool<Engine::Ref<T>>;

// A pooled component may implement both forms: it keeps the pool that it is given, and hands itself back in OnRelease.
template <class T = void>
class IPooledObject {
public:
    virtual ~IPooledObject() = default;
    // Once, when the pool has made this copy.
    virtual void OnCreate(std::shared_ptr<InstancePool<T>> objectPool) = 0;
};

template <>
class IPooledObject<void> {
public:
    virtual ~IPooledObject() = default;
    // The pools never call it.
    virtual void OnRelease() = 0;
};

class AssetObjectPoolBase {
public:
    virtual ~AssetObjectPoolBase() = default;
};

// The copies of one template, handed out as their component T. Idle ones wait, inactive, under the root.
template <class T>
class AssetObjectPool final : public AssetObjectPoolBase {
public:
    AssetObjectPool(Ostrel::AssetKey runtimeKey, Engine::Ref<Engine::Node> root) {
        *_objectPool = InstancePool<T>({
            .Create = [runtimeKey, root,
                       pool = std::weak_ptr(_objectPool)] { return Create(runtimeKey, *root, pool.lock()); },
            .OnGet = [](const Engine::Ref<T>& copy) { NodeOf(*copy).SetActive(true); },
            .OnRelease =
                [root](const Engine::Ref<T>& copy) {
                    NodeOf(*copy).SetParent(&*root, Engine::Keep::World);
                    NodeOf(*copy).SetActive(false);
                },
        });
    }

    // Empty when the template cannot be loaded or has no T.
    Engine::Ref<T> Get() { return _objectPool->Get(); }
    // Throws for a copy that is idle already.
    void Release(Engine::Ref<T> obj) { _objectPool->Release(obj); }

    static Engine::Node& NodeOf(T& copy) {
        if constexpr (std::is_same_v<T, Engine::Node>)
            return copy;
        else
            return dynamic_cast<Engine::Component&>(copy).GetNode();
    }

private:
    static Engine::Ref<T> Create(Ostrel::AssetKey key, Engine::Node& root, std::shared_ptr<InstancePool<T>> pool) {
        const Engine::Ref<T> copy = Ostrel::AssetService::Instantiate<T>(key, &root);
        if constexpr (!std::is_same_v<T, Engine::Node>) {
            if (auto* pooled = dynamic_cast<IPooledObject<T>*>(copy.Get()))
                pooled->OnCreate(std::move(pool));
        }
        return copy;
    }

    std::shared_ptr<InstancePool<T>> _objectPool = std::make_shared<InstancePool<T>>(typename InstancePool<T>::Hooks{});
};

using AssetInstancePool = AssetObjectPool<Engine::Node>;

} // namespace Game
