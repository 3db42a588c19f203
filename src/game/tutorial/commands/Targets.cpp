/*
 * Finds things in the running game for tutorial steps to point at or to press. The search
 * functions look in the play, or among the HUD's buttons, and answer null when nothing matches.
 * Position values wrap what was found in a function that tells where it is now, or nothing once it
 * has gone; the pressing classes search again and act on the result at once. A follower's target
 * is picked when Follow is called, so it does not switch to a better match later.
 */
#include "game/tutorial/commands/Targets.h"

#include "engine/core/Describe.h"
#include "game/play/GameInstance.h"
#include "game/play/battle/BattleArea.h"
#include "game/play/battle/BattleUnit.h"
#include "game/play/battle/BattleUnitController.h"
#include "game/play/battle/Castle.h"
#include "game/play/battle/skills/ItemSkillContorller.h"
#include "game/play/hud/GameBottomUI.h"
#include "game/play/hud/GameUI.h"
#include "game/play/monsters/VoppyArea.h"
#include "game/play/monsters/VoppyBucket.h"
#include "game/play/monsters/VoppyMonster.h"
#include "kit/ui/UIManager.h"

#include <algorithm>

namespace Game::Tutorial {
namespace {

Voppy::VoppyArea* FindVoppyArea() {
    return GameInstance::IsValidInstance() ? GameInstance::Current().VoppyArea.Get() : nullptr;
}

// Takes the first match in the container's order. MonsterPosition and PressMonster both search
// this way, so they agree on the monster as long as the container has not changed in between.
Voppy::VoppyMonster* FindMonster(MonsterColorType color) {
    const Voppy::VoppyArea* area = FindVoppyArea();
    if (!area)
        return nullptr;
    const auto& monsters = area->VoppyUnitController->MonsterContainer;
    const auto found =
        std::ranges::find(monsters, color, [](const auto& monster) { return monster->MonsterSetting()->ColorType; });
    return found == monsters.end() ? nullptr : found->Get();
}

// Takes the matching enemy nearest to the end. With `colors` 2 and units at squared distances 4, 9
// and 16 whose counts are 1, 2 and 2, the one at 9 is chosen.
Battle::BattleUnit* FindEnemy(int colors) {
    if (!GameInstance::IsValidInstance())
        return nullptr;
    std::vector<Battle::BattleUnit*> units = GameInstance::Current().BattleArea->BattleUnitController->GetUnitList();
    // Sorts a local list, so the controller's order is untouched. Units at the same distance keep
    // their order, which makes the choice repeatable.
    std::ranges::stable_sort(units, {}, &Battle::BattleUnit::SqrDistanceToEnd);
    const auto found = std::ranges::find_if(units, [colors](const Battle::BattleUnit* unit) {
        const PotionStackInfoSet* potions = unit->Info.HpSet.get();
        // The order of these tests matters: the current entry is read only once the index is known
        // not to be negative, and back() needs a container that is not empty.
        return !unit->Expire && potions && potions->CurrenctIndex() >= 0 && !potions->Currenct().empty() &&
               potions->Currenct().back()->Count() == colors;
    });
    return found == units.end() ? nullptr : *found;
}

Voppy::VoppyBucket* FindBucket() {
    const Voppy::VoppyArea* area = FindVoppyArea();
    return area ? area->BucketController->VoppyBucket.Get() : nullptr;
}

// Null while the HUD page is not there, and for a slot id that no button has.
ItemButton* FindItemButton(int slotId) {
    using Mox::UI::UIManager;
    const Engine::Ref<GameUI> page =
        UIManager::IsValidInstance() ? UIManager::Instance()->GetUIBase<GameUI>() : nullptr;
    if (!page)
        return nullptr;
    const auto& buttons = page->BottomUI->ItemButtons;
    const auto found = std::ranges::find(buttons, slotId, [](const auto& button) { return button->SlotId; });
    return found == buttons.end() ? nullptr : found->Get();
}

// A null target is allowed and gives a follower that answers nothing from the start, so a failed
// search can be passed straight in.
IPositionValue::Follower FollowNode(Engine::Node* target) {
    return [node = Engine::Ref(target)]() -> std::optional<glm::vec3> {
        if (!node)
            return std::nullopt;
        return node->WorldPosition();
    };
}

IPositionValue::Follower FollowComponent(Engine::Component* target) {
    // A component that was not found must not be asked for its node, so null is passed on as null.
    return FollowNode(target ? &target->GetNode() : nullptr);
}

}

ENGINE_DESCRIBE(Game::Tutorial::IPositionValue) {}

ENGINE_DESCRIBE(Game::Tutorial::Constant, IPositionValue) {
    ENGINE_FIELDS(Vector2);
}

ENGINE_DESCRIBE(Game::Tutorial::ObjectPathPosition, IPositionValue) {
    ENGINE_FIELDS(Path);
}

ENGINE_DESCRIBE(Game::Tutorial::MonsterPosition, IPositionValue) {
    ENGINE_FIELDS(Color);
}

ENGINE_DESCRIBE(Game::Tutorial::EnemyPosition, IPositionValue) {
    ENGINE_FIELDS(Colors);
}

ENGINE_DESCRIBE(Game::Tutorial::BucketPosition, IPositionValue) {}

ENGINE_DESCRIBE(Game::Tutorial::ItemPosition, IPositionValue) {
    ENGINE_FIELDS(Id);
}

ENGINE_DESCRIBE(Game::Tutorial::IInpuDelegator) {}

ENGINE_DESCRIBE(Game::Tutorial::PressMonster, IInpuDelegator) {
    ENGINE_FIELDS(Color);
}

ENGINE_DESCRIBE(Game::Tutorial::PressBucket, IInpuDelegator) {}

ENGINE_DESCRIBE(Game::Tutorial::PressItem, IInpuDelegator) {
    ENGINE_FIELDS(Id);
}

IPositionValue::Follower ObjectPathPosition::Follow() const {
    // The path is looked up once; a node that appears under it later is not picked up by this
    // follower.
    return FollowNode(Engine::Service<Engine::World>().FindNode(Path));
}

IPositionValue::Follower MonsterPosition::Follow() const {
    return FollowComponent(FindMonster(Color));
}

IPositionValue::Follower EnemyPosition::Follow() const {
    // Enemies are pooled: one that has left the field stays gone, though its object may come back as another.
    return [enemy = Engine::Ref(FindEnemy(Colors))]() mutable -> std::optional<glm::vec3> {
        if (enemy && (enemy->Expire || !enemy->GetNode().IsActiveInHierarchy()))
            enemy = nullptr;
        if (!enemy)
            return std::nullopt;
        // The point where hits land, not the node's own position as for the other targets found
        // here.
        return enemy->GetWorldPosition(Battle::IBattleTarget::Pivot::HitPivot);
    };
}

IPositionValue::Follower BucketPosition::Follow() const {
    return FollowComponent(FindBucket());
}

IPositionValue::Follower ItemPosition::Follow() const {
    return FollowComponent(FindItemButton(Id));
}

void PressMonster::Do() const {
    // Searched for now, not taken over from an earlier focus, so a monster that has left since
    // then is not pressed. Without a match the step does nothing and the tutorial goes on.
    if (ITouch* monster = FindMonster(Color))
        monster->OnPress({});
}

void PressBucket::Do() const {
    if (ITouch* bucket = FindBucket())
        bucket->OnPress({});
}

void PressItem::Do() const {
    const ItemButton* button = FindItemButton(Id);
    // The button comes from the HUD and the castle from the play, so both are tested before either
    // is used.
    if (!button || !GameInstance::IsValidInstance())
        return;
    Battle::Castle& castle = *GameInstance::Current().BattleArea->BattleUnitController->Castle;
    // The button only tells which item its slot holds. The item is used through the castle's skill
    // controller, without a press on the button.
    castle.ItemSkillContorller->UseItem(button->ItemData.ItemType, true);
}

}
