/*
 * Runs one pooled enemy through its life. Open fills it from a stock, SetPosition places it, and
 * SetUid clears the marks of the life before. Hits arrive through Damage or TakeDamage, which take
 * potions off the current page of the HpSet and turn to the next page until none is left. OnDead
 * and Pass set Expire, after which OnUpdate only animates the picture and waits out a delay.
 * CheckExpire then raises IsExpired, the sign for the controller to release the unit to the pool.
 */
#include "game/play/battle/BattleUnit.h"

#include "engine/async/Generators.h"
#include "engine/async/Time.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/render/Drawable.h"
#include "game/play/battle/BattleArea.h"
#include "game/play/battle/BattleField.h"
#include "game/play/battle/BattleUnitController.h"
#include "game/play/battle/Castle.h"
#include "game/play/battle/ToastText.h"
#include "game/play/battle/skills/SkillController.h"
#include "game/play/battle/units/BattleFacade.h"
#include "game/play/battle/units/Unit_Reward_Item.h"
#include "game/play/commands/CommandExecutor.h"
#include "game/play/settings/GameSettings.h"
#include "kit/common/EngineExtension.h"

namespace Game::Battle {
namespace {

using State = BattleUnitSetting::State;
using namespace Command;

// Sorting orders for each world unit of depth.
constexpr float DepthResolution = 100;

std::shared_ptr<CommandContext> ContextAt(Engine::Node* root, glm::vec3 position) {
    auto context = CommandContext::GetOrCreate();
    context->Init(root, position, position);
    return context;
}

}

ENGINE_DESCRIBE(Game::Battle::BattleUnit, Engine::Component) {
    ENGINE_FIELDS(Root);
}

// Info has to be filled first, since the setting, the stats and the picture are all read from it.
// The controllers are built anew, so a reused unit starts without the skills and stats of its last
// enemy.
void BattleUnit::Open(BattleUnitController& unitController, Stock enemyData) {
    _DamageBeReceived = 0;
    _uinitController = unitController;
    Info = std::move(enemyData);
    const BattleUnitSetting& setting = *Info.UnitSetting;

    StatController = {*this, BattleUnitStat::Clone(Info.Stat, Info.SpeedScale)};
    SkillController = {*this, setting.SkillSet};
    _stateController = Battle::StateController(*this);

    // A unit from the pool still has its Root, so it is made only when missing.
    if (!Root)
        Root = Engine::Node::Create("Root", &GetNode());
    Root->SetScale({setting.Scale, setting.Scale, 1});
    _battleUnitVisual.Initialize(setting.Prefab, *Root, Info);
    EventRouter::Schedule<Event::OnCreateEnemy>().BattleUnit = this;
}

void BattleUnit::SetUid(int uid) {
    _uid = uid;
    Expire.reset();
    IsExpired = false;
}

// A slow or a status that it still holds would otherwise never end.
void BattleUnit::Release() {
    OperationController.Clear();
    _battleUnitVisual.Release();
    Info.HpSet->Release();
    ExpireRefs();
}

void BattleUnit::OnUpdate(float deltaTime) {
    // A slow reaches the picture and the skills. The operations further down get the full delta,
    // so their delays don't stretch with it.
    const float slowedTime = GetFinalDelta(deltaTime);
    _battleUnitVisual.Facade->OnUpdate(slowedTime);
    if (Expire)
        return CheckExpire();
    if (IsExpired)
        return;
    SkillController.OnUpdate(slowedTime);
    OperationController.Update(deltaTime);
}

// Steps 0 and 1 are the unit's own. The later ones go to the picture, counted from 0 again by
// taking off 2.
const int BattleUnit::ForesightSteps = 2 + SpineSequencer::ForesightSteps;

void BattleUnit::ForeseeUpdate(int step) const {
    if (step == 0) {
        __builtin_prefetch(this);
        // These members can lie on other cache lines than the start of the object, so each is
        // asked for by itself.
        __builtin_prefetch(&IsExpired);
        __builtin_prefetch(&OperationController);
        __builtin_prefetch(&Expire);
        __builtin_prefetch(&_uinitController);
        __builtin_prefetch(&_battleUnitVisual.Facade);
    } else if (step == 1) {
        if (const Engine::Node* node = NodeOrNull())
            node->PrefetchWorld();
        _battleUnitVisual.Facade.PrefetchLife();
    } else if (const BattleFacade* facade = _battleUnitVisual.Facade.Get()) {
        facade->ForeseeUpdate(step - 2);
    }
}

// With a ratio of 0.3, a delta of 0.02 becomes 0.014, and a ratio of 1 or more stops the unit. One
// that has died or passed keeps the full delta, so a slow doesn't drag out its last animation.
float BattleUnit::GetFinalDelta(float deltaTime) const {
    const Battle::SkillController& skills = BattleAreaSkillController();
    if (Expire || !skills.IsExistSlowEnemyOperations())
        return deltaTime;
    return deltaTime * Engine::Clamp01(1 - skills.SlowEnemyOperationsRatio());
}

void BattleUnit::CheckExpire() {
    const GameSettings::BattleEnemySetting& delays = GameSettings::Get().BattleEnemySettings;
    const bool isDead = Expire->Type == ExpireType::Dead;
    if (Engine::Time::Now() - Expire->Time <= (isDead ? delays.DelayDead : delays.DelayPass))
        return;

    // The controller stops updating a unit once this is set, so what follows happens once in a
    // life.
    IsExpired = true;
    if (isDead) {
        auto& expired = EventRouter::Schedule<Event::OnDeadExpireEnemy>();
        expired.Uid = _uid;
        // The event gets its own copy of the stock, because the unit may be opened for another
        // enemy after it goes back to the pool.
        expired.Info = std::make_shared<const Stock>(Info);
    } else if (const auto& visual = Info.UnitSetting->PassVisual) {
        CommandExecutorManager::Instance()->Create(visual,
                                                   ContextAt(_uinitController->Root.Get(), GetNode().WorldPosition()));
    }
}

// The sorting order follows from the confined height: y 1.25 gives -125, and y -0.5 gives 50. Move
// neither confines the unit nor renews this order.
void BattleUnit::SetPosition(glm::vec3 worldPos) {
    const glm::vec3 position = _uinitController->BattleArea->BattleField->Confine(worldPos, EnemyData().UnitType);
    GetNode().SetWorldPosition(position);
    // Lower on the field is nearer the eye.
    if (auto* group = GetNode().Get<Engine::SortingGroup>())
        group->SortingOrder = Engine::TruncateToInt(-position.y * DepthResolution);
}

// At speed 2 and a delta of 0.1 the reach is 0.2. A `dis` of length 1 is cut to 0.2 and answers
// 0.04, while one of length 0.15 is taken whole and answers 0.0225. A zero `dis` also takes the
// whole branch, which keeps the division away from zero.
float BattleUnit::Move(float deltaTime, float speed, glm::vec3 dis) {
    const float distance = glm::length(dis);
    const float reach = speed * deltaTime;
    const glm::vec3 step = distance <= std::max(reach, ArrivalDistance) ? dis : dis / distance * reach;
    GetNode().SetWorldPosition(GetNode().WorldPosition() + step);
    return glm::dot(step, step);
}

void BattleUnit::Pass() {
    if (EnemyData().PassDamage > 0)
        _uinitController->Castle->Damage(EnemyData().PassDamage, 0);
    // From here on TakeDamage ignores hits, and OnUpdate no longer runs skills or operations.
    Expire = {ExpireType::Pass, Engine::Time::Now()};
    EventRouter::Schedule<Event::OnEnemyPass>().BattleUnit = this;
}

// Turns a plain amount into potions that the HpSet names, so this damage takes the same path as a
// potion hit. When it names none, nothing is lost and only a debug text shows.
void BattleUnit::Damage(int amount, float force) {
    if (_stateController.ImmuneDamage())
        return DebugToast(GetNode(), fmt::format("Immune Damage {}", amount));
    const std::vector<Potion> potions = Info.HpSet->TryGetStackInfo(amount);
    if (potions.empty())
        return DebugToast(GetNode(), fmt::format("TakeDamage Failed amount : {}", amount));
    TakeDamage(false, force, potions);
}

void BattleUnit::TakeDamage(bool isHoly, float force, std::span<const Potion> potionStackInfos) {
    if (Expire)
        return;
    // The hit animation starts before the potions are counted, so a death found below can stop it
    // and play over it.
    PlayProxy(State::Hit, false, false);
    for (const Potion& potion : potionStackInfos) {
        if (TryDamage(potion))
            StatController.TakeDamage(1);
        else
            _DamageBeReceived = std::max(0, _DamageBeReceived - 1);
    }
    // Looked at once after the whole batch, so several potions in one call start the death
    // animation a single time.
    if (StatController.IsDead())
        PlayOnDead(isHoly, force);
}

bool BattleUnit::TryDamage(const Potion& potionStackInfo) {
    PotionStackInfoSet& hpSet = *Info.HpSet;
    if (!hpSet.RemoveCurrenct(*potionStackInfo)) {
        Engine::Log::Warning("TryDamage - Data.BossPotionList.Find");
        return false;
    }

    auto& hit = EventRouter::Schedule<Event::OnHitEnemy>();
    hit.BattleUnit = this;
    hit.UnitType = EnemyData().UnitType;
    hit.PotionStackInfo = potionStackInfo;
    // Both flags are read before Next changes the current page, and they exclude each other. With
    // pages of two potions and one, the second hit sets ChangedHpSeq and the third sets IsDead.
    hit.ChangedHpSeq = hpSet.IsCurrenctEmpty() && hpSet.ExistNext();
    hit.IsDead = hpSet.IsCurrenctEmpty() && !hpSet.ExistNext();
    if (hit.ChangedHpSeq)
        hpSet.Next();
    if (hit.IsDead && Info.RewardData)
        DropReward();
    return true;
}

void BattleUnit::DropReward() {
    auto& drop = EventRouter::Schedule<Event::OnDropReward>();
    drop.BattleUnit = this;
    drop.RewardData = Info.RewardData;

    const Engine::AssetRef& badgeRef = ItemSettings::Get().RewardItemRef;
    const auto badge = badgeRef.IsValid() ? Ostrel::AssetService::Instantiate<Unit_Reward_Item>(badgeRef) : nullptr;
    if (!badge)
        return;
    const Engine::Node* pivot = Facade()->GetPivot(PivotName::Item);
    badge->GetNode().SetWorldPosition((pivot ? *pivot : GetNode()).WorldPosition());
    badge->Init(Info.RewardData->StageRewardType, Info.RewardData->Amount);
    // The badge is made without a parent and outlives the unit's own steps, so this callback
    // removes it. If the sequence can't play, it is called at once, or the badge would stay.
    const auto remove = [node = Engine::Ref(badge->GetNode())] { EngineExtension::DettachAndDestory(node); };
    if (!badge->PlaySeq(remove))
        remove();
}

void BattleUnit::OnDead() {
    EventRouter::Schedule<Event::OnEnemyDead>().BattleUnit = this;
    // Skills that fire on death run before Expire is set. The lingering is timed from after them.
    SkillController.CheckFireSkill(Skill::TriggerType::OnDie);
    Expire = {ExpireType::Dead, Engine::Time::Now()};
}

void BattleUnit::PlayOnDead(bool isHoly, float force) {
    _battleUnitVisual.OnDead();
    // The second death is drawn for only when the setting names one, and otherwise Die1 plays
    // without a draw.
    const bool hasTwoDeaths = !Info.UnitSetting->GetName(State::Die2).empty();
    PlayProxy(hasTwoDeaths && Engine::VisualRandom().Range(0, 2) == 1 ? State::Die2 : State::Die1, false, true);

    if (const auto& visual = Info.UnitSetting->DeadVisual) {
        auto context = ContextAt(_uinitController->Root.Get(), GetNode().WorldPosition());
        context->AddBool(BoolKey::Bool1, isHoly);
        // The commands get the Root that holds the picture, so a death effect can work on the unit
        // itself as well as at its position.
        context->AddSceneObject(SceneObjectKey::SceneObject1, *Root, this);
        context->AddFloat(NumberKey::Int1, force);
        CommandExecutorManager::Instance()->Create(visual, std::move(context));
    }
}

// Animation proxies take precedence over the state's plain name. They are played without `restart`
// and `stopOthers`, which count only for the named animation.
void BattleUnit::PlayProxy(State state, bool restart, bool stopOthers) {
    BattleFacade& facade = *_battleUnitVisual.Facade;
    auto proxies = Info.UnitSetting->GetAnimProxies(state);
    if (proxies.empty())
        facade.PlayAnimation(Info.UnitSetting->GetName(state), restart, {}, stopOthers);
    for (const auto& entry : proxies)
        entry.AnimationProxy->Play(facade, StatController);
}

void BattleUnit::PlayAnimCastingSkill() {
    DebugToast(GetNode(), "CastingSkill");
    PlayProxy(State::CastSkill1, true, true);
}

// Tries the head, then the body, then the unit's own node, so callers get a node even from a
// picture without pivots. GetFirePivot falls back to this same chain.
Engine::Node& BattleUnit::GetHitPivot() {
    for (const std::string_view name : {PivotName::Head, PivotName::Body}) {
        if (Engine::Node* pivot = _battleUnitVisual.Facade->GetPivot(name))
            return *pivot;
    }
    return GetNode();
}

Engine::Node& BattleUnit::GetFirePivot() {
    Engine::Node* pivot = _battleUnitVisual.Facade->GetPivot(PivotName::Fire);
    return pivot ? *pivot : GetHitPivot();
}

// The pivot lies in the battle's own world, so the area maps it to where it shows for the main
// camera.
glm::vec3 BattleUnit::GetWorldPosition(Pivot pivot) {
    const Engine::Node& node = pivot == Pivot::FirePivot ? GetFirePivot() : GetHitPivot();
    return _uinitController->BattleArea->GetWorldPosition(node.WorldPosition());
}

// Measured along x only, to the field's right edge as it was stored at the spawn. An EndX of 4 and
// an x of 1 give 9, so compare it with squared lengths.
float BattleUnit::SqrDistanceToEnd() const {
    const float distance = Info.EndX - GetNode().WorldPosition().x;
    return distance * distance;
}

SkillController& BattleUnit::BattleAreaSkillController() const {
    return *_uinitController->BattleArea->SkillController;
}

IUnitFacade* BattleUnit::Facade() {
    return _battleUnitVisual.Facade.Get();
}

bool BattleUnit::GetStat(StatType statType, int& stat) const {
    stat = StatController.GetStat(statType);
    return true;
}

bool BattleUnit::GetStat(StatType statType, float& stat) const {
    stat = StatController.GetStatF(statType);
    return true;
}

void BattleUnit::AddOperation(float delay, std::shared_ptr<OperationExecuteBase> operation) {
    // The name has to be read before the pointer is moved into the controller on the next line.
    DebugToast(GetNode(), operation->Name());
    OperationController.Add(delay, std::move(operation));
}

}
