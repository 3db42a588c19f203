/*
 * Keeps one skill for each item in the settings, fires them from the castle and publishes their
 * state to the game cache. Item uses, dropped rewards and a continued game arrive through
 * listeners hooked up in the constructor, while OnUpdate runs the cool-downs. OnUpdate and the use
 * event both end by letting the cached ItemSkillCache visit this object, so it follows the latest
 * cool-downs.
 */
#include "game/play/battle/skills/ItemSkillContorller.h"

#include "game/play/GameCache.h"
#include "game/play/battle/BattleArea.h"
#include "game/play/battle/Castle.h"
#include "game/play/battle/skills/SkillController.h"

namespace Game::Battle {

using Skill::ItemSkillInfo;

ItemSkillContorller::ItemSkillContorller(Castle& owner, const ItemSettings& itemSettings)
    : Owner(owner), _gameCache(EventRouter::GetCache<GameCache>()) {
    for (const ItemSettings::ItemSkillSetting& entry : itemSettings.ItemSkillList)
        SkillController.emplace_back(entry.ItemData, owner, entry.Skill);
    // UseItem is overloaded, so a lambda picks the version that takes the event.
    Event::OnUseItem::AddListener(*this, [this](const Event::OnUseItem& e) { UseItem(e); });
    Event::OnDropReward::AddListener(*this, &ItemSkillContorller::OnDropReward);
    Event::OnGameContinue::AddListener(*this, &ItemSkillContorller::OnGameContinue);
    _gameCache->ItemSkillCache = ItemSkillCache(*this);
}

void ItemSkillContorller::OnUpdate(float deltaTime) {
    for (ItemSkillInfo& skill : SkillController)
        skill.OnUpdate(deltaTime);
    UpdateCache();
}

void ItemSkillContorller::UpdateCache() const {
    _gameCache->ItemSkillCache.Visit(*this);
}

void ItemSkillContorller::UseItem(const Event::OnUseItem& onUseItem) {
    if (onUseItem.ItemData)
        _gameCache->ActionLogCache.OnUseItem(onUseItem.ItemData->Type);
    // Slot ids start at 1: slot 2 reads element 1. An id of 0 or one past the last slot fires
    // nothing, though the use has been logged by then if it has ItemData.
    if (onUseItem.ItemSlotId >= 1 && onUseItem.ItemSlotId <= std::ssize(SkillController))
        Fire(SkillController[onUseItem.ItemSlotId - 1], false);
    // Nothing else refreshes it during the start delay.
    UpdateCache();
}

void ItemSkillContorller::UseItem(ITEMTYPE item, bool withoutCoolDown) {
    if (ItemSkillInfo* skill = Find(item))
        Fire(*skill, withoutCoolDown);
}

void ItemSkillContorller::Fire(ItemSkillInfo& skill, bool withoutCoolDown) const {
    // The shot comes before the withoutCoolDown test, so a free use still fires and merely skips
    // the cool-down.
    if (skill.SkillSetting &&
        Owner.BattleArea->SkillController->FireSkill(skill.SkillSetting->SkillData, Owner.Uid()) && !withoutCoolDown)
        skill.SetCoolDown();
}

void ItemSkillContorller::OnDropReward(const Event::OnDropReward& onDropReward) {
    // Makes the skill ready at once; a reward that matches no skill is passed over.
    if (ItemSkillInfo* skill = Find(onDropReward.RewardData->GetItemType()))
        skill->EndCoolDown();
}

void ItemSkillContorller::OnGameContinue(const Event::OnGameContinue&) {
    // Both fire even while cooling down, and a cool-down already running goes on unchanged.
    UseItem(ITEMTYPE::INGAMEITEM_2, true);
    UseItem(ITEMTYPE::INGAMEITEM_3, true);
}

ItemSkillInfo* ItemSkillContorller::Find(ITEMTYPE item) {
    const auto found =
        std::ranges::find(SkillController, item, [](const ItemSkillInfo& skill) { return skill.ItemData.ItemType; });
    return found == SkillController.end() ? nullptr : &*found;
}

}
