#pragma once

#include <memory>
#include <vector>

namespace Game::Battle {

class OperationExecuteBase;

struct OperationInfo {
    bool IsOnTime() const { return Delay <= 0; }
    void ReduceDelay(float deltaTime) { Delay -= deltaTime; }
    bool IsEnd() const;

    float Delay = 0;
    std::shared_ptr<OperationExecuteBase> Operation;
};

// The operations on one target. One that is added during a pass waits for the next.
class OperationController {
public:
    // A delay of exactly 0 begins it inside the call.
    void Add(float delay, std::shared_ptr<OperationExecuteBase> operation);

    void Update(float deltaTime);
    // A delay is tested before it shrinks.
    void UpdateDelayedOperaions(float deltaTime);
    void UpdateOperations(float deltaTime);

    // For a target that leaves the play: ends what runs, and drops what still waits.
    void Clear();

private:
    void Begin(std::shared_ptr<OperationExecuteBase> operation);

    std::vector<OperationInfo> _delayedInfos;
    std::vector<OperationInfo> _operations;
    std::vector<OperationInfo> _tempOperations;
};

}
