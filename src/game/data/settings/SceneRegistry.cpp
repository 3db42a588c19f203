/*
 * Describes the three scene references to the engine.
 */
#include "game/data/settings/SceneRegistry.h"

#include "engine/core/Describe.h"

ENGINE_DESCRIBE(SceneRegistry, Engine::Asset) {
    ENGINE_FIELDS(LogoScene, LobbyScene, GameScene);
}
