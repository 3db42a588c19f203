/*
 * Describes the pool manager to the engine and logs the error when a key's pool serves another
 * type.
 */
#include "kit/assets/AssetObjectPoolManager.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"

ENGINE_DESCRIBE(Game::AssetObjectPoolManager, Engine::Component) {}

namespace Game {

void AssetObjectPoolManager::LogOtherKind(Ostrel::AssetKey key) {
    Engine::Log::Error("[AssetObjectPoolManager] The pool of {} hands out another type", key.RuntimeKey());
}

} // namespace Game
