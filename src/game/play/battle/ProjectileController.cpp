/*
 * Throws potions at enemies, either one from a ready bucket or a volley of holy shots. Both start
 * the throw animation, wait for the same delay and then choose their targets, so a shot goes by
 * the enemies present when it leaves the hand. Each shot becomes a command context with a start,
 * an end and callbacks, which the command executor plays. The callbacks carry a Shot, which
 * applies the damage on landing and, for a normal potion, reports the end of the shot.
 */
#include "game/play/battle/ProjectileController.h"

#include "engine/async/Wait.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "game/play/GameCache.h"
#include "game/play/GameInstance.h"
#include "game/play/battle/BattleArea.h"
#include "game/play/battle/BattleUnit.h"
#include "game/play/battle/BattleUnitController.h"
#include "game/play/battle/shots/PotionProjectile.h"
#include "game/play/commands/CommandExecutor.h"
#include "game/play/settings/GameSettings.h"
#include "game/play/settings/ViewSettings.h"
#include "game/play/visuals/SpineSequencer.h"
#include "game/ui/HapticManager.h"

namespace Game::Battle {
namespace {

using namespace Command;

// Follows the enemy and not its pivot's node, which the pool may have handed to another enemy.
class HitPivotPosition final : public PositionCache<BattleUnit> {
public:
    // The base gets the current position as its first value, and TargetPosition supplies newer
    // ones from the unit.
    explicit HitPivotPosition(BattleUnit& unit) : PositionCache(unit, unit.GetHitPivot().WorldPosition()) {}

private:
    glm::vec3 TargetPosition(BattleUnit& unit) const override { return unit.GetHitPivot().WorldPosition(); }
};

// What one shot does when its command set calls back.
struct Shot {
    void Dress(const Engine::Node* projectile) const {
        if (auto* flask = projectile ? projectile->Get<PotionProjectile>() : nullptr)
            flask->SetStackInfo(StackInfo);
    }

    void Land(const CommandContext& context) const {
        // Taken before TakeDamage, so that nothing the damage does to the unit can shift the
        // reported position.
        const glm::vec3 position = Area->GetWorldPosition(context.Target->GetPosition());
        // Target may have become empty during the flight. The shot then does no damage, but a
        // normal one still reports its end.
        if (Target)
            Target->TakeDamage(IsHoly, context.GetFloat(NumberKey::Float1), std::span(&StackInfo, 1));
        // Holy shots stop here, so a volley causes neither OnShotEnd events nor haptics.
        if (IsHoly)
            return;
        auto& end = EventRouter::Schedule<Event::OnShotEnd>();
        end.BattleUnit = Target;
        // Tells whether the shot was aimed at an enemy when fired, so it can be true while
        // BattleUnit is empty.
        end.IsHit = HadTarget;
        end.Position = position;
        HapticManager::Instance().PlayHapticData("game_on_hit_potion");
    }

    Engine::Ref<BattleArea> Area;
    Potion StackInfo;
    Engine::Ref<BattleUnit> Target;
    bool HadTarget = false;
    bool IsHoly = false;
};

std::string HitEffectKey(const PotionStackInfo& potion) {
    // A potion without colours has no first one to name the effect after, so its key stays empty.
    if (potion.Count() == 0)
        return {};
    return fmt::format("Assets/FX/Prefab/Effect/FX_Enemy_Hit_{0}.prefab",
                       Engine::EnumName(MonsterColorTypeHelper::ToSkinEnum(potion.MonsterColorList().front())));
}

Engine::Wait ThrowDelay() {
    // The setting is in seconds: 0.25 becomes 250 milliseconds, and a fraction of a millisecond is
    // dropped.
    return Engine::DelayMs(Engine::TruncateToInt(GameSettings::Get().VoppyMonsterSettings.DelayShot * 1000));
}

}

ENGINE_DESCRIBE(Game::Battle::ProjectileController, Engine::Component) {
    ENGINE_FIELDS(SpineSequencer, Root, FirePivot, EndPos);
}

void ProjectileController::Init(Battle::BattleArea& battleArea, Row<StageDataTableRecord> stageData) {
    BattleController::Init(battleArea, std::move(stageData));
    // Has to be in place before a bucket or a volley looks for enemies, as both search through
    // this finder.
    targetFinder = TargetFinder(battleArea.BattleUnitController);
    Event::OnReadyBucket::AddListener(*this, &ProjectileController::OnReadyBucket);
}

void ProjectileController::OnUpdate(float) {
    const auto& keys = Engine::Service<Engine::Input>();
    if (keys.KeyPressed(Engine::Key::F5))
        ShotHolyMoly(4);
    else if (keys.KeyPressed(Engine::Key::F6))
        ShotHolyMoly(9);
    else if (keys.KeyPressed(Engine::Key::F7))
        ShotHolyMoly(10);
}

void ProjectileController::PlayThrow() {
    if (SpineSequencer)
        SpineSequencer->Play(false);
    else
        Engine::Log::Error("Not Found SpineSequencer");
}

void ProjectileController::OnReadyBucket(const Event::OnReadyBucket& e) {
    PlayThrow();
    ReadyBucket(e.StackInfo).Forget();
}

// The potion is taken by value because the coroutine outlives the event it came from, and its
// frame needs a copy of its own.
Engine::Task<> ProjectileController::ReadyBucket(Potion potion) {
    co_await ThrowDelay();
    // The controller may have gone during the delay, and then the potion is not thrown.
    if (IsAlive())
        ShotPotion(potion);
}

void ProjectileController::ShotHolyMoly(int shotCount) {
    // Sets the flag and reads its old value in one step. A refused call returns before the
    // animation, so that the running throw does not restart.
    if (std::exchange(_isVolleyWaiting, true))
        return;
    PlayThrow();
    ReadyHolyMoly(shotCount).Forget();
}

Engine::Task<> ProjectileController::ReadyHolyMoly(int shotCount) {
    co_await ThrowDelay();
    // Cleared before firing and whatever the outcome, so a volley that finds no enemy does not
    // block the next one.
    _isVolleyWaiting = false;
    const int fired = IsAlive() ? ShotHolyPotion(shotCount) : 0;
    // Without a shot the combo stack is kept, and there is neither a time effect nor an input
    // lock.
    if (fired == 0)
        co_return;

    int& stack = GameCache::Current().ComboCache.ComboStack;
    // Only shots that were fired are paid for: a stack of 10 and 4 shots leave 6. The floor
    // matters when a volley is larger than the stack, as the keys in OnUpdate allow: 2 and 4 leave
    // 0.
    stack = std::max(0, stack - fired);
    const GameSettings::ComboSetting& combo = GameSettings::Get().Combo;
    BattleArea->GameIns->Time.AddTimeScaler(combo.HolyTimeScaleDuration, combo.HolyTimeScaleCurve);
    BattleArea->GameIns->Input.AddLock(combo.HolyInputLockDuration);
}

BattleUnit* ProjectileController::FindTarget(const PotionStackInfo& potionStackInfo) {
    const auto targets = targetFinder.FindTargetList(potionStackInfo, TargetFinder::OrderByNearest);
    return targets.empty() ? nullptr : targets.front();
}

void ProjectileController::ShotPotion(const Potion& potionStackInfo) {
    // The look follows the accumulated combo. FindTarget may answer null, and the potion then
    // flies to EndPos.
    ShotPotion(PotionShotSettings::Get().GetThrowNormal(GameCache::Current().ComboCache.AccumCombo), potionStackInfo,
               false, FindTarget(*potionStackInfo), 0);
}

int ProjectileController::ShotHolyPotion(int holyCount) {
    // Chosen by the number asked for, even if fewer shots find a target.
    const auto visual = PotionShotSettings::Get().GetThrowSpecial(holyCount);
    int seq = 0;
    for (BattleUnit* target : targetFinder.FindTargetList(TargetFinder::OrderByNearest)) {
        if (seq >= holyCount)
            break;
        // Each enemy is asked only for what is left of the volley: if 4 are wanted and the nearest
        // yields 3, the next is asked for 1. The counter also numbers the shots from 0.
        for (const Potion& potion : target->Info.HpSet->TryGetStackInfo(holyCount - seq))
            ShotPotion(visual, potion, true, target, seq++);
    }
    return seq;
}

void ProjectileController::ShotPotion(const std::shared_ptr<const CommandDataSet>& commandDataSet,
                                      const Potion& potionStackInfo, bool isHoly, BattleUnit* target, int seq) {
    if (!commandDataSet)
        Engine::Log::Error("[ProjectileController] PotionShotSettings has no set for this shot.");

    // EndPos and FirePivot are read for every shot, even one with a target, so both must be
    // assigned.
    std::shared_ptr<IPosition> end = std::make_shared<TrsPositionCache>(*EndPos);
    if (target)
        end = std::make_shared<HitPivotPosition>(*target);
    const std::shared_ptr<CommandContext> context = CommandContext::GetOrCreate();
    context->Init(Root.Get(), std::make_shared<TrsPositionCache>(*FirePivot), std::move(end));

    // The callbacks below copy this, so they do not depend on local variables when they run after
    // this method has returned.
    const Shot shot{BattleArea, potionStackInfo, target, target != nullptr, isHoly};
    context->AddInt(NumberKey::Int1, seq);
    context->AddCallback(CallbackKey::Init1, [shot](Engine::Node* projectile) { shot.Dress(projectile); });
    context->AddObject(ObjectKey::String1, HitEffectKey(*potionStackInfo));
    // The context is captured as a plain pointer because it stores this callback itself. A shared
    // pointer here would make it keep itself alive.
    context->AddCallback(CallbackKey::End1, [shot, owner = context.get()](Engine::Node*) { shot.Land(*owner); });
    CommandExecutorManager::Instance()->Create(commandDataSet, context);
    // Raised when the shot is fired, not when it lands, so later searches can already take it into
    // account.
    if (target)
        ++target->_DamageBeReceived;
}

}
