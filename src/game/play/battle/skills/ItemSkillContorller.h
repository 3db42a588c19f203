#pragma once

#include "game/play/battle/skills/SkillInfo.h"
#include "game/play/events/GameEvents.h"
#include "game/play/settings/ItemSettings.h"

namespace Game {
struct GameCache;
}

namespace Game::Battle {

class Castle;

namespace Skill {

struct ItemSkillInfo : SkillInfo {
    ItemSkillInfo(ItemSettings::ItemData itemData, IBattleTarget& owner,
                  std::shared_ptr<const Skill::SkillSetting> setting)
        : SkillInfo(owner, std::move(setting)), ItemData(std::move(itemData)) {}

    ItemSettings::ItemData ItemData;
};

}

// The player's items, as skills of the castle. It never tests a cool-down: the item's button does.
class ItemSkillContorller final : public Engine::Object {
public:
    ItemSkillContorller(Castle& owner, const ItemSettings& itemSettings);

    void OnUpdate(float deltaTime);
    // A skill that finds no target starts no cool-down.
    void UseItem(ITEMTYPE item, bool withoutCoolDown);

    // In slot order.
    std::vector<Skill::ItemSkillInfo> SkillController;

private:
    void UseItem(const Event::OnUseItem& onUseItem);
    void OnDropReward(const Event::OnDropReward& onDropReward);
    void OnGameContinue(const Event::OnGameContinue& onGameContinue);

    Skill::ItemSkillInfo* Find(ITEMTYPE item);
    void Fire(Skill::ItemSkillInfo& skill, bool withoutCoolDown) const;
    void UpdateCache() const;

    Castle& Owner;
    std::shared_ptr<GameCache> _gameCache;
};

}
