/*
 * Sends the action logs: general ones, steps of the funnel and uses of in-game items. They all end
 * in SendActionLog, which turns the enumerations into names and the values into text. Funnel steps
 * first pass through SendFunnelLogOnce, which consults the player's log info so that a step is not
 * repeated.
 */
#include "game/data/user/ClientInfoManager.h"
#include "game/network/VantelModels.h"
#include "game/network/VantelServiceManager.h"
#include "kit/backend/VantelService.h"

namespace Network {

namespace {

CatetoryType ItemCategory(ITEMTYPE itemType, bool isAds) {
    switch (itemType) {
    case ITEMTYPE::INGAMEITEM_1:
        return isAds ? CatetoryType::INGAME_ITEM_1_ADS : CatetoryType::INGAME_ITEM_1;
    case ITEMTYPE::INGAMEITEM_2:
        return isAds ? CatetoryType::INGAME_ITEM_2_ADS : CatetoryType::INGAME_ITEM_2;
    case ITEMTYPE::INGAMEITEM_3:
        return isAds ? CatetoryType::INGAME_ITEM_3_ADS : CatetoryType::INGAME_ITEM_3;
    // Other item types have no category of their own.
    default:
        return CatetoryType::NONE;
    }
}

}

void VantelServiceManager::SendActionLog(CatetoryType catetoryType, ActionType actionType,
                                         const ActionInfo& actionInfo) {
    // Without a user model there is no index to file the log under, so it is dropped.
    const auto user = VantelAccount::UserModel();
    if (!user)
        return;
    Engine::Guarded([&] {
        Ostrel::VantelService::SendClientActionLogString(user->UserIdx().Value(), Engine::EnumName(catetoryType), "",
                                                         Engine::EnumName(actionType),
                                                         JsonHelper::ToText(actionInfo.Data()), 0, "");
    });
}

void VantelServiceManager::SendFunnelLog(ActionType actionType) {
    const int cleared = ClientInfoManager::Instance().ClearStageIndex();
    // Relies on the order of ActionType. Steps before FUNNEL_11 go out with at most one stage
    // cleared, FUNNEL_11 with exactly one, later steps with more: FUNNEL_12 is held back at 1 and
    // goes at 2.
    const bool isInItsPart = actionType < ActionType::FUNNEL_11    ? cleared <= 1
                             : actionType == ActionType::FUNNEL_11 ? cleared == 1
                                                                   : cleared > 1;
    if (isInItsPart)
        SendFunnelLogOnce(actionType);
}

void VantelServiceManager::SendStageFunnelLog(int stageIndex, bool isEnter) {
    constexpr int LastFunnelStage = 10;
    // Stage 2 is apart because its two steps are not neighbours. Stage 1 and those after the last
    // funnel stage send nothing.
    if (stageIndex == 2) {
        SendFunnelLogOnce(isEnter ? ActionType::FUNNEL_11 : ActionType::FUNNEL_19);
    } else if (stageIndex >= 3 && stageIndex <= LastFunnelStage) {
        // From stage 3 on, each has a pair of steps.
        const int offset = 2 * (stageIndex - 3) + (isEnter ? 0 : 1);
        // Entering stage 3 gives offset 0, so FUNNEL_20; leaving stage 10 gives 2 * 7 + 1 = 15, so
        // FUNNEL_35.
        SendFunnelLogOnce(static_cast<ActionType>(static_cast<int>(ActionType::FUNNEL_20) + offset));
    }
}

void VantelServiceManager::SendFunnelLogOnce(ActionType actionType) {
    UserLogInfo& sent = ClientInfoManager::Instance().LogInfo();
    if (!sent.CanSendFunnelLog(actionType))
        return;
    sent.SetSendFunnelLog(actionType);
    SendActionLog(CatetoryType::FUNNEL, actionType);
}

void VantelServiceManager::SendItemActionLog(int stageIndex, ITEMTYPE itemType, bool isAds, ActionType actionType,
                                             ItemUseType itemUseType) {
    const CatetoryType category = ItemCategory(itemType, isAds);
    ActionInfo info;
    info.Add(ActionInfoType::stage, stageIndex);
    // None adds no entry. Other values are sent as numbers, so Coin goes as 2.
    if (itemUseType != ItemUseType::None)
        info.Add(category == CatetoryType::NONE ? ActionInfoType::NONE : ActionInfoType::use_type, itemUseType);
    SendActionLog(category, actionType, info);
}

}
