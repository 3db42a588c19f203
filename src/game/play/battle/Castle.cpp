/*
 * Keeps the castle's hit points and reports each change as an event with the values before and
 * after. Init must run before OnUpdate, Revival or GetWorldPosition, which use the battle area or
 * the item skills that it sets. Damage is refused while a status grants immunity, whereas Heal has
 * no such test.
 */
#include "game/play/battle/Castle.h"

#include "engine/core/Describe.h"
#include "game/play/battle/BattleArea.h"
#include "game/play/battle/ToastText.h"
#include "game/play/battle/skills/SkillController.h"
#include "game/play/visuals/SceneEffects.h"

namespace Game::Battle {
namespace {

// The callers add in 64 bits, so an extreme amount ends at the limit of int instead of
// overflowing: 2000000000 + 2000000000 becomes 2147483647.
int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}

ENGINE_DESCRIBE(Game::Battle::Castle, Engine::Component) {
    ENGINE_FIELDS(RevivalSkillData, FirePivot, HitPivot, Bouncer, OnHitSequencer, OnRevivalSequencer);
}

void Castle::Init(Battle::BattleArea& battleArea) {
    BattleArea = battleArea;
    MaxHp = Hp = battleArea.StageData->Hp;
    ItemSkillContorller = std::make_unique<Battle::ItemSkillContorller>(*this, ItemSettings::Get());
}

void Castle::OnUpdate(float deltaTime) {
    OperationController.Update(deltaTime);
    ItemSkillContorller->OnUpdate(deltaTime);
}

void Castle::Revival() {
    if (OnRevivalSequencer)
        OnRevivalSequencer->Play();
    BattleArea->SkillController->FireSkill(RevivalSkillData, Uid());
}

glm::vec3 Castle::GetWorldPosition(Pivot pivot) {
    const Engine::Ref<Engine::Node>& node = pivot == Pivot::FirePivot ? FirePivot : HitPivot;
    // A pivot that is not assigned falls back to the castle's own node.
    return BattleArea->GetWorldPosition((node ? *node : GetNode()).WorldPosition());
}

void Castle::Damage(int amount, float /*force*/) {
    // An immune hit ends here, without an event, a sequence or a bounce.
    if (_stateController.ImmuneDamage())
        return DebugToast(GetNode(), fmt::format("Immune Damage {}", amount));
    auto& damage = EventRouter::Schedule<Event::OnDamageCastle>();
    // PreHp has to be stored before the next line overwrites Hp.
    damage.PreHp = Hp;
    // Stops at exactly 0, which IsDead tests for: with 30 points left, a hit of 50 gives -20 and
    // then 0.
    damage.Hp = Hp = std::max(Saturate(std::int64_t{Hp} - amount), 0);
    if (OnHitSequencer)
        OnHitSequencer->Play();
    if (Bouncer)
        Bouncer->Play();
}

void Castle::Heal(int amount) {
    auto& heal = EventRouter::Schedule<Event::OnHealCastle>();
    heal.PreHp = Hp;
    heal.Hp = Hp = std::min(Saturate(std::int64_t{Hp} + amount), MaxHp);
}

bool Castle::GetStat(StatType statType, int& stat) const {
    // MoveSpeed, which a castle lacks, reads as 0, and the answer is still true.
    stat = statType == StatType::Hp ? Hp : statType == StatType::MaxHp ? MaxHp : 0;
    return true;
}

bool Castle::GetStat(StatType statType, float& stat) const {
    int whole = 0;
    GetStat(statType, whole);
    stat = static_cast<float>(whole);
    return true;
}

void Castle::AddOperation(float delay, std::shared_ptr<OperationExecuteBase> operation) {
    DebugToast(GetNode(), operation->Name());
    OperationController.Add(delay, std::move(operation));
}

}
