/*
 * Describes the item settings' fields to the engine and looks up what they hold: icons are kept as
 * references and loaded through the asset service when asked for.
 */
#include "game/play/settings/ItemSettings.h"

#include "engine/core/Describe.h"
#include "engine/render/Sprite.h"
#include "game/play/battle/skills/SkillInfo.h"

namespace Game {

ENGINE_DESCRIBE(Game::ItemSettings, Engine::Asset) {
    ENGINE_FIELDS(ItemSkillList, RewardItemRef, UnitRewardItemList);
}

ENGINE_DESCRIBE(Game::ItemSettings::ItemData) {
    ENGINE_FIELDS(Icon, ItemType);
}

ENGINE_DESCRIBE(Game::ItemSettings::ItemSkillSetting) {
    ENGINE_FIELDS(ItemData, Skill);
}

ENGINE_DESCRIBE(Game::ItemSettings::StageRewardData) {
    ENGINE_FIELDS(Icon, RewardType);
}

std::shared_ptr<Engine::Sprite> ItemSettings::ItemData::GetIcon() const {
    return Ostrel::AssetService::LoadAsset<Engine::Sprite>(Icon);
}

std::shared_ptr<Engine::Sprite> ItemSettings::StageRewardData::GetIcon() const {
    return Ostrel::AssetService::LoadAsset<Engine::Sprite>(Icon);
}

const ItemSettings::StageRewardData* ItemSettings::GetRewardItemData(STAGE_REWARD_TYPE type) const {
    // With duplicate entries the first wins. The result points into the settings' own list, so it
    // must not outlive that asset or a change to the list.
    const auto found = std::ranges::find(UnitRewardItemList, type, &StageRewardData::RewardType);
    return found == UnitRewardItemList.end() ? nullptr : &*found;
}

}
