/*
 * Gives operations their common base: the typed record, access to the firer, target and battle
 * area, and the visual that goes with them. The context and data have to be set before `Ready`,
 * which starts the visual from the context. Derived classes supply `Begin` and `IsEnd`, and may
 * extend `Update` and `End`.
 */
#pragma once

#include "game/play/GameInstance.h"
#include "game/play/battle/operations/OperationExecuteBase.h"
#include "game/play/battle/skills/SkillContext.h"
#include "game/play/commands/CommandExecutor.h"

namespace Game::Battle::Operation {

// Runs one record of kind T, and the visual that goes with it.
template <class T>
class OperationExecute : public OperationExecuteBase {
public:
    int Uid() const final { return OpContext.OperationUid; }
    std::string_view Name() const final { return T::StaticType().ShortName(); }
    bool IsExpired() const final { return _isExpired; }
    void SetContext(OperationContext context) final { OpContext = std::move(context); }
    // A record of another kind casts to null, and derived classes use `Data` unchecked, so record
    // and runner must match.
    void SetData(std::shared_ptr<const IOperationData> data) final { Data = std::dynamic_pointer_cast<const T>(data); }

    void Ready() final { StartVisual(); }
    void Update(float) override {}
    // An override has to call this one too, or the visual is not released.
    void End() override { ReleaseVisual(); }
    void SetExpire() final { _isExpired = true; }
    // `Ready` has already started the visual by now, so dropping a waiting operation must release
    // it as well.
    void Cancel() final { ReleaseVisual(); }

protected:
    const Battle::SkillContext& SkillContext() const { return *OpContext.SkillContext; }
    // Null once they have left the play.
    IBattleTarget* Fired() const { return SkillContext().Get(SkillContext().FiredUid); }
    // Looked up by uid at each call, so the answer can turn null between `Begin` and a later
    // `Update`.
    IBattleTarget* Target() const { return SkillContext().Get(OpContext.TargetUid); }
    Battle::BattleArea& BattleArea() const { return *SkillContext().GameIns->BattleArea; }

    Command::ExecutorHandle CreateExeuctor(const std::shared_ptr<const Command::CommandDataSet>& commandDataSet) const {
        if (!commandDataSet)
            return {};
        return Command::CommandExecutorManager::Instance()->Create(commandDataSet,
                                                                   SkillContext().CreateContext(Target()));
    }

    OperationContext OpContext;
    // The record is const here; progress such as timers belongs in the running object.
    std::shared_ptr<const T> Data;

private:
    void StartVisual() { Executor = CreateExeuctor(OpContext.Visual); }
    void ReleaseVisual() {
        // Without the flag the visual is left to run its own course. With it, the handle is
        // emptied as it expires, so a second release finds an empty one.
        if (OpContext.ReleaseVisualOnEnd)
            std::exchange(Executor, {}).SetExpire();
    }

    Command::ExecutorHandle Executor;
    bool _isExpired = false;
};

}
