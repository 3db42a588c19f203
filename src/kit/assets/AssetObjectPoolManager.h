#pragma once

#include "kit/assets/AssetObjectPool.h"
#include "kit/common/EngineExtension.h"
#include "kit/common/SingletonMono.h"

namespace Game {

// A pool of copies for each key, for as long as the scene lasts. Two references to one template have a pool each, and a
// key serves one T only.
class AssetObjectPoolManager final : public Mox::Common::SceneSingletonMono<AssetObjectPoolManager> {
public:
    ENGINE_OBJECT(AssetObjectPoolManager);

    template <class T = Engine::Node>
    Engine::Ref<T> Get(Ostrel::AssetKey key) {
        std::unique_ptr<AssetObjectPoolBase>& entry = _poolContainer[key];
        if (!entry)
            entry = std::make_unique<AssetObjectPool<T>>(key, GetNode());
        AssetObjectPool<T>* pool = As<T>(*entry, key);
        return pool ? pool->Get() : nullptr;
    }

    // The copy keeps its place in the world.
    template <class T = Engine::Node>
    Engine::Ref<T> Get(Ostrel::AssetKey key, Engine::Node* parent) {
        const Engine::Ref<T> copy = Get<T>(key);
        if (copy)
            AssetObjectPool<T>::NodeOf(*copy).SetParent(parent, Engine::Keep::World);
        return copy;
    }

    // The copy gets position zero and scale one under the parent.
    template <class T = Engine::Node>
    Engine::Ref<T> Get(const Engine::AssetRef& key, Engine::Node* parent) {
        const Engine::Ref<T> copy = Get<T>(Ostrel::AssetKey(key), parent);
        if (copy)
            EngineExtension::SetInit(AssetObjectPool<T>::NodeOf(*copy));
        return copy;
    }

    // False, with the object left as it is, when the key has no pool.
    template <class T>
    bool Release(Ostrel::AssetKey key, Engine::Ref<T> obj) {
        const auto entry = _poolContainer.find(key);
        AssetObjectPool<T>* pool = entry == _poolContainer.end() ? nullptr : As<T>(*entry->second, key);
        if (pool)
            pool->Release(obj);
        return pool != nullptr;
    }
    template <std::derived_from<Engine::Object> T>
    bool Release(Ostrel::AssetKey key, T& obj) {
        return Release(key, Engine::Ref<T>(obj));
    }

private:
    template <class T>
    static AssetObjectPool<T>* As(AssetObjectPoolBase& entry, Ostrel::AssetKey key) {
        auto* pool = dynamic_cast<AssetObjectPool<T>*>(&entry);
        if (!pool)
            LogOtherKind(key);
        return pool;
    }
    static void LogOtherKind(Ostrel::AssetKey key);

    std::map<Ostrel::AssetKey, std::unique_ptr<AssetObjectPoolBase>> _poolContainer;
};

} // namespace Game
