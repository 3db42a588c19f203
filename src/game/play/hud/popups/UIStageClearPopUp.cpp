/*
 * Shows the stage's rewards and drops as icons and reports the result to the action log. OnEnter
 * fills RewardRoot and sends the logs of the win; OnClickButton passes the tap to the listener and
 * sends the closing logs. Both read the same _openData, so the coins of COMPLETE equal those of
 * CLEAR and BONUS together.
 */
#include "game/play/hud/popups/UIStageClearPopUp.h"

#include "engine/core/Describe.h"
#include "game/network/VantelServiceManager.h"
#include "game/ui/UIBaseItemIcon.h"
#include "kit/assets/AssetService.h"
#include "kit/common/EngineExtension.h"

using namespace Network;

namespace Game::inline UI {
namespace {

int CoinsIn(const Event::RewardRows& rewards) {
    return UIStageClearPopUp::OpenData::GetRequireRewardsSum(rewards, STAGE_REWARD_TYPE::COIN);
}

}

ENGINE_DESCRIBE(Game::UIStageClearPopUp, UIBasePopup) {
    ENGINE_FIELDS(RewardPrefab, RewardRoot);
    ENGINE_METHODS(OnClickButton);
}

// Adds up the amounts of one reward type and passes over the rest: coin rows of 50 and 20 beside
// another type's 3 give 70 for COIN, and an empty list gives 0.
int UIStageClearPopUp::OpenData::GetRequireRewardsSum(const Event::RewardRows& rewardList,
                                                      STAGE_REWARD_TYPE sumRequire) {
    int sum = 0;
    for (const auto& reward : rewardList) {
        if (reward->StageRewardType == sumRequire)
            sum += reward->Amount;
    }
    return sum;
}

void UIStageClearPopUp::OnEnter() {
    UIBasePopup::OnEnter();
    _openData = GetParam<OpenData>(Mox::UI::OpenDataKey);
    _listener = _openData.Listener;

    // Clears the icons of an earlier opening before the new ones are added.
    EngineExtension::DestoryChild(RewardRoot);
    AddRewardIcons(_openData.RewardList);
    AddRewardIcons(_openData.DropList);

    const bool usedItems = _openData.ActionLogCache.GetUseTotalCount() > 0;
    VantelServiceManager::Instance()->SendActionLog(CatetoryType::INGAME_SUCCESS,
                                                    usedItems ? ActionType::USE : ActionType::UNUSED,
                                                    ActionInfo().Add(ActionInfoType::stage, _openData.StageIndex));
    // Both coin logs are sent even when their sum is 0.
    SendCoinLog(ActionType::CLEAR, CoinsIn(_openData.RewardList));
    SendCoinLog(ActionType::BONUS, CoinsIn(_openData.DropList));
}

void UIStageClearPopUp::AddRewardIcons(const Event::RewardRows& rewards) {
    for (const auto& reward : rewards) {
        if (const auto icon = Ostrel::AssetService::Instantiate<UICommonItemIcon>(RewardPrefab, RewardRoot.Get()))
            icon->Init(reward->GetItemType(), reward->Amount, true);
    }
}

void UIStageClearPopUp::OnClickButton() {
    // Emptying _listener first makes a repeated tap return below, so the closing logs go out once
    // for each opening.
    const auto listener = std::exchange(_listener, nullptr);
    if (!listener)
        return;
    listener->OnClickButton(*this);
    SendCoinLog(ActionType::COMPLETE, CoinsIn(_openData.RewardList) + CoinsIn(_openData.DropList));
    VantelServiceManager::Instance()->SendStageFunnelLog(_openData.StageIndex, false);
}

void UIStageClearPopUp::SendCoinLog(ActionType action, int coins) const {
    VantelServiceManager::Instance()->SendActionLog(
        CatetoryType::INGAME_SUCCESS, action,
        ActionInfo().Add(ActionInfoType::stage, _openData.StageIndex).Add(ActionInfoType::acquired_res1, coins));
}

}
