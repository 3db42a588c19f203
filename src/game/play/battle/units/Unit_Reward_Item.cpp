/*
 * Fills a reward badge with its amount and icon, and plays its sequence on request. Text, icon and
 * sequence are each optional.
 */
#include "game/play/battle/units/Unit_Reward_Item.h"

#include "engine/animation/SequenceController.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "game/play/settings/ItemSettings.h"

namespace Game::Battle {

ENGINE_DESCRIBE(Game::Battle::Unit_Reward_Item, Engine::Component) {
    ENGINE_FIELDS(Text, ImageIcon, AnimSeq);
}

void Unit_Reward_Item::Init(STAGE_REWARD_TYPE stageRewardType, int amount) {
    const ItemSettings::StageRewardData* reward = ItemSettings::Get().GetRewardItemData(stageRewardType);
    // An unknown reward type is only logged; the amount is still shown.
    if (!reward)
        Engine::Log::Error("[Unit_Reward_Item] ItemSettings has no icon for {}.", Engine::EnumName(stageRewardType));
    if (Text)
        Text->Text = std::to_string(amount);
    // Cleared when there is no reward data, because a pooled badge could otherwise show its last
    // owner's icon.
    if (ImageIcon)
        ImageIcon->Sprite = reward ? reward->GetIcon() : nullptr;
}

bool Unit_Reward_Item::PlaySeq(std::function<void()> callback) {
    // The callback is dropped here, so on false the caller must do the follow-up itself.
    if (!AnimSeq)
        return false;
    AnimSeq->Play(std::move(callback));
    return true;
}

}
