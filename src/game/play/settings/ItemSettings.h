/*
 * Holds the tuning data that ties item types to an icon and a skill, and enemies' reward types to
 * an icon, in one asset read through the shared settings accessor.
 */
#pragma once

#include "game/data/tables/Enums.h"
#include "game/play/settings/SettingSO.h"

namespace Engine {
class Sprite;
}

namespace Game::Battle::Skill {
class SkillSetting;
}

namespace Game {

// The items that the player can use in a play, and how enemies' drops are shown.
class ItemSettings final : public SettingSO<ItemSettings> {
public:
    ENGINE_OBJECT(ItemSettings);

    struct ItemData {
        ENGINE_RECORD(ItemData);
        std::shared_ptr<Engine::Sprite> GetIcon() const;

        Engine::AssetRef Icon;
        ITEMTYPE ItemType{};
    };

    struct ItemSkillSetting {
        ENGINE_RECORD(ItemSkillSetting);
        // The type is qualified because the member takes over its plain name within this struct.
        ItemSettings::ItemData ItemData;
        std::shared_ptr<Battle::Skill::SkillSetting> Skill;
    };

    struct StageRewardData {
        ENGINE_RECORD(StageRewardData);
        std::shared_ptr<Engine::Sprite> GetIcon() const;

        Engine::AssetRef Icon;
        STAGE_REWARD_TYPE RewardType{};
    };

    // Null when no entry has the type, so check before use.
    const StageRewardData* GetRewardItemData(STAGE_REWARD_TYPE type) const;

    // Slot n is entry n - 1.
    std::vector<ItemSkillSetting> ItemSkillList;
    Engine::AssetRef RewardItemRef;
    std::vector<StageRewardData> UnitRewardItemList;
};

}
