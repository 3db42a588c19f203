#pragma once

#include "engine/core/Object.h"

namespace Game::Command {
class CommandDataSet;
}

namespace Game::Battle {

class SkillContext;

namespace Operation {

// The record of one operation, as a designer writes it into a skill.
class IOperationData : public Engine::Object {
public:
    ENGINE_OBJECT(IOperationData);

protected:
    IOperationData() = default;
};

}

struct OperationContext {
    int OperationUid = 0;
    // Shared by all the operations of one firing.
    std::shared_ptr<const Battle::SkillContext> SkillContext;
    int TargetUid = 0;
    bool ReleaseVisualOnEnd = false;
    // Starts when the operation is added, before its delay.
    std::shared_ptr<const Command::CommandDataSet> Visual;
};

// One effect of a skill on one target. Ready comes when it is added, Begin after its delay, then IsEnd and Update in
// turn, and End once.
class OperationExecuteBase {
public:
    virtual ~OperationExecuteBase() = default;

    virtual int Uid() const = 0;
    virtual std::string_view Name() const = 0;
    virtual bool IsExpired() const = 0;
    virtual void SetContext(OperationContext context) = 0;
    virtual void SetData(std::shared_ptr<const Operation::IOperationData> data) = 0;
    virtual void Ready() = 0;
    virtual void Begin() = 0;
    virtual bool IsEnd() const = 0;
    virtual void Update(float delta) = 0;
    virtual void End() = 0;
    virtual void SetExpire() = 0;
    // In place of Begin and End, for one whose target leaves during its delay.
    virtual void Cancel() = 0;
};

}
