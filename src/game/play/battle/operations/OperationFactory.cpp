/*
 * Registers the known kinds of operation and creates a runner for a given record. The record's
 * runtime type name selects the maker, and the new runner gets the record before it is returned;
 * its context is left to the caller.
 */
#include "game/play/battle/operations/OperationFactory.h"

#include "engine/core/Describe.h"
#include "game/play/battle/operations/FieldOperations.h"
#include "game/play/battle/operations/HealthOperations.h"
#include "game/play/battle/operations/StateOperations.h"

namespace Game::Battle::Operation {

ENGINE_DESCRIBE(Game::Battle::Operation::IOperationData, Engine::Object) {}

OperationFactory::OperationFactory() {
    // A new kind needs its line here, or its records give null.
    Regist<SlowEnemy, SlowEnemyExecute>();
    Regist<AddState, AddStateExecute>();
    Regist<Knockback, KnockbackExecute>();
    Regist<Heal, HealExecute>();
    Regist<Damage, DamageExecute>();
    Regist<SwapPosition, SwapPositionExecute>();
    Regist<SpawnEnemy, SpawnEnemyExecute>();
}

std::shared_ptr<OperationExecuteBase>
OperationFactory::CreateExecute(const std::shared_ptr<const IOperationData>& commandData) const {
    // A null record goes straight to the not-found case, without its type being read.
    const auto kind = commandData ? _CommandExecute.find(commandData->GetType().ShortName()) : _CommandExecute.end();
    if (kind == _CommandExecute.end())
        return nullptr;
    auto operation = kind->second();
    operation->SetData(commandData);
    return operation;
}

}
