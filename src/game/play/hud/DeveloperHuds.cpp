/*
 * Describes both controllers to the engine, with no fields of their own.
 */
#include "game/play/hud/DeveloperHuds.h"

#include "engine/core/Describe.h"

namespace Game::inline UI {

ENGINE_DESCRIBE(Game::BattleUnitHudController, Game::UIHudContorllerBase) {}

ENGINE_DESCRIBE(Game::VoppyMonsterHudController, Game::UIHudContorllerBase) {}

}
