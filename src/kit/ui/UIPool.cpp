/*
 * Reuses closed instances by key and loads a new one when none is waiting. An instance moves
 * between two collections: m_SpawnPool records it with its key while it is handed out, and Recycle
 * uses that record to put it back under the right key in m_ObjectPool.
 */
#include "kit/ui/UIPool.h"

namespace Mox::UI {

using namespace Engine;

Ref<Node> UIPool::Spawn(const std::string& key, Node& parent, Ostrel::AssetLifeScope scope) {
    if (Node* pooled = TakePooled(key, parent))
        return pooled;
    const Ref<Node> instance = Ostrel::AssetService::Instantiate(key, &parent, false, scope);
    if (instance)
        Record(*instance, key);
    return instance;
}

Node* UIPool::TakePooled(const std::string& key, Node& parent) {
    std::vector<Ref<Node>>& waiting = m_ObjectPool[key];
    // Instances can be destroyed while they wait, so empty references go first and back() is then
    // valid to dereference.
    std::erase(waiting, nullptr);
    if (waiting.empty())
        return nullptr;

    Node& instance = *waiting.back();
    waiting.pop_back();
    Record(instance, key);
    instance.SetParent(&parent);
    instance.SetPosition(glm::vec3(0.0f));
    // Activated last, when parent and position are already set.
    instance.SetActive(true);
    return &instance;
}

void UIPool::Record(Node& instance, const std::string& key) {
    std::erase_if(m_SpawnPool, [](const Spawned& spawned) { return !spawned.Instance; });
    m_SpawnPool.push_back({instance, key});
}

bool UIPool::IsSpawned(const Node& instance) const {
    return std::ranges::any_of(m_SpawnPool,
                               [&](const Spawned& spawned) { return spawned.Instance.Get() == &instance; });
}

void UIPool::Recycle(Node& instance, Node& storage, bool destory) {
    if (destory)
        instance.Destroy();
    // The record is removed on return, so a second Recycle of the same instance stops here and
    // cannot queue it twice.
    const auto record = std::ranges::find(m_SpawnPool, Ref(instance), &Spawned::Instance);
    if (record == m_SpawnPool.end())
        return;
    // Copied, because erasing the record ends the life of its string.
    const std::string key = record->Key;
    m_SpawnPool.erase(record);
    if (destory)
        return;

    instance.SetActive(false);
    instance.SetParent(&storage);
    m_ObjectPool[key].emplace_back(instance);
}

void UIPool::Forget(const Node& instance) {
    for (auto& [key, waiting] : m_ObjectPool)
        std::erase_if(waiting, [&](const Ref<Node>& pooled) { return pooled.Get() == &instance; });
}

void UIPool::DestroyPooled() {
    // The map is emptied before anything is destroyed, so a call back into the pool cannot change
    // the map being walked.
    for (const auto& [key, waiting] : std::exchange(m_ObjectPool, {})) {
        for (const Ref<Node>& instance : waiting) {
            if (instance)
                instance->Destroy();
        }
    }
}

}
