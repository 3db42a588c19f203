/*
 * Describes the command record base and the command set with its two fields.
 */
#include "game/play/commands/CommandData.h"

#include "engine/core/Describe.h"

namespace Game::Command {

ENGINE_DESCRIBE(Game::Command::ICommandData, Engine::Object) {}

ENGINE_DESCRIBE(Game::Command::CommandDataSet, Engine::Asset) {
    ENGINE_FIELDS(ExpireDelay, Commands);
}

}
