/*
 * Lets each funnel action be marked once, by searching the saved list before adding to it.
 */
#include "game/data/user/UserLogInfo.h"

#include <algorithm>

using Network::ActionType;

bool UserLogInfo::IsFunnelLog(ActionType actionType) {
    // Relies on the enum keeping FUNNEL_1 to FUNNEL_35 together, with no other action between
    // them.
    return actionType >= ActionType::FUNNEL_1 && actionType <= ActionType::FUNNEL_35;
}

bool UserLogInfo::CanSendFunnelLog(ActionType funnelType) const {
    return IsFunnelLog(funnelType) && std::ranges::count(_funnelList.Value(), funnelType) == 0;
}

void UserLogInfo::SetSendFunnelLog(ActionType funnelType) {
    if (!CanSendFunnelLog(funnelType))
        return;
    _funnelList.Edit().push_back(funnelType);
    _funnelList.Save();
}
