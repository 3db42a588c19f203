#pragma once

#include "kit/assets/AssetService.h"

#include <map>

namespace Mox::UI {

// The UI manager's closed instances, waiting inactive under their keys.
class UIPool {
public:
    Engine::Ref<Engine::Node> Spawn(const std::string& key, Engine::Node& parent, Ostrel::AssetLifeScope scope);
    // Null when none is waiting.
    Engine::Node* TakePooled(const std::string& key, Engine::Node& parent);
    void Record(Engine::Node& instance, const std::string& key);
    bool IsSpawned(const Engine::Node& instance) const;

    // An object that this pool did not hand out is left alone, unless it is to be destroyed.
    void Recycle(Engine::Node& instance, Engine::Node& storage, bool destory);
    void Forget(const Engine::Node& instance);
    void DestroyPooled();

private:
    struct Spawned {
        Engine::Ref<Engine::Node> Instance;
        std::string Key;
    };

    std::map<std::string, std::vector<Engine::Ref<Engine::Node>>> m_ObjectPool;
    std::vector<Spawned> m_SpawnPool;
};

}
