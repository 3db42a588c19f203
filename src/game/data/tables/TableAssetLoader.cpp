/*
 * Loads table assets from the content catalog for the table service, either at once or as a task.
 */
#include "game/data/tables/TableAssetLoader.h"

#include "engine/content/Content.h"

namespace Brimlet::Data {

std::shared_ptr<Engine::Asset> TableAssetLoader::LoadAsset(const std::string& key, const Engine::Type& type) {
    return Engine::Content::Get().Load(key, type);
}

Engine::Task<std::shared_ptr<Engine::Asset>> TableAssetLoader::LoadAssetAsync(std::string key,
                                                                              const Engine::Type* type) {
    const Engine::LoadHandle load = Engine::Content::Get().LoadAsync(key, *type);
    // The handle lives in the coroutine's frame, so its result can still be read after the wait.
    co_await load.Completion();
    co_return load.Result();
}

}
