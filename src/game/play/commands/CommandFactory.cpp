/*
 * Builds the runnable command for a record. The constructor fills a table from a record type's
 * short name to a function that makes its runner, and CreateExecute looks up the record's runtime
 * type there.
 */
#include "game/play/commands/CommandFactory.h"

#include "game/play/commands/CreateCommands.h"
#include "game/play/commands/MoveCommands.h"
#include "game/play/commands/SimpleCommands.h"

namespace Game::Command {

// A new kind of command needs its pair here, or the manager logs it and leaves it out. Registering
// a record type twice keeps the later runner.
CommandFactory::CommandFactory() {
    Regist<ContextAddNumber, ContextAddIntExecute>();
    Regist<ShakeCamara, ShakeCamaraExecute>();
    Regist<PlayHaptic, PlayHapticExecute>();
    Regist<CreateAsset, CreateAssetExecute>();
    Regist<CreateAssetUI, CreateAssetUIExecute>();
    Regist<PlayParticle, PlayParticleExecute>();
    Regist<MoveToTarget, MoveToTargetExecute>();
    Regist<MoveToTargetHermiteCurve, MoveToTargetCurveExecute>();
    Regist<BounceTarget, BounceTargetExecute>();
    Regist<SetActive, SetActiveExecute>();
    Regist<ObjectCallback, ObjectCallbackExecute>();
    Regist<DelayTime, DelayTimeExecute>();
    Regist<PlaySequencer, PlaySequencerExecute>();
}

std::unique_ptr<CommandExecuteBase>
CommandFactory::CreateExecute(const std::shared_ptr<const ICommandData>& commandData) const {
    const auto create = _CommandExecute.find(commandData ? commandData->GetType().ShortName() : "");
    if (create == _CommandExecute.end())
        return nullptr;
    std::unique_ptr<CommandExecuteBase> execute = create->second();
    // Set before the command is handed out, so Data is there by PreLoad.
    execute->SetData(commandData);
    return execute;
}

}
