/*
 * Drives the operations on a target from the moment they are added to their end. An operation
 * waits in the delayed list or begins at once, then is updated each pass until it has ended or
 * expired. Finished entries are moved out first and ended after the pass.
 */
#include "game/play/battle/operations/OperationController.h"

#include "engine/core/Log.h"
#include "game/play/battle/operations/OperationExecuteBase.h"

#include <utility>

// An operation may add others to this controller, so the passes go by index and hold on to no record.
namespace Game::Battle {
namespace {

void EraseTaken(std::vector<OperationInfo>& infos) {
    std::erase_if(infos, [](const OperationInfo& info) { return !info.Operation; });
}

}

bool OperationInfo::IsEnd() const {
    return Operation->IsEnd() || Operation->IsExpired();
}

void OperationController::Add(float delay, std::shared_ptr<OperationExecuteBase> operation) {
    // `Ready` comes before the delay is looked at, so whatever it starts is already there during
    // the wait.
    operation->Ready();
    if (delay == 0)
        Begin(std::move(operation));
    else
        _delayedInfos.push_back({delay, std::move(operation)});
}

void OperationController::Begin(std::shared_ptr<OperationExecuteBase> operation) {
    Engine::Guarded([&] { operation->Begin(); });
    // Listed after its `Begin`, so an operation that `Begin` itself adds without delay stands
    // ahead of it.
    _operations.push_back({0, std::move(operation)});
}

void OperationController::Update(float deltaTime) {
    // Delayed ones go first, so an operation begun here is checked and updated in the same call.
    UpdateDelayedOperaions(deltaTime);
    UpdateOperations(deltaTime);
}

void OperationController::UpdateDelayedOperaions(float deltaTime) {
    for (std::size_t index = 0, count = _delayedInfos.size(); index < count; ++index) {
        // A delay of 0.5 with steps of 0.25 shrinks in two passes and begins in the third. Moving
        // the pointer out marks the entry for `EraseTaken`.
        if (OperationInfo& info = _delayedInfos[index]; info.IsOnTime())
            Begin(std::move(info.Operation));
        else
            info.ReduceDelay(deltaTime);
    }
    EraseTaken(_delayedInfos);
}

void OperationController::UpdateOperations(float deltaTime) {
    for (std::size_t index = 0, count = _operations.size(); index < count; ++index) {
        if (OperationInfo& info = _operations[index]; info.IsEnd())
            _tempOperations.push_back(std::move(info));
        else
            Engine::Guarded([operation = info.Operation.get(), deltaTime] { operation->Update(deltaTime); });
    }
    EraseTaken(_operations);
    for (const OperationInfo& info : _tempOperations)
        info.Operation->End();
    _tempOperations.clear();
}

void OperationController::Clear() {
    // Swapping the list out first keeps the loop valid if an `End` adds operations.
    for (const OperationInfo& info : std::exchange(_operations, {}))
        info.Operation->End();
    for (const OperationInfo& info : std::exchange(_delayedInfos, {}))
        info.Operation->Cancel();
}

}
