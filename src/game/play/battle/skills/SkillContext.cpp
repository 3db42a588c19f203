/*
 * Holds what one firing of a skill needs: who fired, whom it hits and where the firer was last
 * seen. The constructor looks up the firer by uid and reads both of its positions, so there is
 * something to fall back on from the start. Later reads refresh the stored position while Fired is
 * set, and return the old one once it is not. The two CreateContext methods pack such positions
 * into a command context for the visuals.
 */
#include "game/play/battle/skills/SkillContext.h"

#include "engine/core/Log.h"
#include "game/play/GameInstance.h"
#include "game/play/battle/BattleArea.h"
#include "game/play/battle/BattleUnit.h"
#include "game/play/battle/BattleUnitController.h"
#include "game/play/battle/Castle.h"
#include "game/play/battle/skills/SkillData.h"
#include "game/play/commands/CommandContext.h"
#include "game/play/monsters/VoppyArea.h"
#include "game/play/monsters/VoppyMonster.h"

namespace Game::Battle {
namespace {

using namespace Command;

// Follows the target and not its node, which the pool may have handed to another enemy.
class StandingPosition final : public PositionCache<IBattleTarget> {
public:
    StandingPosition(Engine::Ref<IBattleTarget> target, glm::vec3 lastKnown) : PositionCache(target, lastKnown) {}

private:
    glm::vec3 TargetPosition(IBattleTarget& target) const override { return target.GetTransform().WorldPosition(); }
};

}

// Get reads GameIns, so GameIns must stay declared ahead of Fired: members are initialised in the
// order of their declaration.
SkillContext::SkillContext(GameInstance& gameInstance, int firedUid, std::shared_ptr<const SkillData> skill)
    : GameIns(gameInstance), FiredUid(firedUid), Fired(Get(firedUid)), _skill(std::move(skill)) {
    if (const auto* unit = dynamic_cast<BattleUnit*>(Fired.Get()))
        FiredEnemyData = unit->Info.EnemyData;
    // Called for what they store, not for what they return. Without them, a firer lost before the
    // first read would leave both positions at zero.
    FiredPosition();
    FiredHitPosition();
}

IBattleTarget* SkillContext::Get(int targetUid) const {
    if (targetUid == Define::Uid::Castle)
        return GameIns->BattleArea->BattleUnitController->Castle.Get();
    // The castle has been ruled out by now. Uids from Define::Uid::BattleUnit upwards are enemies,
    // and the lower ones are looked up among the VoppyArea's units.
    if (targetUid >= Define::Uid::BattleUnit)
        return GameIns->BattleArea->BattleUnitController->Find(targetUid);
    return GameIns->VoppyArea->VoppyUnitController->Get(targetUid);
}

const BattleTargets& SkillContext::Find() {
    // The result is a reference to TargetList, so it lasts no longer than this context, and the
    // next call changes it.
    return TargetList = FindTarget::Find(*this, _skill->Target);
}

glm::vec3 SkillContext::FiredPosition() const {
    if (Fired)
        _firedPosition = Fired->GetTransform().WorldPosition();
    return _firedPosition;
}

glm::vec3 SkillContext::FiredHitPosition() const {
    if (Fired)
        _firedHitPosition = Fired->GetWorldPosition(IBattleTarget::Pivot::HitPivot);
    return _firedHitPosition;
}

std::shared_ptr<CommandContext> SkillContext::CreateContext(IBattleTarget* target) const {
    auto context = CommandContext::GetOrCreate();
    // The hit position goes in as of its last read, while the overload for a point reads the
    // firer's position afresh.
    context->Init(GameIns->BattleArea->Root.Get(),
                  std::make_shared<BattleTargetPositionCache>(Fired, _firedHitPosition),
                  std::make_shared<BattleTargetPositionCache>(target));
    return context;
}

std::shared_ptr<CommandContext> SkillContext::CreateContext(glm::vec3 targetPostion) const {
    auto context = CommandContext::GetOrCreate();
    context->Init(GameIns->BattleArea->Root.Get(), std::make_shared<StandingPosition>(Fired, FiredPosition()),
                  std::make_shared<TrsPositionCache>(targetPostion));
    return context;
}

void SkillContext::LogMissing(std::string_view what) const {
    Engine::Log::Error("[SkillController] A step of {} has no {}.", _skill->Address(), what);
}

}
